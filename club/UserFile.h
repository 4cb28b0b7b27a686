#pragma once
// The user file "ZorUser.zor": the club login remembered on this computer, in the folder
// above the program's folder, so that the club's games installed side by side share it.
// Three lines of 8-bit text: "Zor User File", the nick, the password in hidden form. It is
// readable by its owner only, since the hidden form can be revealed.
#include <QString>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* UserFileName = "ZorUser.zor";
inline constexpr const char* UserFileHeading = "Zor User File";

struct SavedLogin {
    std::string nick;
    std::string pwC; // the password in hidden form (PasswordKey)
};

// The folder of the user file for a program folder ("/games/Moxaline/" gives "/games/"; a
// program in the root folder uses the root), ending in "/".
QString userFileFolder(const QString& programFolder);
// The user file's full name for a program folder.
QString userFilePath(const QString& programFolder);

// The login the file's lines hold; nothing unless line 1 is the heading and lines 2 and 3 are there.
std::optional<SavedLogin> readUserFileLines(const std::vector<std::string>& lines);
// The lines the file holds for a login.
std::vector<std::string> userFileLines(const SavedLogin& login);

// Reads the file (one retry of the open); nothing when it is missing, unreadable or not a user file.
std::optional<SavedLogin> ReadUserFile(const QString& path);
// Creates or replaces the file through a temporary file and a rename, owner-only; false on failure.
bool SaveUserFile(const QString& path, const SavedLogin& login);
// Removes the file; true when it is gone afterwards.
bool DeleteUserFile(const QString& path);
bool userFileExists(const QString& path);
