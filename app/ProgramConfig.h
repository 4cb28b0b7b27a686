#pragma once
// Moxaline.conf beside the program: the addresses, labels and texts a maker sets per
// installation. Every key has a built-in default but the photo server's password; service
// addresses and the photo account are kept in hidden form (HideString with the key named).
#include "common/Zor_FAbout.h"

#include <QString>
#include <array>
#include <string>

struct TProgramConfig {
    // [Service]
    std::string DirectoryAddress;    // hidden, PathKey: the service directory
    std::string TournamentAddress;   // hidden, PathKey: the built-in Darad Aru Vad address
    std::string StatisticsAddress;   // hidden, PathKey: the built-in statistics address
    std::string ClubAddress;         // hidden, PasswordKey: the built-in club address
    QString ClientTag;               // User-Agent of every service call
    QString MakersLabel;             // distribution label of the maker's own copies
    // [Pages]
    std::array<QString, 2> HelpPages;     // help page addresses
    std::array<QString, 2> SiteAddresses; // the game's page, shown in the about window
    QString ContactMail;
    std::string PaymentPage;         // hidden, PathKey: refill page, "100" is appended
    // [Photos]
    std::string PhotoFolder;         // hidden, PasswordKey: members' photos by HTTP GET
    std::string PhotoHost;           // hidden, PasswordKey: the photo upload server
    int PhotoPort = 8621;
    std::string PhotoUser;           // hidden, PasswordKey
    std::string PhotoUploadFolder;   // hidden, PasswordKey
    std::string PhotoPassword;       // hidden, PasswordKey; no built-in value
    // [About]: English first, Russian second
    std::array<QString, 2> AuthorCreditHeading, AuthorCredit, CoAuthorCredit, AuthorTown;
};

// The built-in values.
TProgramConfig DefaultProgramConfig();
// Reads INI text ("[Section]", "Key=Value", ";" or "#" comments) over the defaults; a key
// that is missing or empty keeps its default, unknown keys are ignored.
TProgramConfig ReadProgramConfig(const QString& text);
// The configuration of this run: read once from Moxaline.conf in the program folder (UTF-8),
// the defaults when the file is missing.
const TProgramConfig& ProgramConfig();
// Replaces the configuration of this run (a maintainer's tools and the tests use this).
void UseProgramConfig(const TProgramConfig& config);

// What the about window shows of the configuration.
TAboutSettings AboutSettingsOf(const TProgramConfig& config);
