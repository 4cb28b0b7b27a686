/*
 * Maps each key of Moxaline.conf to a field of ProgramConfig through a table of setter and getter
 * pairs, and reads INI text over a base configuration by walking its lines in place. programConfig
 * reads once and caches the result: either the file in the program folder, or, after
 * useInstallationConfig, the shipped file, the administrator's over it and the player's file
 * filtered by playerMaySet. Before that layered read, a player's file that holds keys the
 * installation owns is cut down to the keys the player changed.
 */
#include "app/ProgramConfig.h"

#include "platform/ExeFolder.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Empty until programConfig first reads it; useInstallationConfig empties it again, so the next
// call reads under the new mode.
std::optional<ProgramConfig> CurrentConfig;
// While this holds files, programConfig layers the installation's files under the player's own
// file.
std::optional<InstallationConfigFiles> Installation;

// How a key reaches its field: its value taken from the file, and the field's value as text.
struct Field {
    std::function<void(ProgramConfig&, const QString&)> set;
    std::function<QString(const ProgramConfig&)> get;
};

// Each builder captures a pointer to member, so one pair of lambdas serves every field of that
// type.
Field text(QString ProgramConfig::*field)
{
    return {[field](ProgramConfig& c, const QString& v) { c.*field = v; },
            [field](const ProgramConfig& c) { return c.*field; }};
}
Field hidden(std::string ProgramConfig::*field)
{
    return {[field](ProgramConfig& c, const QString& v) { c.*field = v.toStdString(); },
            [field](const ProgramConfig& c) { return QString::fromStdString(c.*field); }};
}
Field pair(std::array<QString, 2> ProgramConfig::*field, int index)
{
    return {[field, index](ProgramConfig& c, const QString& v) { (c.*field)[index] = v; },
            [field, index](const ProgramConfig& c) { return (c.*field)[index]; }};
}
Field port(int ProgramConfig::*field)
{
    return {[field](ProgramConfig& c, const QString& v) {
                bool ok = false;
                const int port = v.toInt(&ok);
                // A value that is not a number in 1..65535 is dropped and the field keeps its base
                // value: "8080" sets it, while "0", "70000" or "abc" leave it unchanged.
                if (ok && port > 0 && port < 65536)
                    c.*field = port;
            },
            [field](const ProgramConfig& c) { return QString::number(c.*field); }};
}

struct Key {
    QLatin1StringView section, name;
    Field field;
};

// Every key the file may hold, with its section.
const std::vector<Key>& keys()
{
    using L = QLatin1StringView;
    // Built once, on first use. Its order is also the order in which playerConfigKept writes kept
    // keys, and the keys of each section stand together.
    static const std::vector<Key> keys = {
        {L("Service"), L("DirectoryAddress"), hidden(&ProgramConfig::directoryAddress)},
        {L("Service"), L("TournamentAddress"), hidden(&ProgramConfig::tournamentAddress)},
        {L("Service"), L("StatisticsAddress"), hidden(&ProgramConfig::statisticsAddress)},
        {L("Service"), L("ClubAddress"), hidden(&ProgramConfig::clubAddress)},
        {L("Service"), L("MakersLabel"), text(&ProgramConfig::makersLabel)},
        {L("Pages"), L("HelpPage1"), pair(&ProgramConfig::helpPages, 0)},
        {L("Pages"), L("HelpPage2"), pair(&ProgramConfig::helpPages, 1)},
        {L("Pages"), L("Site1"), pair(&ProgramConfig::siteAddresses, 0)},
        {L("Pages"), L("Site2"), pair(&ProgramConfig::siteAddresses, 1)},
        {L("Pages"), L("ContactMail"), text(&ProgramConfig::contactMail)},
        {L("Pages"), L("PaymentPage"), hidden(&ProgramConfig::paymentPage)},
        {L("Photos"), L("Folder"), hidden(&ProgramConfig::photoFolder)},
        {L("Photos"), L("Host"), hidden(&ProgramConfig::photoHost)},
        {L("Photos"), L("Port"), port(&ProgramConfig::photoPort)},
        {L("Photos"), L("User"), hidden(&ProgramConfig::photoUser)},
        {L("Photos"), L("UploadFolder"), hidden(&ProgramConfig::photoUploadFolder)},
        {L("Photos"), L("Password"), hidden(&ProgramConfig::photoPassword)},
        {L("About"), L("CreditHeading"), pair(&ProgramConfig::authorCreditHeading, 0)},
        {L("About"), L("CreditHeadingRu"), pair(&ProgramConfig::authorCreditHeading, 1)},
        {L("About"), L("Credit"), pair(&ProgramConfig::authorCredit, 0)},
        {L("About"), L("CreditRu"), pair(&ProgramConfig::authorCredit, 1)},
        {L("About"), L("CoAuthorCredit"), pair(&ProgramConfig::coAuthorCredit, 0)},
        {L("About"), L("CoAuthorCreditRu"), pair(&ProgramConfig::coAuthorCredit, 1)},
        {L("About"), L("Town"), pair(&ProgramConfig::authorTown, 0)},
        {L("About"), L("TownRu"), pair(&ProgramConfig::authorTown, 1)},
    };
    return keys;
}

// A linear search in which both section and name must match exactly. An unknown pair gives
// nullptr, which readProgramConfig skips and playerMaySet refuses.
const Key* keyNamed(QStringView section, QStringView name)
{
    for (const Key& key : keys())
        if (key.name == name && key.section == section)
            return &key;
    return nullptr;
}

// Calls take(section, name, value) for each "Key=Value" line of INI text with a value, in order.
// The lines are read in place: only a value that is taken becomes a string of its own.
template <class Take>
void forEachValue(const QString& text, Take take)
{
    // Empty until the first header, so keys above any header match no table row.
    QStringView section;
    const QStringView all(text);
    // The <= test reads the last line even when it has no closing line break.
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // A line with no "=" (-1) or an empty name (0) is not a key line.
        if (eq <= 0)
            continue;
        // The value runs from the first "=" to the end of the line, so it may itself hold "="; an
        // empty value is never passed on, so the base value stays.
        const QStringView value = line.sliced(eq + 1).trimmed();
        if (!value.isEmpty())
            take(section, line.first(eq).trimmed(), value);
    }
}

// A missing or unreadable file gives empty text, which reads as no keys.
QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Rewrites a player's copy of an installation's file to what the player set in it, the copy
// kept beside it as Moxaline.conf.old. A failure leaves the copy, whose keys of the
// installation are ignored anyway.
void keepPlayersOwnKeys(const QString& path)
{
    const QString text = fileText(path);
    const std::optional<QString> kept = playerConfigKept(text);
    // No value means the file holds only keys a player may set, or is missing and so reads as
    // empty; either way it is left as it is.
    if (!kept)
        return;
    const QString old = path + QStringLiteral(".old");
    // QFile::copy does not overwrite an existing file, so any earlier .old goes first; if the copy
    // still fails, the file stays untouched.
    QFile::remove(old);
    if (!QFile::copy(path, old))
        return;
    // Empty text means the player changed nothing, so the file goes; its content survives in .old.
    if (kept->isEmpty()) {
        QFile::remove(path);
        return;
    }
    std::vector<std::string> lines;
    for (const QString& line : kept->split(u'\n'))
        lines.push_back(line.toStdString());
    writeTextLinesSafely(path, lines);
}

} // namespace

ProgramConfig defaultProgramConfig()
{
    ProgramConfig c;
    c.directoryAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LNmYdQ7JTlG7bjnqaML"; // http://127.0.0.1:8610/directory.txt
    c.tournamentAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx";                // http://127.0.0.1:8610/wt
    c.statisticsAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LRXGAtJ";             // http://127.0.0.1:8610/stat
    c.clubAddress = "v6iqSL6s+fMncxiikE5PY1/xYlQpxz9cJoE";                   // http://127.0.0.1:8610/club
    // The only place clientTag is set: no table row names it, so no file can change it.
    c.clientTag = QStringLiteral("MoxalineClient/" MOXALINE_VERSION_TEXT " (Linux)");
    c.makersLabel = QStringLiteral("MXD");
    c.helpPages = {QStringLiteral("https://moxaline.example/progr/any.php#Label_Moxaline"),
                   QStringLiteral("https://games.moxaline.example/progr/any.html#Label_Moxaline")};
    c.siteAddresses = {QStringLiteral("https://moxaline.example/"),
                       QStringLiteral("https://games.moxaline.example/")};
    c.contactMail = QStringLiteral("zor@mox.example");
    // https://moxaline.example/pay/zors.php?sum=
    c.paymentPage = "ykWQeQ2IXcKgXtD1q8ni4nyYJK42BSWpnYm/SPQNhVO34D3dTttFIEnH";
    c.photoFolder = "v6iqSL6s+fMncxiikE5PY1/xYlQpx/sESpRmvSJ"; // http://127.0.0.1:8610/photos/
    c.photoHost = "23BNLZsBhbir";                               // 127.0.0.1
    c.photoPort = 8621;
    c.photoUser = "qGE8k0xHBUG";                                // moxaline
    c.photoUploadFolder = "oD";                                 // /
    c.authorCreditHeading = {QStringLiteral("Idea and programming:"), QStringLiteral("Идея и программирование:")};
    c.authorCredit = {QStringLiteral("The Moxaline team"), QStringLiteral("Команда Моксалина")};
    c.coAuthorCredit = {QStringLiteral("The Zor club service team"), QStringLiteral("Команда клуба Zor")};
    c.authorTown = {QStringLiteral("Novosibirsk"), QStringLiteral("Новосибирск")};
    return c;
}

ProgramConfig readProgramConfig(const QString& text)
{
    static const ProgramConfig defaults = defaultProgramConfig();
    return readProgramConfig(text, defaults);
}

ProgramConfig readProgramConfig(const QString& text, const ProgramConfig& base, bool playerKeysOnly)
{
    // Starts from a copy of base; keys apply in file order, so a key given twice takes its last
    // value.
    ProgramConfig c = base;
    forEachValue(text, [&](QStringView section, QStringView name, QStringView value) {
        if (playerKeysOnly && !playerMaySet(section, name))
            return;
        if (const Key* key = keyNamed(section, name))
            key->field.set(c, value.toString());
    });
    return c;
}

bool playerMaySet(QStringView section, QStringView name)
{
    // Allows every known About key and every known Pages key except PaymentPage, and nothing in
    // other sections: Pages/Site1 gives true, Photos/Host or an unknown name gives false.
    if (section == u"About")
        return keyNamed(section, name) != nullptr;
    return section == u"Pages" && name != u"PaymentPage" && keyNamed(section, name) != nullptr;
}

InstallationConfigFiles installationConfigFiles(const QString& programPath)
{
    // <root>/usr/libexec/moxaline/Moxaline: two folders above the program's is <root>/usr.
    const QString usr = QDir::cleanPath(folderOfProgram(programPath) + QStringLiteral("../.."));
    QString root = QDir::cleanPath(usr + QStringLiteral("/.."));
    // cleanPath gives "/" for the system root but "/opt/x" elsewhere; adding "/" only when it is
    // missing yields "/etc/..." or "/opt/x/etc/...", never "//etc".
    if (!root.endsWith(u'/'))
        root += u'/';
    return {usr + QStringLiteral("/share/moxaline/Moxaline.conf"), root + QStringLiteral("etc/moxaline/Moxaline.conf")};
}

ProgramConfig installedProgramConfig(const QString& shipped, const QString& administrators, const QString& players)
{
    // Read from the inside out: the shipped text over the defaults, the administrator's over that,
    // then the player's with playerKeysOnly.
    return readProgramConfig(players, readProgramConfig(administrators, readProgramConfig(shipped)), true);
}

std::optional<QString> playerConfigKept(const QString& text)
{
    // Set by any key a player may not set, unknown keys included; only such a key marks the file
    // as a copy of an installation's file.
    bool copied = false;
    std::vector<std::pair<const Key*, QString>> changed;
    // Changes are judged against the built-in values, not against the installation's files.
    const ProgramConfig builtIn = defaultProgramConfig();
    forEachValue(text, [&](QStringView section, QStringView name, QStringView value) {
        if (!playerMaySet(section, name)) {
            copied = true;
            return;
        }
        const Key* key = keyNamed(section, name);
        std::erase_if(changed, [key](const auto& c) { return c.first == key; }); // the last one counts
        // A last value that equals the built-in one leaves the key out, even when an earlier line
        // had changed it.
        if (value != key->field.get(builtIn))
            changed.emplace_back(key, value.toString());
    });
    if (!copied)
        return std::nullopt;
    // Empty text, not an absent value: the caller removes the file.
    if (changed.empty())
        return QString();
    QStringList lines{QStringLiteral("; Moxaline.conf of this player: what they set over the installation's files"),
                      QStringLiteral("; (/usr/share/moxaline, /etc/moxaline). A player's file may set the help pages,"),
                      QStringLiteral("; the site addresses, the mail address and the about window's texts.")};
    // No table section is empty, so the first kept key always writes a header.
    QLatin1StringView section;
    for (const Key& key : keys()) { // in the order and the sections of the installation's file
        const auto it = std::find_if(changed.begin(), changed.end(), [&](const auto& c) { return c.first == &key; });
        if (it == changed.end())
            continue;
        if (key.section != section)
            lines << QStringLiteral("[%1]").arg(key.section);
        section = key.section;
        lines << QString(key.name) + u'=' + it->second;
    }
    // Holds only ";" comments and keys a player may set, so on a later run playerConfigKept
    // returns no value and the file stays.
    return lines.join(u'\n');
}

const ProgramConfig& programConfig()
{
    // Reads only on the first call, or after useInstallationConfig has emptied the cache.
    if (!CurrentConfig) {
        const QString file = exeFolderPath() + QStringLiteral("Moxaline.conf");
        if (Installation) {
            // The rewrite comes first, so the layered read below already sees the kept text.
            keepPlayersOwnKeys(file);
            CurrentConfig = installedProgramConfig(fileText(Installation->shipped),
                                                   fileText(Installation->administrators), fileText(file));
        } else {
            CurrentConfig = readProgramConfig(fileText(file));
        }
    }
    return *CurrentConfig;
}

void useInstallationConfig(const std::optional<InstallationConfigFiles>& files)
{
    Installation = files;
    CurrentConfig.reset();
}

void useProgramConfig(const ProgramConfig& config)
{
    CurrentConfig = config;
}

AboutSettings aboutSettingsOf(const ProgramConfig& config)
{
    // Copies only the about texts, the site addresses and the mail address.
    AboutSettings about;
    about.authorCreditHeading = config.authorCreditHeading;
    about.authorCredit = config.authorCredit;
    about.coAuthorCredit = config.coAuthorCredit;
    about.authorTown = config.authorTown;
    about.siteAddresses = config.siteAddresses;
    about.contactMail = config.contactMail;
    return about;
}
