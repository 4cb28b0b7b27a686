#pragma once
// Moxaline.conf: the addresses, labels and texts a maker sets per installation. Every key has a
// built-in default but the photo server's password; service addresses and the photo account are
// kept in hidden form (HideString with the key named). The game in its own folder (build/Moxaline/)
// reads the file beside its program. The installed game reads the installation's file, the
// administrator's over it, and a player's own file only for the keys a player may set; its
// client tag always carries the program's version.
#include "common/AboutWindow.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <string>

struct ProgramConfig {
    // [Service]
    std::string directoryAddress;    // hidden, PathKey: the service directory
    std::string tournamentAddress;   // hidden, PathKey: the built-in Darad Aru Vad address
    std::string statisticsAddress;   // hidden, PathKey: the built-in statistics address
    std::string clubAddress;         // hidden, PasswordKey: the built-in club address
    QString clientTag;               // User-Agent of every service call: the program's, no file sets it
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
// Reads INI text ("[Section]", "Key=Value", ";" or "#" comments) over base (the defaults when
// none is given); a key that is missing or empty keeps base's value, unknown keys are ignored.
// With playerKeysOnly, so are the keys a player may not set (playerMaySet).
ProgramConfig readProgramConfig(const QString& text);
ProgramConfig readProgramConfig(const QString& text, const ProgramConfig& base, bool playerKeysOnly = false);

// Whether a player's own Moxaline.conf may set a key over the installation's: only what the game
// shows or opens for that player alone (the help pages, the site addresses, the mail address and
// the about window's texts). Where the game sends anything, the photo account and the makers'
// label are the installation's.
bool playerMaySet(QStringView section, QStringView name);

// The installed game's two files of the installation, from the path of its program file
// (<root>/usr/libexec/moxaline/Moxaline): the shipped <root>/usr/share/moxaline/Moxaline.conf and
// the administrator's <root>/etc/moxaline/Moxaline.conf, which every key may set.
struct InstallationConfigFiles {
    QString shipped, administrators;
};
InstallationConfigFiles installationConfigFiles(const QString& programPath);
// The installed game's configuration: the shipped text, the administrator's over it and the
// player's over both, for the keys a player may set.
ProgramConfig installedProgramConfig(const QString& shipped, const QString& administrators, const QString& players);

// A player's Moxaline.conf copied whole from an installation by the launcher of earlier
// versions holds keys the installation owns, and its values were the built-in ones then. The
// text to keep instead: the player's keys whose values the player changed (nothing at all when
// none), under a comment that says what the file is for. No value when the file holds only keys
// a player may set: it is the player's own and stays as it is.
std::optional<QString> playerConfigKept(const QString& text);

// The configuration of this run, read once: Moxaline.conf in the program folder (UTF-8; the
// defaults when the file is missing), or for the installed game (useInstallationConfig) the
// installation's files and the player's own Moxaline.conf in the program folder, which is
// rewritten once, the old copy kept as Moxaline.conf.old, when playerConfigKept says so.
const ProgramConfig& programConfig();
// The installed game says where its installation's files are, before anything reads them;
// nothing: back to the file in the program folder.
void useInstallationConfig(const std::optional<InstallationConfigFiles>& files);
// Replaces the configuration of this run (a maintainer's tools and the tests use this).
void useProgramConfig(const ProgramConfig& config);

// What the about window shows of the configuration.
AboutSettings aboutSettingsOf(const ProgramConfig& config);
