/*
 * Starts the real service and its photo upload server as child processes with standard output on a
 * pipe, and gives the tests HTTP, FTP and upload-socket clients for them. spawnWithOutput is the
 * shared launcher: ServiceProcess::start reads the pipe until the listening line names the port,
 * while PhotoUploadServer reads one line to decide whether it is ready. Both set
 * MOXALINE_UPLOAD_SECRET in this test program's environment before spawning, so the children share
 * the secret that handUpload sends. ServiceClient opens a new httplib connection for each call and
 * checks that every 200 answer ends with one of the protocol's end marks.
 */
#include "ServiceProcess.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <regex>
#include <stdexcept>

// Passed to posix_spawn so each child inherits the variables set with setenv before the spawn.
extern char** environ;

// Binding port 0 lets the kernel choose; getsockname reads the choice back before close frees the
// port again.
int freeLoopbackPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    close(s);
    return ntohs(address.sin_port);
}

TempFolder::TempFolder()
{
    // The pid and a random number keep the folders of parallel test programs, and of several
    // TempFolders in one program, apart.
    std::random_device random;
    path_ = std::filesystem::temp_directory_path()
        / ("moxaline-service-test-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SpawnedProgram spawnWithOutput(std::vector<std::string> args)
{
    // argv points into the strings of args, which is taken by value and lives until posix_spawn
    // has copied them; the list ends with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) // only the dup2 copy reaches the program, not its own children
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes standard output and the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    SpawnedProgram program;
    // posix_spawn, not posix_spawnp: argv[0] must be a full path, as every caller gives it.
    const int rc = posix_spawn(&program.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so a read returns 0 once the child closes its output or
    // exits; waitForPort relies on this to stop early.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    program.output = out[0];
    return program;
}

ServiceProcess::ServiceProcess(std::filesystem::path dataFolder, std::vector<std::string> extraArgs)
    : dataFolder_(std::move(dataFolder)), extraArgs_(std::move(extraArgs))
{
}

ServiceProcess::~ServiceProcess()
{
    // A service still running when the test ends is killed here, so a failed test leaves no
    // process behind.
    if (pid_ > 0)
        kill();
}

namespace {

// Reads the program's standard output until its listening line names the port.
int waitForPort(int fd)
{
    const std::regex listening(R"(listening on http://127\.0\.0\.1:(\d+))");
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls in 200 ms slices for at most 20 seconds in all.
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // 0 or an error means the program closed its output or exited; the exception then carries
        // everything it printed.
        if (n <= 0)
            break;
        seen.append(buffer, std::size_t(n));
        std::smatch match;
        if (std::regex_search(seen, match, listening))
            return std::stoi(match[1].str());
    }
    throw std::runtime_error("moxaline-service did not start: " + seen);
}

} // namespace

std::optional<std::string> handUpload(const std::filesystem::path& dataFolder, const std::string& nickAnsi,
                                      const std::string& bytes, const std::string& address)
{
    sockaddr_un door{};
    door.sun_family = AF_UNIX;
    const std::string path = (dataFolder / "photo-upload.sock").string();
    // sun_path must hold the path and its terminating NUL; a longer data folder path returns
    // nothing, just as a refusal does.
    if (path.size() >= sizeof door.sun_path)
        return std::nullopt;
    std::memcpy(door.sun_path, path.c_str(), path.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(s, reinterpret_cast<sockaddr*>(&door), sizeof door) != 0) {
        close(s);
        return std::nullopt;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string nickHex;
    // Two lowercase hex digits per byte: the byte 0x56 becomes "56".
    for (const unsigned char c : nickAnsi) {
        nickHex += Hex[c >> 4];
        nickHex += Hex[c & 15];
    }
    // The request is the secret line, then "take <address> <nick in hex> <size>", then the raw
    // bytes.
    const std::string request = std::string(TestUploadSecret) + "\ntake " + address + " " + nickHex + " "
        + std::to_string(bytes.size()) + "\n" + bytes;
    std::size_t sent = 0;
    while (sent < request.size()) {
        // MSG_NOSIGNAL turns a closed socket into an error result instead of a SIGPIPE that would
        // end the test program.
        const ssize_t n = send(s, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += std::size_t(n);
    }
    std::string answer;
    char buffer[200];
    // Reads until the first newline or until the service closes the connection.
    for (ssize_t n; answer.find('\n') == std::string::npos && (n = recv(s, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, std::size_t(n));
    close(s);
    // Only "ok <digest>" counts; for "ok abc\n" the digest returned is "abc".
    if (!answer.starts_with("ok ") || answer.size() < 4)
        return std::nullopt;
    return answer.substr(3, answer.find('\n') - 3);
}

std::string jpegFrame(int width, int height, const std::string& filler)
{
    // The two bytes of a JPEG start-of-image marker.
    std::string bytes = "\xFF\xD8";
    // A comment segment holds at most 65,533 bytes: a longer filler takes several.
    for (std::size_t at = 0; at < filler.size(); at += 65533) {
        const std::string part = filler.substr(at, 65533);
        // The segment length counts its own two bytes: the filler "a photo" of 7 bytes gives 9,
        // written as 0x00 0x09. An empty filler adds no comment segment.
        const std::size_t length = part.size() + 2;
        bytes += "\xFF\xFE";
        bytes += char(length >> 8);
        bytes += char(length & 0xFF);
        bytes += part;
    }
    // Baseline frame header: length 17, precision 8, height, width, three components.
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    // Height before width, each big-endian; 200 x 250 writes 0x00FA and then 0x00C8.
    bytes += char(height >> 8);
    bytes += char(height & 0xFF);
    bytes += char(width >> 8);
    bytes += char(width & 0xFF);
    bytes += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    // The end-of-image marker closes the file.
    return bytes + "\xFF\xD9";
}

namespace {

// libcurl's read callback: it copies up to size * count bytes from the front of the string and
// erases them, so returning 0 on an empty string ends the upload.
size_t readFrom(char* buffer, size_t size, size_t count, void* source)
{
    auto* text = static_cast<std::string*>(source);
    const size_t n = std::min(size * count, text->size());
    std::memcpy(buffer, text->data(), n);
    text->erase(0, n);
    return n;
}

} // namespace

bool ftpStore(int port, const std::string& remoteName, std::string bytes, const char* password,
              const std::string& sourceAddress)
{
    CURL* curl = curl_easy_init();
    // Raw bytes in the name become percent escapes in the URL.
    char* escaped = curl_easy_escape(curl, remoteName.data(), int(remoteName.size()));
    const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/" + escaped;
    curl_free(escaped);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, "moxaline");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFrom);
    // readFrom consumes this function's own copy of bytes.
    curl_easy_setopt(curl, CURLOPT_READDATA, &bytes);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    if (!sourceAddress.empty())
        curl_easy_setopt(curl, CURLOPT_INTERFACE, sourceAddress.c_str());
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}

PhotoUploadServer::PhotoUploadServer(const std::filesystem::path& serviceData, std::vector<std::string> extraArgs)
    : port_(freeLoopbackPort()), scratch_(serviceData / "ftp-scratch")
{
    std::filesystem::create_directories(scratch_);
    // Set in this test program and inherited by the child; the password matches ftpStore's
    // default.
    setenv("MOXALINE_FTP_PASSWORD", "zorfoto", 1);
    setenv("MOXALINE_UPLOAD_SECRET", TestUploadSecret, 1);
    std::vector<std::string> args = {"/usr/bin/python3", MOXALINE_PHOTO_FTP_SCRIPT, "--port", std::to_string(port_),
                                     "--folder", scratch_.string(), "--service-socket",
                                     (serviceData / "photo-upload.sock").string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    const SpawnedProgram program = spawnWithOutput(args);
    pid_ = program.pid;
    output_ = program.output; // kept open: the server may still be writing its line
    pollfd p{output_, POLLIN, 0};
    char line[200] = {};
    // Waits up to 20 seconds for the first output; a timeout or a line without "listening" leaves
    // ready_ false instead of throwing, and the tests check ready().
    if (poll(&p, 1, 20000) > 0)
        ready_ = read(output_, line, sizeof line - 1) > 0 && std::strstr(line, "listening");
}

PhotoUploadServer::~PhotoUploadServer()
{
    ::kill(pid_, SIGTERM);
    // Waiting after SIGTERM reaps the child, so no zombie is left.
    waitpid(pid_, nullptr, 0);
    close(output_);
}

void ServiceProcess::start()
{
    setenv("MOXALINE_UPLOAD_SECRET", TestUploadSecret, 1);
    // Port 0 lets the service choose; start learns it from the listening line.
    std::vector<std::string> args = {MOXALINE_SERVICE_PROGRAM, "--address", "127.0.0.1", "--port", "0",
                                     "--data", dataFolder_.string(), "--threads", "8"};
    // replayResults is false unless a test sets it, so services take unplayed results by default.
    if (!replayResults)
        args.push_back("--results-without-replay");
    args.insert(args.end(), extraArgs_.begin(), extraArgs_.end());
    const SpawnedProgram program = spawnWithOutput(args);
    pid_ = program.pid;
    try {
        port_ = waitForPort(program.output);
    } catch (...) {
        close(program.output);
        kill();
        throw;
    }
    close(program.output);
}

void ServiceProcess::endWith(int signal)
{
    // The pid_ check makes a second stop or kill, or the destructor after one, do nothing.
    if (pid_ <= 0)
        return;
    ::kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    // pid_ = -1 records that no process is left to end.
    pid_ = -1;
}

void ServiceProcess::stop()
{
    endWith(SIGTERM);
}

void ServiceProcess::kill()
{
    endWith(SIGKILL);
}

std::string ServiceProcess::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

void ServiceClient::prepare(httplib::Client& client) const
{
    if (sourceAddress_.empty())
        return;
    // The socket is bound to the source address before it connects, with port 0 so the kernel
    // picks the local port; the service then sees the request come from that address.
    client.set_socket_options([source = sourceAddress_](socket_t socket) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, source.c_str(), &address.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    });
}

std::optional<ServiceAnswer> ServiceClient::postRaw(const std::string& path, const std::string& body) const
{
    httplib::Client client("127.0.0.1", port_);
    prepare(client);
    // 30 seconds lets an answer that waits on the store arrive before the client gives up.
    client.set_read_timeout(30);
    const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    if (!result)
        return std::nullopt;
    // Whatever was asked, no value stands in an answer's last character.
    if (result->status == 200) {
        // EXPECT rather than ASSERT reports a bad ending and still returns the answer to the
        // caller.
        EXPECT_TRUE(!result->body.empty() && std::string_view("*$#").find(result->body.back()) != std::string_view::npos)
            << path << " answered " << result->body;
    }
    return ServiceAnswer{result->status, result->body, result->get_header_value("Content-Type")};
}

std::string ServiceClient::postList(const std::string& path, const std::vector<MoxOnline::FormField>& fields) const
{
    const auto answer = postRaw(path, MoxOnline::encodeFieldList(fields));
    // "<no answer>" matches no answer the service gives, so a lost connection fails the caller's
    // comparison.
    return answer ? answer->body : std::string("<no answer>");
}

std::string ServiceClient::postPrepared(const std::string& path, const std::vector<MoxOnline::FormField>& fields,
                                        const std::string& suffix) const
{
    // The suffix is appended after encoding, so a "*" reaches the wire unescaped.
    const auto answer = postRaw(path, MoxOnline::encodePreparedBody(fields) + suffix);
    return answer ? answer->body : std::string("<no answer>");
}

std::optional<ServiceAnswer> ServiceClient::get(const std::string& path) const
{
    httplib::Client client("127.0.0.1", port_);
    prepare(client);
    const auto result = client.Get(path.c_str());
    if (!result)
        return std::nullopt;
    return ServiceAnswer{result->status, result->body, result->get_header_value("Content-Type")};
}
