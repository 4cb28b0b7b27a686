// The request frame and the tournament and statistics calls: the exact bytes each call puts
// on the wire (read by a raw listener), how answers are decoded and read, and the flows
// against the real moxaline-service, running and stopped.
#include "RecordingListener.h"
#include "ServiceProcess.h"

#include "wire/Cp1251.h"
#include "online/StatisticsCalls.h"
#include "online/TournamentCalls.h"
#include "platform/Http.h"
#include "service/FormBody.h"

#include <gtest/gtest.h>

#include <functional>

using namespace MoxOnline;

namespace {

// The tests expect this exact text back as the User-Agent of every request.
const QString ClientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");

// Cyrillic is written in the source as UTF-8, but callers pass windows-1251 bytes, so expected
// values and inputs go through this; value() makes a failed conversion stop the test instead of
// yielding a silent empty string.
std::string ansi(std::string_view utf8)
{
    return Utf8ToCp1251(utf8).value();
}

QString address(const std::string& url)
{
    return QString::fromStdString(url);
}

// http is declared before frame because frame is built from *http. Each test gets a fresh
// listener, so requests() counts only that test's calls.
class FrameTest : public ::testing::Test {
protected:
    std::unique_ptr<HttpClient> http = makeServiceClient();
    RequestFrame frame{*http, ClientTag};
    RecordingListener listener;
};

} // namespace

TEST_F(FrameTest, EveryCallPutsItsExactBodyOnTheWire)
{
    const QString wt = address(listener.url("/wt"));
    const QString stat = address(listener.url("/stat"));
    TopTen rows;
    StatisticsTotals totals;
    // The first entry has no ticket or moves and the test expects gid=89; the second carries both,
    // and the test expects gid=72 followed by ticket and moves fields.
    const ResultEntry entry{ansi("Вася"), "Moscow", "1-001", 950, "W", 5};
    const ResultEntry played{"Vasya", "Moscow", "1-001", 1972, "M", 4, "27ba16d03c680e74cd35b8bc",
                             "HGFBCGFEIJFGKJFGKJNOPLKGHLKJ"};
    // Each case pairs one call with the body it must send. Non-ASCII values are expected
    // percent-escaped as their windows-1251 bytes, as in the nick and SendLike cases.
    const struct {
        const char* call;
        std::function<void()> run;
        std::string body;
    } cases[] = {
        {"ReadTopTen 5x5 Windows", [&] { ReadTopTen(frame, wt, 5, TablePlatform::Windows, rows); }, "gid=89"},
        {"ReadTopTen 4x4 Android", [&] { ReadTopTen(frame, wt, 4, TablePlatform::Android, rows); }, "gid=172"},
        {"ReadGamesCount 6x6 Android", [&] { ReadGamesCount(frame, wt, 6, TablePlatform::Android); }, "rgid=190"},
        {"WriteResult", [&] { WriteResult(frame, wt, entry); },
         "gid=89&nick=%C2%E0%F1%FF&city=Moscow&country=1-001&score=950&R7=W&R8=1.5&R9=5&R10=%23*"},
        {"WriteResult of a game dealt from a ticket", [&] { WriteResult(frame, wt, played); },
         "gid=72&nick=Vasya&city=Moscow&country=1-001&score=1972&R7=M&R8=1.5&R9=4&R10=%23*"
         "&ticket=27ba16d03c680e74cd35b8bc&moves=HGFBCGFEIJFGKJFGKJNOPLKGHLKJ"},
        {"GiveTicket 8x8", [&] { GiveTicket(frame, wt, 8); }, "deal=8"},
        {"ReadStat", [&] { ReadStat(frame, stat, totals); }, "gid=72"},
        {"SendStarts first", [&] { SendStarts(frame, stat, true); }, "gid=72&stat1=1&stat2=1"},
        {"SendStarts again", [&] { SendStarts(frame, stat, false); }, "gid=72&stat1=1&stat2=0"},
        {"SendLike", [&] { SendLike(frame, stat, ansi("Аня")); }, "gid=72&stat3=1&stat4=%C0%ED%FF"},
        {"SendGameStart", [&] { SendGameStart(frame, stat); },
         "gid=72&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"},
        {"a field list of one field", [&] { frame.postFieldList(wt, {{"gid", "72"}}); }, "gid=72"},
        {"a field list of two fields", [&] { frame.postFieldList(wt, {{"a", "1"}, {"b", ansi("Я")}}); },
         "a=1&&b=%D0%AF"},
    };
    // Since the listener stores a request before answering it and the calls wait for their answer,
    // lastRequest() after run() is that case's own request.
    for (const auto& c : cases) {
        c.run();
        const RecordedRequest request = listener.lastRequest();
        EXPECT_EQ(request.body, c.body) << c.call;
        // The method is the head's text up to the first space.
        EXPECT_EQ(request.head.substr(0, request.head.find(' ')), "POST") << c.call;
        EXPECT_EQ(request.header("User-Agent"), ClientTag.toStdString()) << c.call;
        EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded") << c.call;
        EXPECT_EQ(request.header("Accept"), "text/html, */*") << c.call;
    }
    // One record per case shows that each call sent exactly one request.
    EXPECT_EQ(listener.requests().size(), std::size(cases));
}

// Read back by the service's own form parser, the body must hold exactly gid, stat3 and stat4, so
// the & and = inside the value have to be escaped rather than splitting it into extra fields.
TEST_F(FrameTest, APreparedValueHoldingAmpersandOrEqualsArrivesAsOneField)
{
    SendLike(frame, address(listener.url("/stat")), "a&b=c");
    const auto fields = MoxService::parseFormBody(listener.lastRequest().body);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->size(), 3u);
    EXPECT_EQ(fields->at("stat4"), "a&b=c");
}

TEST_F(FrameTest, TheTableReadsSetTheReadTimeOutAndItStays)
{
    // makeServiceClient starts with the first-read and connect timeouts.
    EXPECT_EQ(http->readTimeoutMs, ServiceFirstReadTimeoutMs);
    EXPECT_EQ(http->connectTimeoutMs, ServiceConnectTimeoutMs);
    TopTen rows;
    // Setting an unrelated value first shows that the table read sets TableReadTimeoutMs itself;
    // WriteResult then leaves it as it is, and ReadStat sets it again after a second reset.
    http->readTimeoutMs = 9000;
    ReadTopTen(frame, address(listener.url()), 4, TablePlatform::Windows, rows);
    EXPECT_EQ(http->readTimeoutMs, TableReadTimeoutMs);
    WriteResult(frame, address(listener.url()), ResultEntry{"Anna", "Omsk", "1-001", 900, "W", 4});
    EXPECT_EQ(http->readTimeoutMs, TableReadTimeoutMs);
    http->readTimeoutMs = 9000;
    StatisticsTotals totals;
    ReadStat(frame, address(listener.url("/stat")), totals);
    EXPECT_EQ(http->readTimeoutMs, TableReadTimeoutMs);
}

TEST_F(FrameTest, AnAddressOtherThanHttpIsNeverAsked)
{
    // A non-http scheme, an empty string and an address with no scheme each return nullopt, and
    // the empty listener shows nothing was sent.
    for (const char* bad : {"file:///etc/passwd", "ftp://127.0.0.1/wt", "", "127.0.0.1:8610/wt"})
        EXPECT_EQ(frame.postFieldList(QString::fromLatin1(bad), {{"gid", "72"}}), std::nullopt) << bad;
    EXPECT_TRUE(listener.requests().empty());
}

TEST_F(FrameTest, AnErrorStatusFailsTheCall)
{
    // The body looks like a valid answer, so only the 500 status can make both calls fail.
    listener.answerWith("$12*", "text/plain", 500);
    EXPECT_EQ(ReadGamesCount(frame, address(listener.url()), 4, TablePlatform::Windows), std::nullopt);
    TopTen rows;
    EXPECT_FALSE(ReadTopTen(frame, address(listener.url()), 4, TablePlatform::Windows, rows));
}

TEST(AnswerText, DecodesByTheDeclaredCharsetOnlyWhenAsked)
{
    // The same text in two encodings: the cases expect a declared UTF-8 charset, quoted or not and
    // in either case, to be converted to the windows-1251 form.
    const QByteArray utf8 = QByteArray("$12 \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F*");
    const std::string cp1251 = "$12 \xC2\xE0\xF1\xFF*";
    const struct {
        QByteArray body;
        const char* contentType;
        AnswerDecoding decoding;
        std::string text;
    } cases[] = {
        {utf8, "text/plain; charset=utf-8", AnswerDecoding::DeclaredCharset, cp1251},
        {utf8, "text/plain; charset=\"UTF-8\"", AnswerDecoding::DeclaredCharset, cp1251},
        {utf8, "text/plain; charset=utf-8", AnswerDecoding::Ansi, utf8.toStdString()},
        {QByteArray::fromStdString(cp1251), "text/plain; charset=windows-1251", AnswerDecoding::DeclaredCharset, cp1251},
        {QByteArray::fromStdString(cp1251), "text/plain", AnswerDecoding::DeclaredCharset, cp1251},
        {QByteArray::fromStdString(cp1251), "text/plain; charset=no-such-charset", AnswerDecoding::DeclaredCharset, cp1251},
        {QByteArray("$\xE4\xB8\xAD*"), "text/plain; charset=utf-8", AnswerDecoding::DeclaredCharset, "$?*"},
    };
    // With Ansi the bytes pass through whatever the header says; with no charset or an unknown one
    // the windows-1251 bytes are kept as they are; the last case expects a character that
    // windows-1251 cannot hold to come out as '?'.
    for (const auto& c : cases)
        EXPECT_EQ(answerText(c.body, QString::fromLatin1(c.contentType), c.decoding), c.text) << c.contentType;
}

TEST(TopTenAnswer, FillsRowsInOrderAndStopsAtABadNumber)
{
    // Rows from emptyTopTen(5) already carry gid 89 and reserved "#*", which rows[2] keeps because
    // the answer has only two records.
    TopTen rows = emptyTopTen(5);
    ASSERT_TRUE(readTopTenAnswer("$1 89 1150 Anna 1-001 Omsk W 1.5 5 #*$2 89 900 Petya 2-010 Tomsk M 1.5 5 #*", rows));
    EXPECT_EQ(rows[0].place, 1);
    EXPECT_EQ(rows[0].score, 1150);
    EXPECT_EQ(rows[0].nick, "Anna");
    EXPECT_EQ(rows[0].country, "1-001");
    EXPECT_EQ(rows[0].city, "Omsk");
    EXPECT_EQ(rows[0].sex, "W");
    EXPECT_EQ(rows[0].boardSize, "5");
    EXPECT_EQ(rows[0].reserved, "#");
    EXPECT_EQ(rows[1].nick, "Petya");
    EXPECT_TRUE(rows[2].isEmpty());
    EXPECT_EQ(rows[2].gid, 89);
    EXPECT_EQ(rows[2].reserved, "#*");

    TopTen broken = emptyTopTen(4);
    // The second record has x where the score belongs, so the read fails; the first row is kept
    // and the second stays empty.
    EXPECT_FALSE(readTopTenAnswer("$1 72 900 Anna 1-001 Omsk W 1.5 4 #*$2 72 x Bob*", broken));
    EXPECT_EQ(broken[0].nick, "Anna"); // read before the failure
    EXPECT_TRUE(broken[1].isEmpty());

    TopTen none = emptyTopTen(4);
    // A bare "*" is a valid answer with no records.
    EXPECT_TRUE(readTopTenAnswer("*", none));
    EXPECT_TRUE(none[0].isEmpty());
}

TEST(ReceivedTexts, LoseTheirControlCharacters)
{
    TopTen rows = emptyTopTen(4);
    // CR, LF, tab, 0x01 and 0x7F inside names and cities are dropped, not replaced.
    ASSERT_TRUE(readTopTenAnswer("$1 72 900 An\r\nna 1-001 Om\tsk W 1.5 4 #*", rows));
    EXPECT_EQ(rows[0].nick, "Anna");
    EXPECT_EQ(rows[0].city, "Omsk");
    StatisticsTotals totals;
    ASSERT_TRUE(readStatisticsAnswer("$1 1 1 Bo\x01\x7F" "b\n 4*", totals));
    EXPECT_EQ(totals.lastLikeNick, "Bob");
}

TEST(StatisticsAnswer, ReadsTheTotalsOfTheFirstRecord)
{
    StatisticsTotals totals;
    // Fields in order are starts, unique starts, likes, last like nick and then the game counters;
    // counters the answer leaves out read as 0.
    ASSERT_TRUE(readStatisticsAnswer("$120 35 7 Anna 410*", totals));
    EXPECT_EQ(totals.starts, 120);
    EXPECT_EQ(totals.uniqueStarts, 35);
    EXPECT_EQ(totals.likes, 7);
    EXPECT_EQ(totals.lastLikeNick, "Anna");
    EXPECT_EQ(totals.gameCounters[0], 410);
    EXPECT_EQ(totals.gameCounters[1], 0);

    StatisticsTotals full;
    // The double space gives an empty nick; the twelve numbers 5 to 16 fill gameCounters[0] to
    // [11], and "#" after the 0 becomes reservedText.
    ASSERT_TRUE(readStatisticsAnswer("$1 2 3  5 6 7 8 9 10 11 12 13 14 15 16 0 #*", full));
    EXPECT_EQ(full.lastLikeNick, ""); // before the first like
    EXPECT_EQ(full.gameCounters[11], 16);
    EXPECT_EQ(full.reservedText, "#");

    StatisticsTotals broken;
    // As with the top ten, fields read before the bad one stay set.
    EXPECT_FALSE(readStatisticsAnswer("$120 x 7*", broken));
    EXPECT_EQ(broken.starts, 120);
}

TEST(StatisticsAcknowledgement, NeedsOkAtTheSecondAndThirdCharacter)
{
    RecordingListener listener;
    auto http = makeServiceClient();
    RequestFrame frame(*http, ClientTag);
    const QString stat = address(listener.url("/stat"));
    // Only "$ ok#" is accepted: ok right after "$ " counts, while ok straight after "$", a missing
    // "$", or other text in that place fails.
    for (const auto& [answer, acknowledged] : {std::pair{"$ ok#", true}, {"$ok#", false}, {"no*", false}, {"$ no#", false}}) {
        listener.answerWith(answer);
        EXPECT_EQ(SendStarts(frame, stat, false), acknowledged) << answer;
    }
}

// ----- Against the real service -----

namespace {

// The fresh TempFolder gives every test an empty service; folder is declared before service
// because service is built from its path, and SetUp starts the process before each test body.
class ServiceFlowTest : public ::testing::Test {
protected:
    void SetUp() override { service.start(); }
    QString wt() const { return address(service.baseUrl() + "/wt"); }
    QString stat() const { return address(service.baseUrl() + "/stat"); }

    TempFolder folder;
    ServiceProcess service{folder.path()};
    std::unique_ptr<HttpClient> http = makeServiceClient();
    RequestFrame frame{*http, ClientTag};
};

} // namespace

TEST_F(ServiceFlowTest, ResultsEnterTheTableAndItsCount)
{
    // The return is the place taken: Anna at 1100 is first, Вася at 1200 then goes above her, and
    // Bob at 900 lands third.
    EXPECT_EQ(WriteResult(frame, wt(), {"Anna", "Omsk", "1-001", 1100, "W", 5}), 1);
    EXPECT_EQ(WriteResult(frame, wt(), {ansi("Вася"), ansi("Тула"), "1-001", 1200, "M", 5}), 1);
    EXPECT_EQ(WriteResult(frame, wt(), {"Bob", "Leeds", "1-048", 900, "M", 5}), 3);
    TopTen rows;
    ASSERT_TRUE(ReadTopTen(frame, wt(), 5, TablePlatform::Windows, rows));
    EXPECT_EQ(rows[0].nick, ansi("Вася"));
    EXPECT_EQ(rows[0].city, ansi("Тула"));
    EXPECT_EQ(rows[1].nick, "Anna");
    EXPECT_EQ(rows[1].sex, "W");
    EXPECT_EQ(rows[2].place, 3);
    EXPECT_EQ(rows[2].country, "1-048");
    EXPECT_EQ(rows[2].boardSize, "5");
    EXPECT_TRUE(rows[3].isEmpty());
    EXPECT_EQ(ReadGamesCount(frame, wt(), 5, TablePlatform::Windows), 3);
    // Windows and Android results are kept apart, so the Android table is empty after only Windows
    // writes.
    EXPECT_EQ(ReadGamesCount(frame, wt(), 5, TablePlatform::Android), 0);
    ASSERT_TRUE(ReadTopTen(frame, wt(), 5, TablePlatform::Android, rows));
    EXPECT_TRUE(rows[0].isEmpty());
}

TEST_F(ServiceFlowTest, StartsDealtGamesAndALikeAreCounted)
{
    // Two start calls give starts 2 but only the one flagged first counts as unique;
    // SendGameStart, whose body sets R1=1, raises gameCounters[0] to 1.
    EXPECT_TRUE(SendStarts(frame, stat(), true));
    EXPECT_TRUE(SendStarts(frame, stat(), false));
    EXPECT_TRUE(SendGameStart(frame, stat()));
    EXPECT_TRUE(SendLike(frame, stat(), ansi("Аня")));
    StatisticsTotals totals;
    ASSERT_TRUE(ReadStat(frame, stat(), totals));
    EXPECT_EQ(totals.starts, 2);
    EXPECT_EQ(totals.uniqueStarts, 1);
    EXPECT_EQ(totals.likes, 1);
    EXPECT_EQ(totals.lastLikeNick, ansi("Аня"));
    EXPECT_EQ(totals.gameCounters[0], 1);
}

TEST_F(ServiceFlowTest, AStoppedServiceFailsEveryCall)
{
    // With the process stopped, every call must report failure as false or nullopt rather than a
    // value.
    service.stop();
    TopTen rows;
    EXPECT_FALSE(ReadTopTen(frame, wt(), 4, TablePlatform::Windows, rows));
    EXPECT_EQ(ReadGamesCount(frame, wt(), 4, TablePlatform::Windows), std::nullopt);
    EXPECT_EQ(WriteResult(frame, wt(), {"Anna", "Omsk", "1-001", 900, "W", 4}), std::nullopt);
    StatisticsTotals totals;
    EXPECT_FALSE(ReadStat(frame, stat(), totals));
    EXPECT_FALSE(SendStarts(frame, stat(), true));
    EXPECT_FALSE(SendLike(frame, stat(), "Anna"));
    EXPECT_FALSE(SendGameStart(frame, stat()));
}

TEST(TicketAnswer, ReadsTheIdAndTheWholeSixtyFourBitSeedAndNothingElse)
{
    // The id is 24 lowercase hex characters and the seed may take the full unsigned 64-bit range;
    // boardSize comes from the argument, not from the answer.
    const auto ticket = readTicketAnswer("$27ba16d03c680e74cd35b8bc 18446744073709551615$", 6);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->id, "27ba16d03c680e74cd35b8bc");
    EXPECT_EQ(ticket->seed, 18446744073709551615ull);
    EXPECT_EQ(ticket->boardSize, 6);
    // Rejected in turn: a non-$ answer, a seed one past the 64-bit maximum, a 23-character id,
    // uppercase hex, no seed, a negative seed, an extra field and a bare "*".
    for (const char* answer : {"no*", "$27ba16d03c680e74cd35b8bc 18446744073709551616$",
                               "$27ba16d03c680e74cd35b8b 1$", "$27BA16D03C680E74CD35B8BC 1$",
                               "$27ba16d03c680e74cd35b8bc$", "$27ba16d03c680e74cd35b8bc -1$",
                               "$27ba16d03c680e74cd35b8bc 1 2$", "*"})
        EXPECT_FALSE(readTicketAnswer(answer, 6)) << answer;
}
