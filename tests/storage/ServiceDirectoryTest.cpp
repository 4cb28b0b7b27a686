// The service directory: reading entries out of its text, the markers, the news and links,
// and the fetch against a real server on 127.0.0.1.
#include "DirectoryServer.h"

#include <gtest/gtest.h>

using namespace ServiceDirectory;

TEST(DirectoryText, ValueRunsFromOneCharacterAfterTheKeyToTheNextHash)
{
    // A nullopt value means findDirectoryValue finds nothing for the key. When a case fails, its
    // text is printed so the case can be found.
    struct Case { const char* text; const char* key; std::optional<QString> value; };
    // The value starts one character past the key, whatever that character is, so
    // "xxStatPath:a+b/c#" yields "a+b/c". The first occurrence of the key wins. Line breaks and
    // other control characters are dropped from the value. Without any "#", the value ends at the
    // end of the line or of the text.
    const Case cases[] = {
        {"StatPath=abc#AccPath=def#", "StatPath", QStringLiteral("abc")},
        {"StatPath=abc#AccPath=def#", "AccPath", QStringLiteral("def")},
        {"xxStatPath:a+b/c#", "StatPath", QStringLiteral("a+b/c")},          // any separator, anywhere
        {"StatPath=first#StatPath=second#", "StatPath", QStringLiteral("first")},
        {"StatPath=#", "StatPath", std::nullopt},                          // an empty value names nothing
        {"StatPath=a\r\nb#", "StatPath", QStringLiteral("ab")},             // a "#" further on ends it; breaks dropped
        {"StatPath=\x01\ta\x7f#", "StatPath", QStringLiteral("a")},         // so are other control characters
        {"StatPath=\r\n#", "StatPath", std::nullopt},
        {"StatPath=abc", "StatPath", QStringLiteral("abc")},                // no "#": the end of the text
        {"StatPath=abc\r\nAccPath=d", "StatPath", QStringLiteral("abc")},   // no "#": the end of the line
        {"StatPath", "StatPath", std::nullopt},
        {"AccPath=def#", "StatPath", std::nullopt},
        {"", "StatPath", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findDirectoryValue(QString::fromUtf8(c.text), QString::fromUtf8(c.key)), c.value) << c.text;
}

TEST(DirectoryText, MarkersOfTheTournamentAndTheOtherKeys)
{
    // A nullopt text stands for a failed fetch; value is what directoryValueIn must return for
    // that text and key.
    struct Case { std::optional<QString> text; const char* key; QString value; };
    // WTGamesPatt falls back to "old" when the text failed, lacks the key or holds it empty. It
    // reads "pause" whenever WTGamesPause appears, even beside a WTGamesPatt value. Other keys
    // fall back to an empty string.
    const Case cases[] = {
        {std::nullopt, "WTGamesPatt", QStringLiteral("old")},
        {std::nullopt, "StatPath", QString()},
        {QStringLiteral("StatPath=s#"), "WTGamesPatt", QStringLiteral("old")},
        {QStringLiteral("WTGamesPatt=w#"), "WTGamesPatt", QStringLiteral("w")},
        {QStringLiteral("WTGamesPatt=w#WTGamesPause#"), "WTGamesPatt", QStringLiteral("pause")},
        {QStringLiteral("WTGamesPause#"), "WTGamesPatt", QStringLiteral("pause")},
        {QStringLiteral("WTGamesPause#StatPath=s#"), "StatPath", QStringLiteral("s")},
        {QStringLiteral("WTGamesPatt=w#"), "AccPath", QString()},
        {QStringLiteral("WTGamesPatt=#StatPath=#"), "WTGamesPatt", QStringLiteral("old")},  // empty: missing
        {QStringLiteral("WTGamesPatt=#StatPath=#"), "StatPath", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(directoryValueIn(c.text, QString::fromUtf8(c.key)), c.value) << c.text.value_or("(failed)").toStdString();
}

TEST(DirectoryText, NewsHasFiveHashEndedFields)
{
    // The key may sit anywhere in the text, here after "x#". The five fields after
    // "NewsMoxaline1.4=" are the show flag, headline, second line, link and number, each ended by
    // "#".
    const NewsRecord news =
        readNews(QStringLiteral("x#NewsMoxaline1.4=Y#Новая версия!#Now with 8x8#https://moxaline.example/#17#"));
    EXPECT_TRUE(news.show);
    EXPECT_EQ(news.headline, QStringLiteral("Новая версия!"));
    EXPECT_EQ(news.secondLine, QStringLiteral("Now with 8x8"));
    EXPECT_EQ(news.link, QStringLiteral("https://moxaline.example/"));
    EXPECT_EQ(news.number, 17);

    // Carriage returns, line feeds and U+2028 line separators are removed from every field, the
    // link included.
    const NewsRecord broken = readNews(QStringLiteral("NewsMoxaline1.4=Y#Line\r\none#two\u2028three#https://x.example/\n#1#"));
    EXPECT_EQ(broken.headline, QStringLiteral("Lineone")) << "a painted line carries no break";
    EXPECT_EQ(broken.secondLine, QStringLiteral("twothree"));
    EXPECT_EQ(broken.link, QStringLiteral("https://x.example/"));

    // "N" turns the news off, and "x7" is not a whole number, so the number reads 0.
    const NewsRecord off = readNews(QStringLiteral("NewsMoxaline1.4=N#a#b#c#x7#"));
    EXPECT_FALSE(off.show);
    EXPECT_EQ(off.number, 0) << "not a whole number";
    // Without the news key, every field keeps its empty default.
    const NewsRecord missing = readNews(QStringLiteral("StatPath=s#"));
    EXPECT_FALSE(missing.show);
    EXPECT_TRUE(missing.headline.isEmpty() && missing.link.isEmpty());
}

TEST(DirectoryFetch, NewsAndLinksComeFromTheServerAsUtf8)
{
    // The DirectoryServer answers with the given text. The fetch goes to the configured directory
    // address, which this test expects to reach that server.
    DirectoryServer server;
    server.serve("Google_Play_Link_Moxaline=https://play.example/moxaline#"
                 "DownLoad_Link_Moxaline=https://moxaline.example/Moxaline.apk#"
                 "NewsMoxaline1.4=Y#Привет!#second#https://moxaline.example/news#3#");
    // The Cyrillic headline matches only if the body is decoded as UTF-8.
    const DirectoryNewsAndLinks read = readNewsAndLinks(fetchDirectoryText(programConfig().directoryAddress));
    EXPECT_EQ(read.storeLink, QStringLiteral("https://play.example/moxaline"));
    EXPECT_EQ(read.downloadLink, QStringLiteral("https://moxaline.example/Moxaline.apk"));
    EXPECT_TRUE(read.news.show);
    EXPECT_EQ(read.news.headline, QStringLiteral("Привет!"));
}

TEST(DirectoryFetch, AFailedFetchGivesNoLinksAndTheMarkers)
{
    DirectoryServer server;
    // A 500 status makes fetchDirectoryText return nullopt rather than the body "gone".
    server.serve("gone", 500);
    const std::optional<QString> text = fetchDirectoryText(programConfig().directoryAddress);
    EXPECT_FALSE(text.has_value());
    const DirectoryNewsAndLinks read = readNewsAndLinks(text);
    EXPECT_TRUE(read.storeLink.isEmpty() && read.downloadLink.isEmpty());
    EXPECT_FALSE(read.news.show);
    // The failed result still yields the marker fallbacks: "old" for the tournament and an empty
    // statistics path.
    EXPECT_EQ(directoryValueIn(text, QStringLiteral("WTGamesPatt")), QStringLiteral("old"));
    EXPECT_EQ(directoryValueIn(text, QStringLiteral("StatPath")), QString());
}

TEST(DirectoryFetch, RefusedConnectionFails)
{
    // The server is destroyed when the inner scope ends, so its port is remembered but nothing
    // listens there any more.
    int port = 0;
    {
        DirectoryServer gone;
        port = gone.port();
    }
    // The address goes through Hidden::HideString with PathKey, the form in which
    // fetchDirectoryText is called here.
    EXPECT_FALSE(fetchDirectoryText(Hidden::HideString("http://127.0.0.1:" + std::to_string(port) + "/directory.txt",
                                                       Hidden::PathKey))
                     .has_value());
}
