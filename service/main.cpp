// moxaline-service: the web service every Moxaline club runs. See service/PROTOCOL.md.
#include "online/Cp1251.h"
#include "service/ClubCalls.h"
#include "service/Database.h"
#include "service/HttpService.h"
#include "service/Passwords.h"
#include "service/ServiceOptions.h"

#include <httplib.h>

#include <sys/stat.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace MoxService;

// service-data beside the folder that holds the program.
std::filesystem::path defaultDataFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "service-data";
    return program.parent_path().parent_path() / "service-data";
}

int refill(Database& database, const RefillOrder& order)
{
    const auto nick = MoxOnline::Utf8ToCp1251(order.nick);
    if (!nick || !creditRefill(database, *nick, order.amount)) {
        std::cerr << "moxaline-service: no refill: unknown member or balance too large\n";
        return 1;
    }
    std::cout << "credited " << order.amount << " Zors to " << order.nick << "\n";
    return 0;
}

// The largest request body read; the largest the game sends (a full profile) is under 3 KB.
constexpr std::size_t LargestBody = 8 * 1024;

void configure(httplib::Server& server, int threads)
{
    server.new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(2);
    server.set_read_timeout(10);
    server.set_payload_max_length(LargestBody);
}

// Stops the server on SIGINT or SIGTERM; the signals are blocked in every other thread.
std::thread stopOnSignal(httplib::Server& server, sigset_t signals)
{
    return std::thread([&server, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.stop();
    });
}

int serve(const ServiceOptions& options, Database& database)
{
    httplib::Server server;
    configure(server, options.threads);
    const int port = options.port == 0 ? server.bind_to_any_port(options.address)
                                       : (server.bind_to_port(options.address, options.port) ? options.port : -1);
    if (port <= 0) {
        std::cerr << "moxaline-service: cannot listen on " << options.address << ":" << options.port << "\n";
        return 1;
    }
    ServiceSetup setup{database, options.dataFolder / "photos", options.directory};
    setup.directory.publicUrl = options.publicUrl.empty()
        ? "http://" + options.address + ":" + std::to_string(port) : options.publicUrl;
    installRoutes(server, setup);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread stopper = stopOnSignal(server, signals);

    std::cout << "moxaline-service listening on http://" << options.address << ":" << port << " (data in "
              << options.dataFolder.string() << ")" << std::endl;
    const bool clean = server.listen_after_bind();
    kill(getpid(), SIGTERM); // wakes the stopper if the server ended by itself
    stopper.join();
    return clean ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    signal(SIGPIPE, SIG_IGN); // a closed peer or output is an error to handle, not the end
    umask(077);               // the store holds password hashes and e-mail addresses
    const auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc), defaultDataFolder());
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "moxaline-service: " << *error << "\n\n" << usageText();
        return 2;
    }
    const auto& options = std::get<ServiceOptions>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (!initPasswords()) {
        std::cerr << "moxaline-service: libsodium cannot start\n";
        return 1;
    }
    try {
        namespace fs = std::filesystem;
        if (fs::create_directories(options.dataFolder)) // others may pass through to the photos
            fs::permissions(options.dataFolder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (fs::create_directory(options.dataFolder / "photos")) // photos are public
            fs::permissions(options.dataFolder / "photos", fs::perms::owner_all | fs::perms::group_read
                                | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        Database database(options.dataFolder / "moxaline-service.sqlite");
        if (options.refill)
            return refill(database, *options.refill);
        return serve(options, database);
    } catch (const std::exception& error) {
        std::cerr << "moxaline-service: " << error.what() << "\n";
        return 1;
    }
}
