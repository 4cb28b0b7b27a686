// Moxaline.ini: the checks of each line, the flags line, the file on disk and the service
// addresses the directory hands to a fully read file.
#include "DirectoryServer.h"
#include "StorageTestHelpers.h"

#include "app/Settings.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace {

const QString TournamentHidden = QString::fromStdString(UGames::HideString("http://wt.example/", UGames::PathKey));
const QString StatHidden = QString::fromStdString(UGames::HideString("http://stat.example/", UGames::PathKey));

QStringList GoodLines()
{
    return {"<# Any>", QStringLiteral("0RLл5"), "<# Name>", "Vera", "<# Server: Path>", TournamentHidden,
            "<# Server: Nick>", "VeraV", "<# Server: Country>", "2-017", "<# Server: City>", "Omsk",
            "<# Server: Sex>", "W", "<# Server: Stat>", StatHidden};
}

} // namespace

TEST(SettingsLines, EachLineIsCheckedInTurn)
{
    struct Case {
        const char* what;
        int line;            // 1-based line to replace, 0 for none
        QString value;
        bool complete;
        std::function<void(const TSettingsValues&)> expect;
    };
    const TSettingsValues start;
    const Case cases[] = {
        {"a good file", 0, {}, true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.BoardSize, 5);
             EXPECT_EQ(v.PlayerName, "Vera");
             EXPECT_EQ(v.WTServerPlain, "http://wt.example/");
             EXPECT_EQ(v.WTCountry, "2-017");
             EXPECT_EQ(v.WTSex, "W");
             EXPECT_EQ(v.StatServerPlain, "http://stat.example/");
         }},
        {"1RL#6: Russian, size 6, first start and like recorded", 2, "1RL#6", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.LanguageIndex, 1);
             EXPECT_TRUE(v.UniqueStartSent);
             EXPECT_TRUE(v.Liked);
             EXPECT_EQ(v.BoardSize, 6);
         }},
        {"0##л4: nothing acknowledged", 2, QStringLiteral("0##л4"), true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.LanguageIndex, 0);
             EXPECT_FALSE(v.UniqueStartSent);
             EXPECT_FALSE(v.Liked);
             EXPECT_EQ(v.BoardSize, 4);
         }},
        {"unknown flags fall back", 2, "2rlx9", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.LanguageIndex, 0);
             EXPECT_FALSE(v.UniqueStartSent);
             EXPECT_EQ(v.BoardSize, 4);
         }},
        {"short flags line stops at once", 2, "1RL#", false, [start](const TSettingsValues& v) {
             EXPECT_EQ(v.LanguageIndex, 0);
             EXPECT_EQ(v.PlayerName, start.PlayerName);
         }},
        {"empty name stops, flags kept", 4, "", false, [start](const TSettingsValues& v) {
             EXPECT_EQ(v.BoardSize, 5);
             EXPECT_EQ(v.PlayerName, start.PlayerName);
             EXPECT_EQ(v.WTNick, start.WTNick);
         }},
        {"long nick is cut to 12", 8, "ABCDEFGHIJKLMNOP", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.WTNick, "ABCDEFGHIJKL");
         }},
        {"3-036 refused, loading goes on", 10, "3-036", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.WTCountry, "1-001");
             EXPECT_EQ(v.WTCity, "Omsk");
         }},
        {"7-001 refused, loading goes on", 10, "7-001", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.WTCountry, "1-001");
             EXPECT_EQ(v.WTCity, "Omsk");
         }},
        {"3-035 is the last of continent 3", 10, "3-035", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.WTCountry, "3-035");
         }},
        {"a country of six characters stops", 10, "1-0011", false, [start](const TSettingsValues& v) {
             EXPECT_EQ(v.WTNick, "VeraV");
             EXPECT_EQ(v.WTCity, start.WTCity);
         }},
        {"long city is cut to 10", 12, "Petropavlovsk", true, [](const TSettingsValues& v) {
             EXPECT_EQ(v.WTCity, "Petropavlo");
         }},
        {"X gives M", 14, "X", true, [](const TSettingsValues& v) { EXPECT_EQ(v.WTSex, "M"); }},
        {"Woman gives W", 14, "Woman", true, [](const TSettingsValues& v) { EXPECT_EQ(v.WTSex, "W"); }},
        {"empty statistics address stops last", 16, "", false, [start](const TSettingsValues& v) {
             EXPECT_EQ(v.WTSex, "W");
             EXPECT_EQ(v.StatServerPath, start.StatServerPath);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = GoodLines();
        if (c.line > 0)
            lines[c.line - 1] = c.value;
        TSettingsValues values;
        EXPECT_EQ(ReadSettingsLines(lines, values), c.complete);
        c.expect(values);
    }
}

TEST(SettingsLines, FifteenLinesAreIgnoredEntirely)
{
    TSettingsValues values;
    EXPECT_FALSE(ReadSettingsLines(GoodLines().mid(0, 15), values));
    EXPECT_EQ(values.BoardSize, 4);
    EXPECT_EQ(values.PlayerName, "Incognito");
}

TEST(SettingsLines, FlagsLineFollowsTheTemplate)
{
    TSettingsValues v;
    EXPECT_EQ(FlagsLine(v), QStringLiteral("0RLл4"));
    v.LanguageIndex = 1;
    v.UniqueStartSent = false;
    v.Liked = false;
    v.BoardSize = 8;
    EXPECT_EQ(FlagsLine(v), QStringLiteral("1##л8"));
    TSettingsValues back;
    QStringList lines = SettingsLines(v);
    lines[3] = "x", lines[5] = TournamentHidden, lines[15] = StatHidden;
    ASSERT_TRUE(ReadSettingsLines(lines, back));
    EXPECT_EQ(FlagsLine(back), FlagsLine(v));
}

// The settings of the run and the file in a scratch program folder.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Texts::LanguageIndex = 0;
        Unit1::BoardSize = 4;
        Settings::WTServerPlain.clear();
        Settings::StatServerPlain.clear();
        Settings::ClubServerPath.clear();
        Settings::WTOpen = false;
    }
    QString Path() const { return folder.Path() + "Moxaline.ini"; }
    void WriteLines(const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += QByteArray::fromStdString(ToAnsi(line)) + "\r\n";
        WriteBytes(Path(), bytes);
    }
    ScratchFolder folder;
};

TEST_F(SettingsFile, WithoutAFileTheFirstSaveWritesRAndL)
{
    LoadSettings(folder.Path());
    EXPECT_FALSE(Settings::WTOpen);
    EXPECT_TRUE(Settings::WTServerPlain.isEmpty());
    SaveSettings(folder.Path());
    const QByteArray bytes = FileBytes(Path());
    EXPECT_EQ(bytes.count("\r\n"), 16);
    EXPECT_TRUE(bytes.startsWith(QByteArray("<# Any>\r\n0RL\xEB" "4\r\n<# Name>\r\nIncognito\r\n")));
    EXPECT_TRUE(bytes.endsWith(("\r\n" + ProgramConfig().StatisticsAddress + "\r\n").c_str()));
}

TEST_F(SettingsFile, SavedSettingsLoadAgain)
{
    Texts::LanguageIndex = 1;
    Unit1::BoardSize = 7;
    Settings::PlayerName = QStringLiteral("Мария");
    Settings::WTServerPath = TournamentHidden;
    Settings::StatServerPath = StatHidden;
    SaveSettings(folder.Path());
    Texts::LanguageIndex = 0;
    Unit1::BoardSize = 4;
    Settings::PlayerName.clear();
    DirectoryServer server;
    server.Serve("nothing here");
    LoadSettings(folder.Path());
    EXPECT_EQ(Texts::LanguageIndex, 1);
    EXPECT_EQ(Unit1::BoardSize, 7);
    EXPECT_EQ(Settings::PlayerName, QStringLiteral("Мария"));
    EXPECT_EQ(Settings::WTServerPlain, "http://wt.example/");
    EXPECT_TRUE(Settings::WTOpen) << "the directory names no address: the file's stays, open";
    EXPECT_EQ(Settings::ClubServerPath.toStdString(), ProgramConfig().ClubAddress);
}

TEST_F(SettingsFile, InterruptedSaveLeavesTheOldFileWhole)
{
    WriteLines(GoodLines());
    const QByteArray before = FileBytes(Path());
    Settings::PlayerName = QStringLiteral("Someone with a much longer name");
    {
        WriteCutOff cut(40);
        SaveSettings(folder.Path());
    }
    EXPECT_EQ(FileBytes(Path()), before);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"Moxaline.ini"});
}

TEST_F(SettingsFile, DirectoryAddressesReplaceTheFilesOnes)
{
    const std::string wt = UGames::HideString("http://wt2.example/", UGames::PathKey);
    const std::string stat = UGames::HideString("http://stat2.example/", UGames::PathKey);
    const std::string club = UGames::HideString("http://club2.example/", UGames::PasswordKey);
    DirectoryServer server;
    server.Serve("WTGamesPatt=" + wt + "#StatPath=" + stat + "#AccPath=" + club + "#");
    WriteLines(GoodLines());
    LoadSettings(folder.Path());
    EXPECT_TRUE(Settings::WTOpen);
    EXPECT_EQ(Settings::WTServerPlain, "http://wt2.example/");
    EXPECT_EQ(Settings::WTServerPath.toStdString(), wt);
    EXPECT_EQ(Settings::StatServerPlain, "http://stat2.example/");
    EXPECT_EQ(Settings::ClubServerPath.toStdString(), club);
    EXPECT_EQ(server.requests, 3);
}

TEST_F(SettingsFile, PauseAndPathTogetherPauseAndKeepTheFilesAddress)
{
    DirectoryServer server;
    server.Serve("WTGamesPatt=" + UGames::HideString("http://wt2.example/", UGames::PathKey) + "#WTGamesPause#");
    WriteLines(GoodLines());
    Settings::WTOpen = true;
    LoadSettings(folder.Path());
    EXPECT_FALSE(Settings::WTOpen);
    EXPECT_EQ(Settings::WTServerPlain, "http://wt.example/");
}

TEST_F(SettingsFile, FailedDirectoryKeepsTheFileOpenAndGivesTheClubItsBuiltInAddress)
{
    DirectoryServer server;
    server.Serve("", 404);
    WriteLines(GoodLines());
    LoadSettings(folder.Path());
    EXPECT_TRUE(Settings::WTOpen);
    EXPECT_EQ(Settings::WTServerPlain, "http://wt.example/");
    EXPECT_EQ(Settings::StatServerPlain, "http://stat.example/");
    EXPECT_EQ(Settings::ClubServerPath.toStdString(), ProgramConfig().ClubAddress);
    EXPECT_EQ(server.requests, 1) << "the two later lookups take the failure at once";
}

TEST_F(SettingsFile, DamagedFileSkipsTheDirectory)
{
    DirectoryServer server;
    server.Serve("WTGamesPatt=x#");
    QStringList lines = GoodLines();
    lines[9] = "1-01";
    WriteLines(lines);
    LoadSettings(folder.Path());
    EXPECT_EQ(server.requests, 0);
    EXPECT_FALSE(Settings::WTOpen);
    EXPECT_TRUE(Settings::ClubServerPath.isEmpty());
    EXPECT_EQ(Settings::WTNick, "VeraV") << "values before the failing check stay";
    EXPECT_EQ(Settings::WTCity, "Moscow");
}
