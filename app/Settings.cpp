#include "app/Settings.h"

#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "common/HiddenStrings.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <array>
#include <string>
#include <vector>

namespace {

const QString SettingsFileName = QStringLiteral("Moxaline.ini");
// The letter of the flags line's template "л##лл" that stays in place.
const QChar TemplateLetter = QChar(0x043B);

QString Reveal(const QString& hidden, std::uint16_t key)
{
    return FromAnsi(UGames::RevealString(hidden.toStdString(), key));
}

// The last country index of each continent 1..6.
constexpr std::array<int, 6> LastCountryIndex = {48, 51, 35, 14, 23, 54};

// The settings of this run as a record, the first eleven at their start values; the plain
// forms of the two addresses keep what they hold.
TSettingsValues StartValues()
{
    TSettingsValues v;
    v.WTServerPath = QString::fromLatin1(ProgramConfig().TournamentAddress);
    v.StatServerPath = QString::fromLatin1(ProgramConfig().StatisticsAddress);
    v.WTServerPlain = Settings::WTServerPlain;
    v.StatServerPlain = Settings::StatServerPlain;
    return v;
}

TSettingsValues CurrentValues()
{
    using namespace Settings;
    TSettingsValues v;
    v.LanguageIndex = Texts::LanguageIndex;
    v.UniqueStartSent = UniqueStartSent;
    v.Liked = Liked;
    v.BoardSize = Unit1::BoardSize;
    v.PlayerName = PlayerName;
    v.WTServerPath = WTServerPath;
    v.WTServerPlain = WTServerPlain;
    v.WTNick = WTNick;
    v.WTCountry = WTCountry;
    v.WTCity = WTCity;
    v.WTSex = WTSex;
    v.StatServerPath = StatServerPath;
    v.StatServerPlain = StatServerPlain;
    return v;
}

void TakeValues(const TSettingsValues& v)
{
    using namespace Settings;
    Texts::LanguageIndex = std::uint8_t(v.LanguageIndex);
    UniqueStartSent = v.UniqueStartSent;
    Liked = v.Liked;
    Unit1::BoardSize = v.BoardSize;
    PlayerName = v.PlayerName;
    WTServerPath = v.WTServerPath;
    WTServerPlain = v.WTServerPlain;
    WTNick = v.WTNick;
    WTCountry = v.WTCountry;
    WTCity = v.WTCity;
    WTSex = v.WTSex;
    StatServerPath = v.StatServerPath;
    StatServerPlain = v.StatServerPlain;
}

bool ReadSettingsFile(const QString& path, QStringList& lines)
{
    std::vector<std::string> raw;
    if (!ReadTextLines(path, raw) && !ReadTextLines(path, raw))
        return false;
    for (const std::string& line : raw)
        lines.append(FromAnsi(line));
    return true;
}

// The three service addresses from the service directory.
void TakeDirectoryAddresses()
{
    using namespace Settings;
    const QString tournament = DirectoryValue(QStringLiteral("WTGamesPatt"));
    if (tournament == ServiceDirectory::PauseMarker) {
        WTOpen = false;
    } else if (tournament == ServiceDirectory::OldMarker) {
        WTOpen = true;
    } else {
        WTOpen = true;
        WTServerPath = tournament;
        WTServerPlain = Reveal(tournament, UGames::PathKey);
    }
    const QString statistics = DirectoryValue(QStringLiteral("StatPath"));
    if (!statistics.isEmpty()) {
        StatServerPath = statistics;
        StatServerPlain = Reveal(statistics, UGames::PathKey);
    }
    ClubServerPath = QString::fromLatin1(ProgramConfig().ClubAddress);
    const QString club = DirectoryValue(QStringLiteral("AccPath"));
    if (!club.isEmpty())
        ClubServerPath = club;
}

} // namespace

QString FlagsLine(const TSettingsValues& values)
{
    QString line;
    line += values.LanguageIndex == 1 ? u'1' : u'0';
    line += values.UniqueStartSent ? u'R' : u'#';
    line += values.Liked ? u'L' : u'#';
    line += TemplateLetter;
    line += QString::number(values.BoardSize);
    return line;
}

QStringList SettingsLines(const TSettingsValues& v)
{
    return {QStringLiteral("<# Any>"), FlagsLine(v),
            QStringLiteral("<# Name>"), v.PlayerName,
            QStringLiteral("<# Server: Path>"), v.WTServerPath,
            QStringLiteral("<# Server: Nick>"), v.WTNick,
            QStringLiteral("<# Server: Country>"), v.WTCountry,
            QStringLiteral("<# Server: City>"), v.WTCity,
            QStringLiteral("<# Server: Sex>"), v.WTSex,
            QStringLiteral("<# Server: Stat>"), v.StatServerPath};
}

bool IsCountryCode(const QString& code)
{
    if (code.size() != 5 || code.at(1) != u'-')
        return false;
    const int continent = code.at(0).digitValue();
    bool ok = false;
    const int index = code.mid(2, 3).toInt(&ok);
    return continent >= 1 && continent <= 6 && ok && index >= 0 && index <= LastCountryIndex[continent - 1];
}

bool ReadSettingsLines(const QStringList& lines, TSettingsValues& v)
{
    if (lines.size() < 16)
        return false;
    const QString& flags = lines[1];
    if (flags.size() < 5)
        return false;
    v.LanguageIndex = flags[0] == u'1' ? 1 : 0;
    v.UniqueStartSent = flags[1] == u'R';
    v.Liked = flags[2] == u'L';
    const int size = flags[4].digitValue();
    if (size >= 5 && size <= 8)
        v.BoardSize = size;

    if (lines[3].isEmpty())
        return false;
    v.PlayerName = lines[3];
    if (lines[5].isEmpty())
        return false;
    v.WTServerPath = lines[5];
    v.WTServerPlain = Reveal(lines[5], UGames::PathKey);
    if (lines[7].isEmpty())
        return false;
    v.WTNick = lines[7].left(12);
    if (lines[9].size() != 5)
        return false;
    if (IsCountryCode(lines[9]))
        v.WTCountry = lines[9];
    if (lines[11].isEmpty())
        return false;
    v.WTCity = lines[11].left(10);
    if (lines[13].isEmpty())
        return false;
    v.WTSex = lines[13].at(0) == u'W' ? QStringLiteral("W") : QStringLiteral("M");
    if (lines[15].isEmpty())
        return false;
    v.StatServerPath = lines[15];
    v.StatServerPlain = Reveal(lines[15], UGames::PathKey);
    return true;
}

void LoadSettings(const QString& folder)
{
    TSettingsValues values = StartValues();
    QStringList lines;
    const bool complete = ReadSettingsFile(folder + SettingsFileName, lines) && ReadSettingsLines(lines, values);
    TakeValues(values);
    if (complete)
        TakeDirectoryAddresses();
}

void SaveSettings(const QString& folder)
{
    std::vector<std::string> lines;
    for (const QString& line : SettingsLines(CurrentValues()))
        lines.push_back(ToAnsi(line));
    WriteTextLinesSafely(folder + SettingsFileName, lines);
}
