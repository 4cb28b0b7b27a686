#pragma once
// Moxaline.conf beside the program: the addresses, labels and texts a maker sets per
// installation. Every key has a built-in default but the photo server's password; service
// addresses and the photo account are kept in hidden form (HideString with the key named).
#include "common/AboutWindow.h"

#include <QString>
#include <array>
#include <string>

struct ProgramConfig {
    // [Service]
    std::string directoryAddress;    // hidden, PathKey: the service directory
    std::string tournamentAddress;   // hidden, PathKey: the built-in Darad Aru Vad address
    std::string statisticsAddress;   // hidden, PathKey: the built-in statistics address
    std::string clubAddress;         // hidden, PasswordKey: the built-in club address
    QString clientTag;               // User-Agent of every service call
    QString makersLabel;             // distribution label of the maker's own copies
    // [Pages]
    std::array<QString, 2> helpPages;     // help page addresses
    std::array<QString, 2> siteAddresses; // the game's page, shown in the about window
    QString contactMail;
    std::string paymentPage;         // hidden, PathKey: refill page, "100" is appended
    // [Photos]
    std::string photoFolder;         // hidden, PasswordKey: members' photos by HTTP GET
    std::string photoHost;           // hidden, PasswordKey: the photo upload server
    int photoPort = 8621;
    std::string photoUser;           // hidden, PasswordKey
    std::string photoUploadFolder;   // hidden, PasswordKey
    std::string photoPassword;       // hidden, PasswordKey; no built-in value
    // [About]: English first, Russian second
    std::array<QString, 2> authorCreditHeading, authorCredit, coAuthorCredit, authorTown;
};

// The built-in values.
ProgramConfig defaultProgramConfig();
// Reads INI text ("[Section]", "Key=Value", ";" or "#" comments) over the defaults; a key
// that is missing or empty keeps its default, unknown keys are ignored.
ProgramConfig readProgramConfig(const QString& text);
// The configuration of this run: read once from Moxaline.conf in the program folder (UTF-8),
// the defaults when the file is missing.
const ProgramConfig& programConfig();
// Replaces the configuration of this run (a maintainer's tools and the tests use this).
void useProgramConfig(const ProgramConfig& config);

// What the about window shows of the configuration.
AboutSettings aboutSettingsOf(const ProgramConfig& config);
