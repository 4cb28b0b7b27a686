// The service directory: reading entries out of its text, the markers, the news and links,
// and the fetch against a real server on 127.0.0.1.
#include "DirectoryServer.h"

#include <gtest/gtest.h>

using namespace ServiceDirectory;

TEST(DirectoryText, ValueRunsFromOneCharacterAfterTheKeyToTheNextHash)
{
    struct Case { const char* text; const char* key; std::optional<QString> value; };
    const Case cases[] = {
        {"StatPath=abc#AccPath=def#", "StatPath", QStringLiteral("abc")},
        {"StatPath=abc#AccPath=def#", "AccPath", QStringLiteral("def")},
        {"xxStatPath:a+b/c#", "StatPath", QStringLiteral("a+b/c")},          // any separator, anywhere
        {"StatPath=first#StatPath=second#", "StatPath", QStringLiteral("first")},
        {"StatPath=#", "StatPath", QString()},
        {"StatPath=a\r\nb#", "StatPath", QStringLiteral("a\r\nb")},         // a "#" further on ends it
        {"StatPath=abc", "StatPath", QStringLiteral("abc")},                // no "#": the end of the text
        {"StatPath=abc\r\nAccPath=d", "StatPath", QStringLiteral("abc")},   // no "#": the end of the line
        {"StatPath", "StatPath", QString()},
        {"AccPath=def#", "StatPath", std::nullopt},
        {"", "StatPath", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDirectoryValue(QString::fromUtf8(c.text), QString::fromUtf8(c.key)), c.value) << c.text;
}

TEST(DirectoryText, MarkersOfTheTournamentAndTheOtherKeys)
{
    struct Case { std::optional<QString> text; const char* key; QString value; };
    const Case cases[] = {
        {std::nullopt, "WTGamesPatt", QStringLiteral("old")},
        {std::nullopt, "StatPath", QString()},
        {QStringLiteral("StatPath=s#"), "WTGamesPatt", QStringLiteral("old")},
        {QStringLiteral("WTGamesPatt=w#"), "WTGamesPatt", QStringLiteral("w")},
        {QStringLiteral("WTGamesPatt=w#WTGamesPause#"), "WTGamesPatt", QStringLiteral("pause")},
        {QStringLiteral("WTGamesPause#"), "WTGamesPatt", QStringLiteral("pause")},
        {QStringLiteral("WTGamesPause#StatPath=s#"), "StatPath", QStringLiteral("s")},
        {QStringLiteral("WTGamesPatt=w#"), "AccPath", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectoryValueIn(c.text, QString::fromUtf8(c.key)), c.value) << c.text.value_or("(failed)").toStdString();
}

TEST(DirectoryText, NewsHasFiveHashEndedFields)
{
    const TNewsRecord news =
        ReadNews(QStringLiteral("x#NewsMoxaline1.4=Y#Новая версия!#Now with 8x8#https://moxaline.example/#17#"));
    EXPECT_TRUE(news.Show);
    EXPECT_EQ(news.Headline, QStringLiteral("Новая версия!"));
    EXPECT_EQ(news.SecondLine, QStringLiteral("Now with 8x8"));
    EXPECT_EQ(news.Link, QStringLiteral("https://moxaline.example/"));
    EXPECT_EQ(news.Number, 17);

    const TNewsRecord off = ReadNews(QStringLiteral("NewsMoxaline1.4=N#a#b#c#x7#"));
    EXPECT_FALSE(off.Show);
    EXPECT_EQ(off.Number, 0) << "not a whole number";
    const TNewsRecord missing = ReadNews(QStringLiteral("StatPath=s#"));
    EXPECT_FALSE(missing.Show);
    EXPECT_TRUE(missing.Headline.isEmpty() && missing.Link.isEmpty());
}

TEST(DirectoryFetch, NewsAndLinksComeFromTheServerAsUtf8)
{
    DirectoryServer server;
    server.Serve("Google_Play_Link_Moxaline=https://play.example/moxaline#"
                 "DownLoad_Link_Moxaline=https://moxaline.example/Moxaline.apk#"
                 "NewsMoxaline1.4=Y#Привет!#second#https://moxaline.example/news#3#");
    ReadNewsAndLinks();
    EXPECT_EQ(StoreLink, QStringLiteral("https://play.example/moxaline"));
    EXPECT_EQ(DownloadLink, QStringLiteral("https://moxaline.example/Moxaline.apk"));
    EXPECT_TRUE(NewsRecord.Show);
    EXPECT_EQ(NewsRecord.Headline, QStringLiteral("Привет!"));
}

TEST(DirectoryFetch, FailedFetchClearsTheLinksAndIsNotAskedAgainThisRun)
{
    DirectoryServer server;
    server.Serve("Google_Play_Link_Moxaline=https://play.example/moxaline#");
    ReadNewsAndLinks();
    ASSERT_FALSE(StoreLink.isEmpty());
    server.Serve("gone", 500);
    ReadNewsAndLinks();
    EXPECT_TRUE(StoreLink.isEmpty());
    const int asked = server.requests;
    server.Serve("Google_Play_Link_Moxaline=https://play.example/moxaline#WTGamesPatt=w#");
    EXPECT_EQ(DirectoryValue(QStringLiteral("WTGamesPatt")), QStringLiteral("old"));
    EXPECT_EQ(DirectoryValue(QStringLiteral("StatPath")), QString());
    ReadNewsAndLinks();
    EXPECT_TRUE(StoreLink.isEmpty());
    EXPECT_EQ(server.requests, asked) << "a failure of this run is taken at once";
}

TEST(DirectoryFetch, RefusedConnectionFails)
{
    int port = 0;
    {
        DirectoryServer gone;
        port = gone.Port();
    }
    DirectoryServer::UseAddress("http://127.0.0.1:" + std::to_string(port) + "/directory.txt");
    EXPECT_FALSE(FetchServiceDirectory().has_value());
    UseProgramConfig(DefaultProgramConfig());
    ResetDirectoryFailure();
}
