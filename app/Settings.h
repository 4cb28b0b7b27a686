#pragma once
// The settings of the game and Moxaline.ini, their file beside the program: 16 lines of
// 8-bit text (Windows-1251, CRLF), labels on the odd lines and values on the even ones.
// Loading checks each value in turn and stops at the first that fails; a file read to the
// end then takes the service addresses from the service directory. The interface language
// and the board size live with their owners (Texts::LanguageIndex, Unit1::BoardSize).
#include "platform/ExeFolder.h"

#include <QString>
#include <QStringList>

namespace Settings {

// Has the statistics service acknowledged this installation's first start; has the player liked.
inline bool UniqueStartSent = true;
inline bool Liked = true;
// The name last entered for a champion table, offered again next time.
inline QString PlayerName = QStringLiteral("Incognito");
// Darad Aru Vad address in hidden form (PathKey) and its plain form.
inline QString WTServerPath;
inline QString WTServerPlain;
inline QString WTNick = QStringLiteral("Incognito");  // at most 12 characters
inline QString WTCountry = QStringLiteral("1-001");   // continent digit, "-", country index
inline QString WTCity = QStringLiteral("Moscow");     // at most 10 characters
inline QString WTSex = QStringLiteral("M");           // "M" or "W"
// Statistics address in hidden form (PathKey) and its plain form.
inline QString StatServerPath;
inline QString StatServerPlain;
// Club address in hidden form (PasswordKey), revealed by each club call; never stored.
inline QString ClubServerPath;
// The Darad Aru Vad may be opened: the directory named it and did not pause it.
inline bool WTOpen = false;

} // namespace Settings

// The values Moxaline.ini holds, as a plain record.
struct TSettingsValues {
    int LanguageIndex = 0;
    bool UniqueStartSent = true;
    bool Liked = true;
    int BoardSize = 4;
    QString PlayerName = QStringLiteral("Incognito");
    QString WTServerPath, WTServerPlain;
    QString WTNick = QStringLiteral("Incognito");
    QString WTCountry = QStringLiteral("1-001");
    QString WTCity = QStringLiteral("Moscow");
    QString WTSex = QStringLiteral("M");
    QString StatServerPath, StatServerPlain;
};

// Line 2: language digit, "R" or "#", "L" or "#", the template's letter, board size digit.
QString FlagsLine(const TSettingsValues& values);
// The 16 lines of the file.
QStringList SettingsLines(const TSettingsValues& values);
// Takes the lines' values into values, check by check; true when every check passed (the
// directory may then be asked), false at the first failing check, with the values taken
// before it kept.
bool ReadSettingsLines(const QStringList& lines, TSettingsValues& values);
// Whether "c-nnn" names a country of the directory (continents 1..6 and their last index).
bool IsCountryCode(const QString& code);

// Resets the stored settings to their start values, reads folder/Moxaline.ini and, when the
// whole file was read, asks the service directory for the three service addresses.
void LoadSettings(const QString& folder = ExeFolderPath());
// Writes the 16 lines beside the old file and renames them over it; a failure is silent and
// leaves the old file whole.
void SaveSettings(const QString& folder = ExeFolderPath());
