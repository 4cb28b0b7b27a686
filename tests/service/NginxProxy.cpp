/*
 * Runs nginx as a foreground child in front of the given service ports. The constructor fills the
 * config template's @PREFIX@, @PORT@ and @SERVERS@ marks, writes the result into the scratch
 * folder, spawns nginx and polls its port until it answers. The destructor stops that child.
 */
#include "NginxProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* NginxProgram = "/usr/sbin/nginx";

void replaceAll(std::string& text, const std::string& mark, const std::string& value)
{
    // Each search resumes past the inserted value, so a value that holds the mark is not replaced
    // again.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

bool acceptsConnections(int port)
{
    // One blocking connect attempt; it succeeds once something listens on the loopback port.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

} // namespace

std::optional<std::string> NginxProxy::missing()
{
    if (access(NginxProgram, X_OK) != 0)
        return "nginx is not installed (tools/setup.sh installs it)";
    return std::nullopt;
}

NginxProxy::NginxProxy(const std::vector<int>& servicePorts) : port_(freeLoopbackPort())
{
    std::ifstream in(MOXALINE_NGINX_CONF);
    std::stringstream template_;
    template_ << in.rdbuf();
    std::string config = template_.str();
    std::string servers;
    for (const int port : servicePorts)
        servers += "server 127.0.0.1:" + std::to_string(port) + ";\n        ";
    replaceAll(config, "@PREFIX@", folder_.path().string());
    replaceAll(config, "@PORT@", std::to_string(port_));
    replaceAll(config, "@SERVERS@", servers);
    const auto configFile = folder_.path() / "nginx.conf";
    std::ofstream(configFile) << config;
    // Group and others get execute on the folder, so they can reach its files without listing it.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec
                                                     | std::filesystem::perms::group_exec);

    const SpawnedProgram program = spawnWithOutput(
        {NginxProgram, "-p", folder_.path().string(), "-c", configFile.string(), "-g", "daemon off;"});
    close(program.output);
    pid_ = program.pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!acceptsConnections(port_)) {
        // WNOHANG reaps an nginx that has already exited, so a failed start is reported from
        // error.log without waiting the full ten seconds.
        const bool ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
        if (ended || std::chrono::steady_clock::now() > deadline) {
            if (!ended) {
                ::kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
            pid_ = -1;
            std::ifstream log(folder_.path() / "error.log");
            std::stringstream text;
            text << log.rdbuf();
            throw std::runtime_error("nginx did not start: " + text.str());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

NginxProxy::~NginxProxy()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM); // fast shutdown: the master ends its workers
    // Waiting reaps the master, so no zombie is left and the port is released once the object is
    // gone.
    waitpid(pid_, nullptr, 0);
}
