#pragma once
// The service's command line.
#include "service/ClubRules.h"
#include "service/Directory.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace MoxService {

constexpr const char* DefaultAddress = "127.0.0.1";
constexpr int DefaultPort = 8610;

struct RefillOrder {
    std::string nick; // UTF-8, as typed
    std::int64_t amount = 0;
};

struct ServiceOptions {
    std::string address = DefaultAddress;
    int port = DefaultPort; // 0: any free port
    std::filesystem::path dataFolder;
    std::string trustedProxy; // a reverse proxy's address; empty: none
    std::string store; // a PostgreSQL URI; empty: the SQLite file in the data folder
    std::int64_t pendingUploadBytes = 64 * 1024 * 1024; // all photo uploads waiting together
    std::filesystem::path uploadSocket; // the photo upload server's door; empty: <data>/photo-upload.sock
    std::string publicUrl; // empty: http://<address>:<port>
    int threads = 32; // workers for the calls that check a password or write
    std::chrono::milliseconds requestTime{5000}; // for a whole request, and for an idle connection
    int connectionsPerClient = 256; // open at once from one client address
    int answerRate = 16 * 1024;     // bytes a second a big answer must go out at
    DirectorySettings directory;
    ClubRules rules;
    std::optional<RefillOrder> refill;
    bool help = false;
};

// The data folder of a service started by hand without --data: "moxaline-service" in the
// user's XDG data folder, $XDG_DATA_HOME, or ~/.local/share when that is unset, empty or not an
// absolute path (as the XDG base directory rules say). Empty when no absolute home is known.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// Reads the arguments after the program name; an error text for anything it cannot use,
// and for a missing --data when defaultDataFolder is empty.
std::variant<ServiceOptions, std::string> parseOptions(const std::vector<std::string>& args,
                                                       const std::filesystem::path& defaultDataFolder);

std::string usageText();

} // namespace MoxService
