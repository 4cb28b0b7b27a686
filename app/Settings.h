#pragma once
// The settings of the game and Moxaline.ini, their file beside the program: 16 lines of
// 8-bit text (Windows-1251, CRLF), labels on the odd lines and values on the even ones.
// Loading checks each value in turn and stops at the first that fails; a file read to the
// end then takes the service addresses from the service directory. The interface language
// and the board size live with their owners (Texts::languageIndex, GameState::boardSize).
#include "platform/ExeFolder.h"

#include <QString>
#include <QStringList>

namespace Settings {

// Has the statistics service acknowledged this installation's first start; has the player liked.
inline bool uniqueStartSent = true;
inline bool liked = true;
// The name last entered for a champion table, offered again next time.
inline QString playerName = QStringLiteral("Incognito");
// Darad Aru Vad address in hidden form (PathKey) and its plain form.
inline QString wtServerPath;
inline QString wtServerPlain;
inline QString wtNick = QStringLiteral("Incognito");  // at most 12 characters
inline QString wtCountry = QStringLiteral("1-001");   // continent digit, "-", country index
inline QString wtCity = QStringLiteral("Moscow");     // at most 10 characters
inline QString wtSex = QStringLiteral("M");           // "M" or "W"
// Statistics address in hidden form (PathKey) and its plain form.
inline QString statServerPath;
inline QString statServerPlain;
// Club address in hidden form (PasswordKey), revealed by each club call; never stored.
inline QString clubServerPath;
// The Darad Aru Vad may be opened: the directory named it and did not pause it.
inline bool wtOpen = false;

} // namespace Settings

// The values Moxaline.ini holds, as a plain record.
struct SettingsValues {
    int languageIndex = 0;
    bool uniqueStartSent = true;
    bool liked = true;
    int boardSize = 4;
    QString playerName = QStringLiteral("Incognito");
    QString wtServerPath, wtServerPlain;
    QString wtNick = QStringLiteral("Incognito");
    QString wtCountry = QStringLiteral("1-001");
    QString wtCity = QStringLiteral("Moscow");
    QString wtSex = QStringLiteral("M");
    QString statServerPath, statServerPlain;
};

// Line 2: language digit, "R" or "#", "L" or "#", the template's letter, board size digit.
QString FlagsLine(const SettingsValues& values);
// The 16 lines of the file. Each value stands on its line without line breaks or control
// characters, and a value left empty is written as its start value, so the next start reads
// the whole file.
QStringList settingsLines(const SettingsValues& values);
// Takes the lines' values into values, check by check; true when every check passed (the
// directory may then be asked), false at the first failing check, with the values taken
// before it kept.
bool readSettingsLines(const QStringList& lines, SettingsValues& values);
// Whether "c-nnn" names a country of the directory (continents 1..6 and their last index).
bool isCountryCode(const QString& code);

// Whether LoadSettings takes the service addresses from the directory now, or leaves that to a
// later LoadSettings (the start does, while its directory fetch runs).
enum class DirectoryAddresses { Take, Later };

// Resets the stored settings and boardSize to their start values, reads folder/Moxaline.ini
// into them and, when the whole file was read, asks the service directory for the three
// service addresses (unless directory is Later). True when the whole file was read.
bool LoadSettings(int& boardSize, const QString& folder = exeFolderPath(),
                  DirectoryAddresses directory = DirectoryAddresses::Take);
// The three service addresses from the service directory: the tournament's (or its pause),
// the statistics' and the club's. The start takes them once the directory is known, when the
// whole settings file was read.
void takeDirectoryAddresses();
// Writes the 16 lines beside the old file and renames them over it; a failure is silent and
// leaves the old file whole.
void SaveSettings(int boardSize, const QString& folder = exeFolderPath());
// The settings file in folder.
QString settingsFilePath(const QString& folder);
