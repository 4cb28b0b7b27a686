#pragma once
// The service directory, the text the game fetches at every start to learn the current
// addresses: each entry is a key, "=", and a value ended by "#". The tournament and
// statistics addresses are hidden with PathKey, the club address with PasswordKey.
#include <string>
#include <string_view>

namespace MoxService {

struct DirectorySettings {
    std::string publicUrl; // where the game reaches this service, e.g. http://127.0.0.1:8610
    bool tournamentPaused = false;
    std::string newsHeadline, newsLine, newsLink; // UTF-8; no news when the headline is empty
    int newsNumber = 0;
    std::string downloadLink, storeLink; // empty: the entry is left out
};

// The directory's UTF-8 text.
std::string directoryText(const DirectorySettings& settings);

// The short plain page the service answers at "/": its name, its version and the address of
// its directory, for an administrator checking that it is alive.
std::string welcomeText(const DirectorySettings& settings);

// A value may stand in the directory: it holds no "#" and no line break.
bool isDirectoryValue(std::string_view value);

} // namespace MoxService
