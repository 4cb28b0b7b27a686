// Money and ratings only as the game earns them: a modified client can no longer mint Zors
// with registration, result and reward in a loop, nor save a rating, a best score or a record
// the game could not have computed, nor claim more rewards than a day allows.
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"
#include "wire/RealText.h"
#include "service/RatingRules.h"

#include <thread>

using namespace MoxOnline;

namespace {

using namespace std::chrono_literals;

// The rating the service keeps for the member, as the game reads it.
double storedRating(const ServiceClient& client, const Account& a)
{
    const auto record = readSingleRecord(client.postList("/club", GameRequests::readGame(a)));
    const auto tokens = record ? splitTokens(*record, ' ') : std::vector<std::string>{};
    return tokens.size() == 10 ? TextToReal(tokens[7]).value_or(-1) : -1;
}

std::optional<std::int32_t> balanceOf(const ServiceClient& client, const Account& a)
{
    const std::string answer = client.postList("/club", GameRequests::readZors(a));
    return IsRefusal(answer) ? std::nullopt : readSingleValue(answer);
}

std::string saveGame(const ServiceClient& client, const Account& a, int kon, const std::vector<int>& bests,
                     const std::string& rating, const std::string& r1 = "0")
{
    return client.postPrepared("/club", GameRequests::saveGame(a, kon, bests, rating, r1));
}

int tournamentPlace(const ServiceClient& client, int gid, int score, int board)
{
    return readNumberAnswer(client.postPrepared(
                                "/wt", GameRequests::writeResult(gid, "Incognito", "Moscow", "1-001", score, "M", board),
                                "*"))
        .value_or(-1);
}

// The service with the game's own shortest move time (its default).
class RealTimeTest : public ::testing::Test {
protected:
    void SetUp() override { service.start(); }
    TempFolder folder;
    ServiceProcess service{folder.path()};
};

} // namespace

TEST_F(RealTimeTest, MintingLoopPaysNothing)
{
    const ServiceClient client(service.port());
    const Account a;
    createMember(client, a);
    // Registration, result and reward in a row, as the attack did: a result of 1150 stands for
    // 850 moves, which the game cannot play in the moment between the two saves.
    ASSERT_EQ(saveGame(client, a, 1, {0, 0, 0, 0, 0}, "1"), "ok*");
    EXPECT_EQ(saveGame(client, a, 1, {1150, 0, 0, 0, 0}, "1151"), "no*");
    EXPECT_EQ(tournamentPlace(client, 72, 1150, 4), 1);
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(a, 25)), "no*");
    for (int kon = 2; kon <= 10; ++kon) { // the loop goes on: each game is registered, none is won
        const std::string start = RealToText(double(MoxService::ratingOnStart(kon, storedRating(client, a))));
        ASSERT_EQ(saveGame(client, a, kon, {0, 0, 0, 0, 0}, start), "ok*");
        EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(a, 25)), "no*");
    }
    EXPECT_EQ(balanceOf(client, a), 0);

    // The best a 4x4 game can give takes five moves: 200 ms at the shortest.
    const double rating = storedRating(client, a);
    ASSERT_EQ(saveGame(client, a, 11, {0, 0, 0, 0, 0}, RealToText(double(MoxService::ratingOnStart(11, rating)))),
              "ok*");
    const double started = double(MoxService::ratingOnStart(11, rating));
    const std::string end = RealToText(double(MoxService::ratingOnEnd(11, 1995, *TextToReal(RealToText(started)))));
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(saveGame(client, a, 11, {1995, 0, 0, 0, 0}, end), "ok*");
}

TEST_F(ServiceTest, ForgedRecordsAreRefusedAndChangeNothing)
{
    const ServiceClient client = serviceClient();
    const Account a;
    createMember(client, a);
    ASSERT_EQ(saveGame(client, a, 1, {0, 0, 0, 0, 0}, "1"), "ok*");
    const std::string before = client.postList("/club", GameRequests::readGame(a));

    const struct {
        const char* forgery;
        int kon;
        std::vector<int> bests;
        const char* rating;
        const char* r1;
    } forged[] = {
        {"a rating taken as sent", 1, {1150, 0, 0, 0, 0}, "1000000000", "0"},
        {"a rating not of the score", 1, {1150, 0, 0, 0, 0}, "1152", "0"},
        {"a score no 4x4 game gives", 1, {1996, 0, 0, 0, 0}, "1997", "0"},
        {"two best scores at once", 1, {1150, 1150, 0, 0, 0}, "1151", "0"},
        {"a score above every best, no best raised", 1, {0, 0, 0, 0, 0}, "1151", "0"},
        {"a registration with a forged rating", 2, {0, 0, 0, 0, 0}, "1000000000", "0"},
        {"a registration that raises a best", 2, {1150, 0, 0, 0, 0}, "2", "0"},
        {"a Kon jumped ahead", 3, {0, 0, 0, 0, 0}, "3", "0"},
        {"a changed reserved value", 1, {1150, 0, 0, 0, 0}, "1151", "7"},
    };
    for (const auto& f : forged)
        EXPECT_EQ(saveGame(client, a, f.kon, f.bests, f.rating, f.r1), "no*") << f.forgery;
    EXPECT_EQ(client.postList("/club", GameRequests::readGame(a)), before);
    EXPECT_EQ(client.postList("/club", {{"anymxkon", "0"}}), "$1 Vasya Moscow Russia 1-001 M 1*");

    // The real result, then the same game's result once more, then a lower best.
    ASSERT_EQ(saveGame(client, a, 1, {1150, 0, 0, 0, 0}, "1151"), "ok*");
    EXPECT_EQ(saveGame(client, a, 1, {1150, 0, 0, 0, 0}, "2301"), "no*");
    ASSERT_EQ(saveGame(client, a, 2, {1150, 0, 0, 0, 0}, "577"), "ok*");
    EXPECT_EQ(saveGame(client, a, 2, {1000, 0, 0, 0, 0}, "1077"), "no*");
    EXPECT_EQ(saveGame(client, a, 2, {1150, 0, 0, 0, 0}, "1077"), "ok*"); // 1000 did not beat 1150
}

TEST_F(ServiceTest, RewardsStopAfterTenADay)
{
    const ServiceClient client = serviceClient();
    const Account a;
    createMember(client, a);
    double rating = 0;
    int paid = 0;
    for (int kon = 1; kon <= 11; ++kon) {
        // Each game beats the last, takes place 1 and claims its 25.
        const int score = 1000 + kon;
        const double start = *TextToReal(RealToText(double(MoxService::ratingOnStart(kon, rating))));
        const double end = *TextToReal(RealToText(double(MoxService::ratingOnEnd(kon, score, start))));
        ASSERT_EQ(saveGame(client, a, kon, {score - 1 > 1000 ? score - 1 : 0, 0, 0, 0, 0}, RealToText(start)), "ok*");
        ASSERT_EQ(saveGame(client, a, kon, {score, 0, 0, 0, 0}, RealToText(end)), "ok*") << kon;
        ASSERT_EQ(tournamentPlace(client, 72, score, 4), 1);
        paid += client.postPrepared("/club", GameRequests::saveZors(a, 25)) == "ok*";
        rating = end;
    }
    EXPECT_EQ(paid, 10);
    EXPECT_EQ(balanceOf(client, a), 250);
}
