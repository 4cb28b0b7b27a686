/*
 * Reads and writes the settings file as 16 lines of 8-bit text and takes the service addresses
 * from the directory's text. LoadSettings first resets the file's values, then reads the file and
 * parses it with readSettingsLines. The parse keeps each value that passes its check and stops at
 * the first one that fails. SaveSettings builds the same 16 lines with settingsLines and writes
 * them to the path settingsFilePath gives. Each hidden address that is read also gets its plain
 * form, revealed with PathKey, in the matching plain field.
 */
#include "app/Settings.h"

#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "wire/HiddenStrings.h"
#include "common/SingleLine.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <array>
#include <string>
#include <vector>

namespace {

const QString SettingsFileName = QStringLiteral("Moxaline.ini");
// The letter of the flags line's template "л##лл" that stays in place.
const QChar TemplateLetter = QChar(0x043B);

// The hidden text goes to the revealer as a std::string, and the revealed bytes come back as 8-bit
// text.
QString reveal(const QString& hidden, std::uint16_t key)
{
    return fromAnsi(Hidden::RevealString(hidden.toStdString(), key));
}

// The last country index of each continent 1..6.
constexpr std::array<int, 6> LastCountryIndex = {48, 51, 35, 14, 23, 54};

// The file's values at their start values, the built-in addresses in them; the plain forms
// of the two addresses and the directory's values keep what they hold.
void resetFileValues(Settings& settings)
{
    // A default-built record holds the start values; its two address fields are filled with the
    // built-in addresses.
    Settings start;
    start.wtServerPath = QString::fromLatin1(programConfig().tournamentAddress);
    start.statServerPath = QString::fromLatin1(programConfig().statisticsAddress);
    start.wtServerPlain = settings.wtServerPlain;
    start.statServerPlain = settings.statServerPlain;
    start.clubServerPath = settings.clubServerPath;
    start.wtOpen = settings.wtOpen;
    // The whole record is replaced, so language, flags, board size, names and the three player
    // fields all return to their start values.
    settings = start;
}

bool readSettingsFile(const QString& path, QStringList& lines)
{
    std::vector<std::string> raw;
    // A failed read is tried once more before the load gives up.
    if (!readTextLines(path, raw) && !readTextLines(path, raw))
        return false;
    for (const std::string& line : raw)
        lines.append(fromAnsi(line));
    return true;
}

} // namespace

void takeDirectoryAddresses(Settings& settings, const std::optional<QString>& directory)
{
    using ServiceDirectory::directoryValueIn;
    // The pause marker closes the tournament, and the old marker opens it with the address already
    // held. Any other value becomes the new hidden address and is revealed into its plain form.
    const QString tournament = directoryValueIn(directory, QStringLiteral("WTGamesPatt"));
    if (tournament == ServiceDirectory::PauseMarker) {
        settings.wtOpen = false;
    } else if (tournament == ServiceDirectory::OldMarker) {
        settings.wtOpen = true;
    } else {
        settings.wtOpen = true;
        settings.wtServerPath = tournament;
        settings.wtServerPlain = reveal(tournament, Hidden::PathKey);
    }
    const QString statistics = directoryValueIn(directory, QStringLiteral("StatPath"));
    // An empty statistics value keeps the address taken from the file or the built-in one.
    if (!statistics.isEmpty()) {
        settings.statServerPath = statistics;
        settings.statServerPlain = reveal(statistics, Hidden::PathKey);
    }
    // The club address falls back to the built-in one on every call, so only a non-empty directory
    // value replaces it.
    settings.clubServerPath = QString::fromLatin1(programConfig().clubAddress);
    const QString club = directoryValueIn(directory, QStringLiteral("AccPath"));
    if (!club.isEmpty())
        settings.clubServerPath = club;
}

QString FlagsLine(const Settings& values)
{
    QString line;
    // Example: language 1, start not sent, liked, board 6 gives "1#Lл6".
    line += values.languageIndex == 1 ? u'1' : u'0';
    line += values.uniqueStartSent ? u'R' : u'#';
    line += values.liked ? u'L' : u'#';
    line += TemplateLetter;
    line += QString::number(values.boardSize);
    return line;
}

// value on one line, or fallback when that leaves nothing: an empty value line would stop
// the next start's reading of the file there.
static QString storableValue(const QString& value, const QString& fallback)
{
    const QString line = singleLineText(value);
    return line.isEmpty() ? fallback : line;
}

QStringList settingsLines(const Settings& values)
{
    const Settings start;
    // The record is copied, so the caller's values are left unchanged. The two addresses fall back
    // to the built-in addresses because the start record's address fields are empty.
    Settings v = values;
    v.playerName = storableValue(v.playerName, start.playerName);
    v.wtServerPath = storableValue(v.wtServerPath, QString::fromLatin1(programConfig().tournamentAddress));
    v.wtNick = storableValue(v.wtNick, start.wtNick);
    v.wtCountry = storableValue(v.wtCountry, start.wtCountry);
    v.wtCity = storableValue(v.wtCity, start.wtCity);
    v.wtSex = storableValue(v.wtSex, start.wtSex);
    v.statServerPath = storableValue(v.statServerPath, QString::fromLatin1(programConfig().statisticsAddress));
    // Labels sit at even indices and values at indices 1, 3, …, 15, the same indices
    // readSettingsLines reads.
    return {QStringLiteral("<# Any>"), FlagsLine(v),
            QStringLiteral("<# Name>"), v.playerName,
            QStringLiteral("<# Server: Path>"), v.wtServerPath,
            QStringLiteral("<# Server: Nick>"), v.wtNick,
            QStringLiteral("<# Server: Country>"), v.wtCountry,
            QStringLiteral("<# Server: City>"), v.wtCity,
            QStringLiteral("<# Server: Sex>"), v.wtSex,
            QStringLiteral("<# Server: Stat>"), v.statServerPath};
}

bool isCountryCode(const QString& code)
{
    if (code.size() != 5 || code.at(1) != u'-')
        return false;
    const int continent = code.at(0).digitValue();
    bool ok = false;
    // Example: "4-014" gives continent 4 and index 14, which is LastCountryIndex[3], so it passes;
    // "4-015" fails.
    const int index = code.mid(2, 3).toInt(&ok);
    return continent >= 1 && continent <= 6 && ok && index >= 0 && index <= LastCountryIndex[continent - 1];
}

bool readSettingsLines(const QStringList& lines, Settings& v)
{
    // With fewer than 16 lines, nothing is taken into the record.
    if (lines.size() < 16)
        return false;
    const QString& flags = lines[1];
    if (flags.size() < 5)
        return false;
    // Any character other than '1' means language 0. The letter at position 3 is not checked.
    v.languageIndex = flags[0] == u'1' ? 1 : 0;
    v.uniqueStartSent = flags[1] == u'R';
    v.liked = flags[2] == u'L';
    // A digit outside 5..8 keeps the record's board size without failing the load.
    const int size = flags[4].digitValue();
    if (size >= 5 && size <= 8)
        v.boardSize = size;

    if (lines[3].isEmpty())
        return false;
    v.playerName = lines[3];
    if (lines[5].isEmpty())
        return false;
    v.wtServerPath = lines[5];
    v.wtServerPlain = reveal(lines[5], Hidden::PathKey);
    if (lines[7].isEmpty())
        return false;
    v.wtNick = lines[7].left(12);
    // A code of the wrong length fails the load. A 5-character code that is not a country keeps
    // the current country, and the reading goes on.
    if (lines[9].size() != 5)
        return false;
    if (isCountryCode(lines[9]))
        v.wtCountry = lines[9];
    if (lines[11].isEmpty())
        return false;
    v.wtCity = lines[11].left(10);
    if (lines[13].isEmpty())
        return false;
    // Only a leading 'W' gives "W"; any other first character gives "M".
    v.wtSex = lines[13].at(0) == u'W' ? QStringLiteral("W") : QStringLiteral("M");
    if (lines[15].isEmpty())
        return false;
    v.statServerPath = lines[15];
    v.statServerPlain = reveal(lines[15], Hidden::PathKey);
    return true;
}

bool LoadSettings(Settings& settings, const QString& folder)
{
    // The reset comes first, so after a failed load every value not yet read keeps its start
    // value.
    resetFileValues(settings);
    QStringList lines;
    // The lines are parsed only when the file was read.
    return readSettingsFile(folder + SettingsFileName, lines) && readSettingsLines(lines, settings);
}

void SaveSettings(const Settings& settings, const QString& folder)
{
    std::vector<std::string> lines;
    for (const QString& line : settingsLines(settings))
        lines.push_back(toAnsi(line));
    writeTextLinesSafely(settingsFilePath(folder), lines);
}

QString settingsFilePath(const QString& folder)
{
    return folder + SettingsFileName;
}
