// The statistics address: start counts, likes and dealt games, read back as the statistics
// window reads them.
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"

using namespace MoxOnline;

namespace {

// Posts gid 72 to /stat and splits the first record of the answer on spaces. When the answer has
// no record it returns an empty vector, so the callers' ASSERT_EQ on 19 tokens fails instead of
// indexing past the end. The callers read index 1 as starts, 2 as unique starts, 3 as likes, 4 as
// the last like's nick and 5 as dealt games.
std::vector<std::string> readStatTokens(const ServiceClient& client)
{
    const auto records = readRecordList(client.postList("/stat", {{"gid", "72"}}), 1);
    return records.empty() ? std::vector<std::string>{} : splitTokens(records.front(), ' ');
}

Fields gameStart()
{
    Fields f{{"gid", "72"}, {"R1", "1"}};
    for (int i = 2; i <= 12; ++i)
        f.push_back({"R" + std::to_string(i), "0"});
    return f;
}

} // namespace

TEST_F(ServiceTest, StatisticsStartAtZero)
{
    const auto t = readStatTokens(serviceClient());
    ASSERT_EQ(t.size(), 19u);
    EXPECT_EQ(t[1], "0");
    // No like has been sent yet, so the token is present but empty and the record still splits
    // into 19 tokens.
    EXPECT_EQ(t[4], ""); // no like yet
    EXPECT_EQ(t[5], "0");
}

TEST_F(ServiceTest, StartsLikesAndDealtGamesAreCounted)
{
    const ServiceClient client = serviceClient();
    EXPECT_EQ(encodePreparedBody({{"gid", "72"}, {"stat1", "1"}, {"stat2", "1"}}), "gid=72&stat1=1&stat2=1");
    // Two starts are sent and only this one has stat2=1, so the read-back below shows 2 starts but
    // 1 unique start.
    EXPECT_TRUE(readStatAck(client.postPrepared("/stat", {{"gid", "72"}, {"stat1", "1"}, {"stat2", "1"}})));
    EXPECT_TRUE(readStatAck(client.postPrepared("/stat", {{"gid", "72"}, {"stat1", "1"}, {"stat2", "0"}})));
    EXPECT_TRUE(readStatAck(client.postPrepared("/stat", {{"gid", "72"}, {"stat3", "1"}, {"stat4", ansi("Вася")}})));
    EXPECT_EQ(encodePreparedBody(gameStart()), "gid=72&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
    // Three dealt games, so the dealt-games token reads 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(readStatAck(client.postPrepared("/stat", gameStart())));

    const auto t = readStatTokens(client);
    ASSERT_EQ(t.size(), 19u);
    EXPECT_EQ(t[1], "2");              // starts
    EXPECT_EQ(t[2], "1");              // unique starts
    EXPECT_EQ(t[3], "1");              // likes
    EXPECT_EQ(t[4], ansi("Вася"));     // last like, in Windows-1251
    EXPECT_EQ(t[5], "3");              // dealt games
    EXPECT_EQ(t[6], "0");
}

TEST_F(ServiceTest, BadStatisticsReportsAreNotAcknowledged)
{
    const ServiceClient client = serviceClient();
    // Each body differs from an accepted one in a single place: the gid, the stat1 value, the
    // stat4 nick, the stat3 value, or R2 to R12 left out after R1. Because every counter below is
    // still 0, a refused report also stores nothing.
    const Fields refused[] = {
        {{"gid", "73"}, {"stat1", "1"}, {"stat2", "0"}},
        {{"gid", "72"}, {"stat1", "5"}, {"stat2", "0"}},
        {{"gid", "72"}, {"stat3", "1"}, {"stat4", "A"}},
        {{"gid", "72"}, {"stat3", "1"}, {"stat4", "Ann Lee"}},
        {{"gid", "72"}, {"stat3", "2"}, {"stat4", "Anna"}},
        {{"gid", "72"}, {"R1", "1"}},
    };
    for (const auto& fields : refused)
        EXPECT_FALSE(readStatAck(client.postPrepared("/stat", fields))) << encodePreparedBody(fields);
    const auto t = readStatTokens(client);
    ASSERT_EQ(t.size(), 19u);
    EXPECT_EQ(t[1], "0");
    EXPECT_EQ(t[3], "0");
    EXPECT_EQ(t[5], "0");
}
