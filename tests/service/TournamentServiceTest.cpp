// The Darad Aru Vad address against the running service: results in, tables and counts out,
// read through the game's answer readers.
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"

using namespace MoxOnline;

namespace {

struct Row {
    int place = 0;
    int score = 0;
    std::string nick, country, city, sex, board;
};

std::vector<Row> readTable(const ServiceClient& client, int gid)
{
    std::vector<Row> rows;
    for (const auto& record : readRecordList(client.postList("/wt", {{"gid", std::to_string(gid)}}), 10)) {
        const auto t = splitTokens(record, ' ');
        EXPECT_EQ(t.size(), 11u) << record;
        if (t.size() < 11)
            continue;
        // Token 1 is the place, 3 the score, 4 the nick, 5 the country, 6 the city, 7 the sex and
        // 9 the board. Tokens 0, 2, 8 and 10 are not read.
        rows.push_back({tokenToInt(t[1]).value(), tokenToInt(t[3]).value(), t[4], t[5], t[6], t[7], t[9]});
    }
    return rows;
}

// Posts a result with "*" as the third argument and reads the answer as a number, which the tests
// treat as the place the result took. A refusal such as "no*" gives std::nullopt.
std::optional<std::int32_t> submit(const ServiceClient& client, const Fields& fields)
{
    return readNumberAnswer(client.postPrepared("/wt", fields, "*"));
}

} // namespace

TEST_F(ServiceTest, ResultBodyIsPreparedWindows1251EndedByAStar)
{
    // The nick is converted to Windows-1251 by ansi(), so its bytes are percent-encoded in the
    // body. The last field R10 carries "#", which is sent as %23.
    const Fields fields = GameRequests::writeResult(72, ansi("Вася"), "Moscow", "1-001", 950, "M", 4);
    EXPECT_EQ(encodePreparedBody(fields) + "*",
              "gid=72&nick=%C2%E0%F1%FF&city=Moscow&country=1-001&score=950&R7=M&R8=1.5&R9=4&R10=%23*");
    // Sent raw, with the same star ending the body. The answer "$1*" holds place 1, since this is
    // the only result on the table.
    const auto answer = serviceClient().postRaw("/wt", encodePreparedBody(fields) + "*");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "$1*");
    EXPECT_EQ(answer->contentType, "text/plain; charset=windows-1251");
}

TEST_F(ServiceTest, EmptyTableHasNoRowsAndNoGames)
{
    const ServiceClient client = serviceClient();
    // An empty table answers a lone "*". Asking with rgid instead of gid returns the number of
    // results stored, which is 0 here.
    EXPECT_EQ(client.postList("/wt", {{"gid", "72"}}), "*");
    EXPECT_TRUE(readTable(client, 72).empty());
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "72"}})), 0);
}

TEST_F(ServiceTest, TableRanksByScoreAndEqualScoresByArrival)
{
    const ServiceClient client = serviceClient();
    // Each answer is the place the result takes when it arrives. The 900 is alone, so place 1. The
    // 1000 goes above it, so place 1. The second 900 ties the first and ranks after it, so place
    // 3. The 950 falls between 1000 and 900, so place 2.
    EXPECT_EQ(submit(client, GameRequests::writeResult(89, "Anna", "Riga", "1-026", 900, "W", 5)), 1);
    EXPECT_EQ(submit(client, GameRequests::writeResult(89, ansi("Вася"), ansi("Тверь"), "1-001", 1000, "M", 5)), 1);
    EXPECT_EQ(submit(client, GameRequests::writeResult(89, "Bob", "Oslo", "1-035", 900, "M", 5)), 3);
    EXPECT_EQ(submit(client, GameRequests::writeResult(89, "Carl", "Rome", "1-024", 950, "M", 5)), 2);

    const auto rows = readTable(client, 89);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].nick, ansi("Вася"));
    EXPECT_EQ(rows[0].city, ansi("Тверь"));
    EXPECT_EQ(rows[0].score, 1000);
    EXPECT_EQ(rows[1].nick, "Carl");
    EXPECT_EQ(rows[2].nick, "Anna"); // equal scores: the earlier result first
    EXPECT_EQ(rows[3].nick, "Bob");
    // Places run 1 to 4 in row order, with no shared places for equal scores.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[std::size_t(i)].place, i + 1);
    EXPECT_EQ(rows[2].sex, "W");
    EXPECT_EQ(rows[2].country, "1-026");
    EXPECT_EQ(rows[2].board, "5");
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "89"}})), 4);
    // The counts are kept per gid, so table 72 is still empty.
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "72"}})), 0);
}

TEST_F(ServiceTest, TableShowsTheTenBestOfMore)
{
    const ServiceClient client = serviceClient();
    // Scores rise from 100 to 111, so each new result tops the table and answers place 1.
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(submit(client, GameRequests::writeResult(92, "Player" + std::to_string(i), "Town", "2-010",
                                                           100 + i, "M", 8)),
                  1);
    const auto rows = readTable(client, 92);
    // Only ten rows come back: the scores 111 down to 102. The count still includes all 12
    // results.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().score, 111);
    EXPECT_EQ(rows.back().score, 102);
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "92"}})), 12);
    // A score of 50 ranks below all twelve, so its answer is place 13 even though the table shows
    // only ten rows.
    EXPECT_EQ(submit(client, GameRequests::writeResult(92, "Late", "Town", "2-010", 50, "M", 8)), 13);
}

TEST_F(ServiceTest, AndroidTablesAreSeparateAndKeepCountryNames)
{
    const ServiceClient client = serviceClient();
    // Gid 172 is a table separate from 72. Its country is a free name ("Ukraine") rather than a
    // code such as "1-001", and it is stored as given.
    EXPECT_EQ(submit(client, GameRequests::writeResult(172, "Droid", "Kyiv", "Ukraine", 800, "M", 4)), 1);
    EXPECT_TRUE(readTable(client, 72).empty());
    const auto rows = readTable(client, 172);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].country, "Ukraine");
}

TEST_F(ServiceTest, InvalidResultsAreRefusedAndNotStored)
{
    const ServiceClient client = serviceClient();
    // Each entry changes one field of an otherwise accepted result, or leaves fields out.
    const Fields refused[] = {
        GameRequests::writeResult(72, "A B", "Moscow", "1-001", 900, "M", 4),     // space in the nick
        GameRequests::writeResult(72, "#", "Moscow", "1-001", 900, "M", 4),       // the empty-row mark
        GameRequests::writeResult(72, "Ann$", "Moscow", "1-001", 900, "M", 4),    // a separator
        GameRequests::writeResult(72, "Anna", "Mos cow", "1-001", 900, "M", 4),   // space in the town
        GameRequests::writeResult(72, "Anna", "Moscow", "7-001", 900, "M", 4),    // no such continent
        GameRequests::writeResult(72, "Anna", "Moscow", "1-001", 99999, "M", 4),  // beyond any game
        GameRequests::writeResult(72, "Anna", "Moscow", "1-001", -5, "M", 4),
        GameRequests::writeResult(72, "Anna", "Moscow", "1-001", 900, "X", 4),    // sex letter
        GameRequests::writeResult(72, "Anna", "Moscow", "1-001", 900, "M", 5),    // board of another table
        GameRequests::writeResult(73, "Anna", "Moscow", "1-001", 900, "M", 4),    // no such table
        GameRequests::writeResult(192, "Anna", "Moscow", "Spain", 900, "M", 8),   // no Android 8x8
        GameRequests::writeResult(172, "Anna", "Moscow", "Costa Rica", 900, "M", 4),
        {{"gid", "72"}, {"score", "900"}},                                         // fields missing
    };
    // A refusal is exactly "no*", which readNumberAnswer cannot read as a place. The counts read
    // afterwards show that nothing was stored on either table.
    for (const auto& fields : refused) {
        const std::string answer = client.postPrepared("/wt", fields, "*");
        EXPECT_EQ(answer, "no*") << encodePreparedBody(fields);
        EXPECT_EQ(readNumberAnswer(answer), std::nullopt);
    }
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "72"}})), 0);
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "172"}})), 0);
}

TEST_F(ServiceTest, ScoreAboveTheBestOfTheTablesBoardIsRefused)
{
    // Score bounds per table and board. On gid 72 with board 4, 1995 is taken and 1996 refused. On
    // gid 92 with board 8, 2791 is taken and 2792 refused. Gid 191 with board 7 is refused at
    // 2593.
    const struct {
        int gid, board, score;
        bool taken;
    } cases[] = {{72, 4, 1995, true}, {72, 4, 1996, false}, {92, 8, 2791, true}, {92, 8, 2792, false},
                 {191, 7, 2593, false}};
    for (const auto& c : cases) {
        // Gids above 100 get a country name and the others a continent code, so in each case only
        // the score can decide the answer.
        auto fields = GameRequests::writeResult(c.gid, "Anna", "Riga", c.gid > 100 ? "Latvia" : "1-026", c.score, "W",
                                                c.board);
        const auto answer = serviceClient().postRaw("/wt", encodePreparedBody(fields) + "*");
        ASSERT_TRUE(answer);
        // Taken means any answer other than "no*". The gid and score are streamed to name a
        // failing case.
        EXPECT_EQ(answer->body != "no*", c.taken) << c.gid << " " << c.score;
    }
}
