// Moxaline.ini: the checks of each line, the flags line, the file on disk and the service
// addresses the directory hands to a fully read file.
#include "StorageTestHelpers.h"

#include "app/ProgramConfig.h"
#include "app/Settings.h"
#include "wire/HiddenStrings.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace {

// Both addresses are held in the hidden form the file stores. After loading, their plain text
// appears as wtServerPlain and statServerPlain.
const QString TournamentHidden = QString::fromStdString(Hidden::HideString("http://wt.example/", Hidden::PathKey));
const QString StatHidden = QString::fromStdString(Hidden::HideString("http://stat.example/", Hidden::PathKey));

QStringList goodLines()
{
    // The flags "0RLл5" give language 0, the first start and the like both recorded, and board
    // size 5, as the good-file case checks.
    return {"<# Any>", QStringLiteral("0RLл5"), "<# Name>", "Vera", "<# Server: Path>", TournamentHidden,
            "<# Server: Nick>", "VeraV", "<# Server: Country>", "2-017", "<# Server: City>", "Omsk",
            "<# Server: Sex>", "W", "<# Server: Stat>", StatHidden};
}

} // namespace

TEST(settingsLines, EachLineIsCheckedInTurn)
{
    struct Case {
        const char* what;
        int line;            // 1-based line to replace, 0 for none
        QString value;
        // complete is what readSettingsLines must return. It is false when a check stops the
        // reading at the replaced line; values from later lines then stay at their defaults.
        bool complete;
        std::function<void(const Settings&)> expect;
    };
    // A default Settings supplies the values that a stopped reading must leave untouched.
    const Settings start;
    // The flags line holds the language digit, "R" or "#" for the first start sent, "L" or "#" for
    // the like, a fourth character, and the board size. Unknown characters fall back to language
    // 0, no first start and size 4; a four-character line stops before anything is taken. Some
    // checks repair a value and read on: the nick is cut to 12, the city to 10, "X" reads as "M",
    // and a well-formed but refused country becomes "1-001". A country of the wrong length stops
    // the reading.
    const Case cases[] = {
        {"a good file", 0, {}, true, [](const Settings& v) {
             EXPECT_EQ(v.boardSize, 5);
             EXPECT_EQ(v.playerName, "Vera");
             EXPECT_EQ(v.wtServerPlain, "http://wt.example/");
             EXPECT_EQ(v.wtCountry, "2-017");
             EXPECT_EQ(v.wtSex, "W");
             EXPECT_EQ(v.statServerPlain, "http://stat.example/");
         }},
        {"1RL#6: Russian, size 6, first start and like recorded", 2, "1RL#6", true, [](const Settings& v) {
             EXPECT_EQ(v.languageIndex, 1);
             EXPECT_TRUE(v.uniqueStartSent);
             EXPECT_TRUE(v.liked);
             EXPECT_EQ(v.boardSize, 6);
         }},
        {"0##л4: nothing acknowledged", 2, QStringLiteral("0##л4"), true, [](const Settings& v) {
             EXPECT_EQ(v.languageIndex, 0);
             EXPECT_FALSE(v.uniqueStartSent);
             EXPECT_FALSE(v.liked);
             EXPECT_EQ(v.boardSize, 4);
         }},
        {"unknown flags fall back", 2, "2rlx9", true, [](const Settings& v) {
             EXPECT_EQ(v.languageIndex, 0);
             EXPECT_FALSE(v.uniqueStartSent);
             EXPECT_EQ(v.boardSize, 4);
         }},
        {"short flags line stops at once", 2, "1RL#", false, [start](const Settings& v) {
             EXPECT_EQ(v.languageIndex, 0);
             EXPECT_EQ(v.playerName, start.playerName);
         }},
        {"empty name stops, flags kept", 4, "", false, [start](const Settings& v) {
             EXPECT_EQ(v.boardSize, 5);
             EXPECT_EQ(v.playerName, start.playerName);
             EXPECT_EQ(v.wtNick, start.wtNick);
         }},
        {"long nick is cut to 12", 8, "ABCDEFGHIJKLMNOP", true, [](const Settings& v) {
             EXPECT_EQ(v.wtNick, "ABCDEFGHIJKL");
         }},
        {"3-036 refused, loading goes on", 10, "3-036", true, [](const Settings& v) {
             EXPECT_EQ(v.wtCountry, "1-001");
             EXPECT_EQ(v.wtCity, "Omsk");
         }},
        {"7-001 refused, loading goes on", 10, "7-001", true, [](const Settings& v) {
             EXPECT_EQ(v.wtCountry, "1-001");
             EXPECT_EQ(v.wtCity, "Omsk");
         }},
        {"3-035 is the last of continent 3", 10, "3-035", true, [](const Settings& v) {
             EXPECT_EQ(v.wtCountry, "3-035");
         }},
        {"a country of six characters stops", 10, "1-0011", false, [start](const Settings& v) {
             EXPECT_EQ(v.wtNick, "VeraV");
             EXPECT_EQ(v.wtCity, start.wtCity);
         }},
        {"long city is cut to 10", 12, "Petropavlovsk", true, [](const Settings& v) {
             EXPECT_EQ(v.wtCity, "Petropavlo");
         }},
        {"X gives M", 14, "X", true, [](const Settings& v) { EXPECT_EQ(v.wtSex, "M"); }},
        {"Woman gives W", 14, "Woman", true, [](const Settings& v) { EXPECT_EQ(v.wtSex, "W"); }},
        {"empty statistics address stops last", 16, "", false, [start](const Settings& v) {
             EXPECT_EQ(v.wtSex, "W");
             EXPECT_EQ(v.statServerPath, start.statServerPath);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good lines and replaces at most one, so any difference comes
        // from that line alone.
        QStringList lines = goodLines();
        if (c.line > 0)
            lines[c.line - 1] = c.value;
        Settings values;
        // readSettingsLines fills values in place and returns whether all sixteen lines passed.
        EXPECT_EQ(readSettingsLines(lines, values), c.complete);
        c.expect(values);
    }
}

TEST(settingsLines, FifteenLinesAreIgnoredEntirely)
{
    Settings values;
    // Fifteen lines fail before any check, so not even the flags line is applied: the size stays 4
    // and the name "Incognito".
    EXPECT_FALSE(readSettingsLines(goodLines().mid(0, 15), values));
    EXPECT_EQ(values.boardSize, 4);
    EXPECT_EQ(values.playerName, "Incognito");
}

TEST(settingsLines, FlagsLineFollowsTheTemplate)
{
    Settings v;
    // A default Settings writes language 0, "R" and "L" for both acknowledgements, "л" as the
    // fourth character, and size 4.
    EXPECT_EQ(FlagsLine(v), QStringLiteral("0RLл4"));
    v.languageIndex = 1;
    v.uniqueStartSent = false;
    v.liked = false;
    v.boardSize = 8;
    // With neither acknowledgement made, "R" and "L" become "#", while the fourth character stays
    // "л".
    EXPECT_EQ(FlagsLine(v), QStringLiteral("1##л8"));
    Settings back;
    QStringList lines = settingsLines(v);
    lines[3] = "x", lines[5] = TournamentHidden, lines[15] = StatHidden;
    ASSERT_TRUE(readSettingsLines(lines, back));
    EXPECT_EQ(FlagsLine(back), FlagsLine(v));
}

// The settings of a run and the file in a scratch program folder.
class SettingsFile : public ::testing::Test {
protected:
    // folder.path() already ends in "/", so the name is appended directly.
    QString path() const { return folder.path() + "Moxaline.ini"; }
    void writeLines(const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += QByteArray::fromStdString(toAnsi(line)) + "\r\n";
        writeBytes(path(), bytes);
    }
    // Reads the file as the start does, then takes the directory's addresses from text when
    // the whole file was read. Whether it was.
    bool startWith(const std::optional<QString>& directory)
    {
        // LoadSettings returns whether the whole file passed its checks. A file that stopped early
        // never takes the directory's addresses, as DamagedFileSkipsTheDirectory checks.
        const bool complete = LoadSettings(settings, folder.path());
        if (complete)
            takeDirectoryAddresses(settings, directory);
        return complete;
    }
    // settings carries over between startWith and the test's own saves and loads. QTemporaryDir
    // removes the folder with the fixture.
    Settings settings;
    ScratchFolder folder;
};

TEST_F(SettingsFile, WithoutAFileTheFirstSaveWritesRAndL)
{
    // With no file the reading is incomplete, so even a directory naming WTGamesPatt leaves the
    // tournament closed and without an address.
    EXPECT_FALSE(startWith(QStringLiteral("WTGamesPatt=x#")));
    EXPECT_FALSE(settings.wtOpen);
    EXPECT_TRUE(settings.wtServerPlain.isEmpty());
    SaveSettings(settings, folder.path());
    const QByteArray bytes = fileBytes(path());
    // Sixteen lines, each ended by CRLF, are written even for default values.
    EXPECT_EQ(bytes.count("\r\n"), 16);
    // The literal is split after "\xEB" because a hex escape would otherwise swallow the following
    // "4". That byte is the fourth flag character as toAnsi writes it.
    EXPECT_TRUE(bytes.startsWith(QByteArray("<# Any>\r\n0RL\xEB" "4\r\n<# Name>\r\nIncognito\r\n")));
    // The last line is the built-in statistics address from programConfig.
    EXPECT_TRUE(bytes.endsWith(("\r\n" + programConfig().statisticsAddress + "\r\n").c_str()));
}

TEST_F(SettingsFile, SavedSettingsLoadAgain)
{
    settings.languageIndex = 1;
    settings.boardSize = 7;
    settings.playerName = QStringLiteral("Мария");
    settings.wtServerPath = TournamentHidden;
    settings.statServerPath = StatHidden;
    // Saving, then reloading into a fresh Settings, means every checked value comes from the file.
    SaveSettings(settings, folder.path());
    settings = Settings{};
    // A directory text with no known keys keeps the file's tournament address and leaves the
    // tournament open.
    EXPECT_TRUE(startWith(QStringLiteral("nothing here")));
    EXPECT_EQ(settings.languageIndex, 1);
    EXPECT_EQ(settings.boardSize, 7);
    EXPECT_EQ(settings.playerName, QStringLiteral("Мария"));
    EXPECT_EQ(settings.wtServerPlain, "http://wt.example/");
    EXPECT_TRUE(settings.wtOpen) << "the directory names no address: the file's stays, open";
    // The club address is not in the file; with no AccPath in the directory, the built-in one is
    // taken.
    EXPECT_EQ(settings.clubServerPath.toStdString(), programConfig().clubAddress);
}

TEST_F(SettingsFile, InterruptedSaveLeavesTheOldFileWhole)
{
    writeLines(goodLines());
    const QByteArray before = fileBytes(path());
    settings.playerName = QStringLiteral("Someone with a much longer name");
    {
        // While cut lives, no file may grow past 40 bytes, so the longer save fails part-way.
        WriteCutOff cut(40);
        SaveSettings(settings, folder.path());
    }
    // The old file survives byte for byte, and no other file is left in the folder.
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Moxaline.ini"});
}

TEST_F(SettingsFile, AReadOnlyFileIsLeftAsItIsWithoutAMessage)
{
    writeLines(goodLines());
    const QByteArray before = fileBytes(path());
    // Only read bits are kept, so the owner may not write the file.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path(), readOnly));
    settings.playerName = QStringLiteral("Changed");
    // messageBoxesDuring accepts any box and collects its text; the save must open none.
    const QStringList boxes = messageBoxesDuring([&] { SaveSettings(settings, folder.path()); });
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(fileBytes(path()), before);
    // The save also leaves the file's permissions as they were.
    EXPECT_FALSE(QFile::permissions(path()) & QFileDevice::WriteOwner);
}

TEST_F(SettingsFile, ValuesThatWouldEndTheNextReadingAreNeverWritten)
{
    // A line break in a value, or a value left empty, would stop the next start's reading
    // there and lose everything after it.
    writeLines(goodLines());
    // Loading first gives good values for every line, so only the three values below differ from
    // them.
    LoadSettings(settings, folder.path());
    settings.playerName = QStringLiteral("Ann\nBob");
    settings.wtCity = QString();
    settings.wtNick = QStringLiteral("\r\n");
    // The saved file drops the break from the name and replaces the empty city and the breaks-only
    // nick with their defaults.
    SaveSettings(settings, folder.path());
    EXPECT_EQ(fileBytes(path()).count("\r\n"), 16);
    Settings back;
    QStringList lines;
    // Splitting on "\n" leaves each line with its trailing "\r", which chopped(1) removes. mid
    // drops the empty seventeenth piece after the final break.
    for (const QByteArray& line : fileBytes(path()).split('\n').mid(0, 16))
        lines << fromAnsi(line.chopped(1).toStdString());
    EXPECT_TRUE(readSettingsLines(lines, back)) << "the whole file reads";
    EXPECT_EQ(back.playerName, QStringLiteral("AnnBob"));
    EXPECT_EQ(back.wtNick, QStringLiteral("Incognito"));
    EXPECT_EQ(back.wtCity, QStringLiteral("Moscow"));
    EXPECT_EQ(back.wtSex, QStringLiteral("W")) << "the file's value after the repaired ones is kept";
}

TEST_F(SettingsFile, AnEmptyTournamentAddressInTheDirectoryKeepsTheFilesOne)
{
    writeLines(goodLines());
    // Both values are empty, StatPath only after its control characters are dropped, so neither
    // replaces the file's addresses.
    EXPECT_TRUE(startWith(QStringLiteral("WTGamesPatt=#StatPath=\r\n#")));
    EXPECT_TRUE(settings.wtOpen);
    EXPECT_EQ(settings.wtServerPlain, "http://wt.example/");
    EXPECT_EQ(settings.statServerPlain, "http://stat.example/");
    // A save after such a start must still write addresses the next load accepts.
    SaveSettings(settings, folder.path());
    Settings next;
    EXPECT_TRUE(LoadSettings(next, folder.path()));
    EXPECT_EQ(next.statServerPlain, "http://stat.example/") << "the saved file reads to its end";
}

TEST_F(SettingsFile, DirectoryAddressesReplaceTheFilesOnes)
{
    const std::string wt = Hidden::HideString("http://wt2.example/", Hidden::PathKey);
    const std::string stat = Hidden::HideString("http://stat2.example/", Hidden::PathKey);
    // The club address is hidden with PasswordKey, unlike the other two, which use PathKey.
    const std::string club = Hidden::HideString("http://club2.example/", Hidden::PasswordKey);
    writeLines(goodLines());
    EXPECT_TRUE(startWith(QString::fromStdString("WTGamesPatt=" + wt + "#StatPath=" + stat + "#AccPath=" + club + "#")));
    EXPECT_TRUE(settings.wtOpen);
    EXPECT_EQ(settings.wtServerPlain, "http://wt2.example/");
    // wtServerPath keeps the hidden form the directory gave, while wtServerPlain holds its plain
    // text.
    EXPECT_EQ(settings.wtServerPath.toStdString(), wt);
    EXPECT_EQ(settings.statServerPlain, "http://stat2.example/");
    // The club path is kept in the hidden form.
    EXPECT_EQ(settings.clubServerPath.toStdString(), club);
}

TEST_F(SettingsFile, PauseAndPathTogetherPauseAndKeepTheFilesAddress)
{
    writeLines(goodLines());
    // wtOpen starts true so the test can show the pause turning it off.
    settings.wtOpen = true;
    EXPECT_TRUE(startWith(QString::fromStdString(
        "WTGamesPatt=" + Hidden::HideString("http://wt2.example/", Hidden::PathKey) + "#WTGamesPause#")));
    EXPECT_FALSE(settings.wtOpen);
    EXPECT_EQ(settings.wtServerPlain, "http://wt.example/");
}

TEST_F(SettingsFile, FailedDirectoryKeepsTheFileOpenAndGivesTheClubItsBuiltInAddress)
{
    writeLines(goodLines());
    // nullopt stands for a directory fetch that failed.
    EXPECT_TRUE(startWith(std::nullopt));
    EXPECT_TRUE(settings.wtOpen);
    EXPECT_EQ(settings.wtServerPlain, "http://wt.example/");
    EXPECT_EQ(settings.statServerPlain, "http://stat.example/");
    EXPECT_EQ(settings.clubServerPath.toStdString(), programConfig().clubAddress);
}

TEST_F(SettingsFile, DamagedFileSkipsTheDirectory)
{
    QStringList lines = goodLines();
    lines[9] = "1-01";
    writeLines(lines);
    EXPECT_FALSE(startWith(QStringLiteral("WTGamesPatt=x#")));
    EXPECT_FALSE(settings.wtOpen);
    // The directory is skipped, so the club path is never set.
    EXPECT_TRUE(settings.clubServerPath.isEmpty());
    EXPECT_EQ(settings.wtNick, "VeraV") << "values before the failing check stay";
    // The city comes after the failing line, so it keeps the default "Moscow".
    EXPECT_EQ(settings.wtCity, "Moscow");
}

// The settings file a new installation starts with (dist/Moxaline.ini, copied beside the program
// by the build and into each player's folder by the installed launcher): the file the game itself
// writes for the built-in addresses before any first start was reported or any like sent, and
// one it reads to the end, so the first start asks the service directory.
TEST(settingsLines, TheNewInstallationFileIsTheGamesOwnForAFreshStart)
{
    // Neither acknowledgement is made and both addresses are the built-in ones.
    Settings fresh;
    fresh.uniqueStartSent = false;
    fresh.liked = false;
    fresh.wtServerPath = QString::fromStdString(defaultProgramConfig().tournamentAddress);
    fresh.statServerPath = QString::fromStdString(defaultProgramConfig().statisticsAddress);
    // The expected bytes are built from settingsLines, with toAnsi applied and CRLF added to each
    // line.
    std::string expected;
    for (const QString& line : settingsLines(fresh))
        expected += toAnsi(line) + "\r\n";
    // MOXALINE_SOURCE_DIR is a build definition naming the source tree.
    QFile shipped(QStringLiteral(MOXALINE_SOURCE_DIR "/dist/Moxaline.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    // The shipped file must match byte for byte.
    EXPECT_EQ(bytes.toStdString(), expected);

    QStringList lines = fromAnsi(bytes.toStdString()).split(QStringLiteral("\r\n"));
    // Splitting on CRLF leaves an empty piece after the final line end; removing it leaves the
    // sixteen lines.
    lines.removeLast();
    Settings read;
    EXPECT_TRUE(readSettingsLines(lines, read));
    EXPECT_FALSE(read.uniqueStartSent);
    EXPECT_FALSE(read.liked);
    // The built-in tournament address reads back in plain form as a local address.
    EXPECT_EQ(read.wtServerPlain, "http://127.0.0.1:8610/wt");
}
