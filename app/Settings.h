#pragma once
// The settings of the game and Moxaline.ini, their file beside the program: 16 lines of
// 8-bit text (Windows-1251, CRLF), labels on the odd lines and values on the even ones.
// Loading checks each value in turn and stops at the first that fails; a file read to the
// end then takes the service addresses from the service directory. The main window applies
// the interface language and the board size to their owners (the texts, the game state) and
// gives them back to the record before it is saved.
#include "platform/ExeFolder.h"

#include <QString>
#include <QStringList>
#include <optional>

// The settings of a run, as one record the main window owns: the values Moxaline.ini holds,
// then what the service directory adds for this run (never stored).
struct Settings {
    int languageIndex = 0;       // 0 English, 1 Russian
    // Has the statistics service acknowledged this installation's first start; has the player liked.
    bool uniqueStartSent = true;
    bool liked = true;
    int boardSize = 4;
    // The name last entered for a champion table, offered again next time.
    QString playerName = QStringLiteral("Incognito");
    // Darad Aru Vad address in hidden form (PathKey) and its plain form.
    QString wtServerPath, wtServerPlain;
    QString wtNick = QStringLiteral("Incognito");  // at most 12 characters
    QString wtCountry = QStringLiteral("1-001");   // continent digit, "-", country index
    QString wtCity = QStringLiteral("Moscow");     // at most 10 characters
    QString wtSex = QStringLiteral("M");           // "M" or "W"
    // Statistics address in hidden form (PathKey) and its plain form.
    QString statServerPath, statServerPlain;

    // From the service directory:
    // the club address in hidden form (PasswordKey), revealed by each club call;
    QString clubServerPath;
    // the Darad Aru Vad may be opened: the directory named it and did not pause it.
    bool wtOpen = false;
};

// Line 2: language digit, "R" or "#", "L" or "#", the template's letter, board size digit.
QString FlagsLine(const Settings& values);
// The 16 lines of the file. Each value stands on its line without line breaks or control
// characters, and a value left empty is written as its start value, so the next start reads
// the whole file.
QStringList settingsLines(const Settings& values);
// Takes the lines' values into values, check by check; true when every check passed (the
// directory may then be asked), false at the first failing check, with the values taken
// before it kept.
bool readSettingsLines(const QStringList& lines, Settings& values);
// Whether "c-nnn" names a country of the directory (continents 1..6 and their last index).
bool isCountryCode(const QString& code);

// Puts the file's values of settings back to their start values and reads folder/Moxaline.ini
// into them (the plain addresses and the directory's values are kept). True when the whole
// file was read: only then may the directory's addresses be taken.
bool LoadSettings(Settings& settings, const QString& folder = exeFolderPath());
// The three service addresses from the service directory's text (nothing: its fetch failed):
// the tournament's (or its pause), the statistics' and the club's.
void takeDirectoryAddresses(Settings& settings, const std::optional<QString>& directory);
// Writes the 16 lines beside the old file and renames them over it; a failure is silent and
// leaves the old file whole.
void SaveSettings(const Settings& settings, const QString& folder = exeFolderPath());
// The settings file in folder.
QString settingsFilePath(const QString& folder);
