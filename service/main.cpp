// moxaline-service: the web service every Moxaline club runs. See service/PROTOCOL.md.
#include "wire/Cp1251.h"
#include "service/ClubCalls.h"
#include "service/Database.h"
#include "service/HttpService.h"
#include "service/LoginThrottle.h"
#include "service/PasswordMemory.h"
#include "service/Passwords.h"
#include "service/PhotoUploadDoor.h"
#include "service/Photos.h"
#include "service/PostgresChangeListener.h"
#include "service/PostgresStore.h"
#include "service/ServiceOptions.h"
#include "service/SqliteStore.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <chrono>

namespace {

using namespace MoxService;

// The XDG data folder of the user who runs the service, whose home comes from the account
// database when HOME is not set.
std::filesystem::path defaultDataFolder()
{
    // An unset or empty HOME falls back to the account database; if that lookup fails too, home
    // keeps what getenv gave.
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        if (const passwd* account = getpwuid(getuid()))
            home = account->pw_dir;
    return userDataFolder(std::getenv("XDG_DATA_HOME"), home);
}

int refill(Database& database, const RefillOrder& order)
{
    // The nick is converted to Windows-1251 before the credit; a nick that does not convert stops
    // the refill just as a refused credit does.
    const auto nick = MoxOnline::Utf8ToCp1251(order.nick);
    // creditRefill runs through retryingConflicts; both failures share one message and exit status
    // 1.
    if (!nick || !retryingConflicts([&] { return creditRefill(database, *nick, order.amount); })) {
        std::cerr << "moxaline-service: no refill: unknown member or balance too large\n";
        return 1;
    }
    std::cout << "credited " << order.amount << " Zors to " << order.nick << "\n";
    return 0;
}

// Room for the connection limit: every connection is a file descriptor.
void raiseDescriptorLimit()
{
    rlimit limit{};
    // Raises only the soft limit, up to the hard one; if either call fails the limit stays as it
    // was and the service starts anyway.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

HttpLimits limitsOf(const ServiceOptions& options)
{
    HttpLimits limits;
    limits.workerThreads = unsigned(options.threads);
    limits.requestTime = options.requestTime;
    limits.connectionsPerClient = unsigned(options.connectionsPerClient);
    limits.answerRate = std::size_t(options.answerRate);
    limits.trustedProxy = options.trustedProxy;
    return limits;
}

int serve(const ServiceOptions& options, Database& database)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Any thread started after this inherits the mask, so SIGINT and SIGTERM stay pending for the
    // sigwait below instead of ending the process at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr); // before any thread starts

    raiseDescriptorLimit();
    LoginThrottle logins;
    PasswordMemory passwords;
    PhotoRules photoRules;
    photoRules.pendingBytes = options.pendingUploadBytes;
    const PhotoStore photos(database, photoRules);
    // The upload server's secret comes from the environment, never from the command line,
    // where every user of the machine could read it.
    const char* uploadSecret = std::getenv("MOXALINE_UPLOAD_SECRET");
    std::optional<PhotoUploadDoor> uploads;
    // An empty secret counts as unset and leaves uploads off. Without uploadSocket the socket goes
    // in the data folder as photo-upload.sock.
    if (uploadSecret && *uploadSecret)
        uploads.emplace(options.uploadSocket.empty() ? options.dataFolder / "photo-upload.sock" : options.uploadSocket,
                        uploadSecret, photos);
    else
        std::cerr << "moxaline-service: MOXALINE_UPLOAD_SECRET is not set: photo uploads are off" << std::endl;
    ServiceSetup setup{database, logins, passwords, photos, options.rules, options.directory, options.trustedProxy};
    std::optional<PostgresChangeListener> otherProcessesChanges;
    // Only a Postgres store gets the change listener; with SQLite the store option is empty.
    if (!options.store.empty())
        otherProcessesChanges.emplace(options.store, setup.answers);
    HttpServer server(serviceRouter(setup), limitsOf(options));
    const auto listening = server.start(options.address, options.port);
    // start gives either the bound port or the reason it could not listen; a reason ends serve
    // with status 1.
    if (const auto* why = std::get_if<std::string>(&listening)) {
        std::cerr << "moxaline-service: cannot listen on " << options.address << ":" << options.port << ": " << *why
                  << "\n";
        return 1;
    }
    const int port = std::get<int>(listening);
    setup.directory.publicUrl = options.publicUrl.empty()
        ? "http://" + options.address + ":" + std::to_string(port) : options.publicUrl;
    std::cout << "moxaline-service listening on http://" << options.address << ":" << port << " (data in "
              << std::filesystem::absolute(options.dataFolder).string() << ")" << std::endl;
    int signal = 0;
    // Blocks until SIGINT or SIGTERM; returning then destroys the server, the listener, the upload
    // door and the rest in reverse order of construction.
    sigwait(&signals, &signal);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    signal(SIGPIPE, SIG_IGN); // a closed peer or output is an error to handle, not the end
    // Set before the data folder and the store are created, so both get no group or other
    // permissions.
    umask(077);               // the store holds password hashes and e-mail addresses
    // Takes the arguments after the program name; a parse error ends with status 2 and the usage
    // text.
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
    // Checked before any store opens, so a library failure stops the run before anything on disk
    // is touched.
    if (!initPasswords()) {
        std::cerr << "moxaline-service: libsodium cannot start\n";
        return 1;
    }
    try {
        namespace fs = std::filesystem;
        fs::create_directories(options.dataFolder); // private: the store and the upload socket
        // An empty store option means the SQLite file in the data folder; otherwise it goes to
        // openPostgresStore. Any exception from here on ends with status 1.
        const auto database = options.store.empty() ? openSqliteStore(options.dataFolder / "moxaline-service.sqlite")
                                                    : openPostgresStore(options.store);
        // A refill credits and exits without listening.
        if (options.refill)
            return refill(*database, *options.refill);
        return serve(options, *database);
    } catch (const std::exception& error) {
        std::cerr << "moxaline-service: " << error.what() << "\n";
        return 1;
    }
}
