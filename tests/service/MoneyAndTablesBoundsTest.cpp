// Money and tables under a hostile client with a few loopback addresses: new accounts that
// would earn rewards at once and pool them, a reward claim among thousands of results of its
// score, and a flood of tournament results. Each test tries the attack for a bounded time and
// count, shows the figure it reaches, and plays honestly beside it.
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"
#include "wire/GameIds.h"
#include "wire/RealText.h"
#include "service/RatingRules.h"

#include <atomic>
#include <functional>
#include <iostream>
#include <thread>

using namespace MoxOnline;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// The game's Windows table of each board size.
int tableOf(int board)
{
    return *GameId(board);
}

// A member's rated games as the game plays them: each registered, then won with a new best of
// one board, its score written to that board's Windows table.
class RatedPlayer {
public:
    RatedPlayer(const ServiceClient& client, Account account, int board)
        : client_(client), account_(std::move(account)), board_(board)
    {
    }

    const Account& account() const { return account_; }

    // Plays the next game with the score; false when the service refused a save.
    bool play(int score)
    {
        const int kon = games_ + 1;
        const double start = *TextToReal(RealToText(double(MoxService::ratingOnStart(kon, rating_))));
        const double end = *TextToReal(RealToText(double(MoxService::ratingOnEnd(kon, score, start))));
        std::vector<int> bests(5, 0);
        bests[std::size_t(board_ - 4)] = best_;
        if (client_.postPrepared("/club", GameRequests::saveGame(account_, kon, bests, RealToText(start))) != "ok*")
            return false;
        bests[std::size_t(board_ - 4)] = score;
        if (client_.postPrepared("/club", GameRequests::saveGame(account_, kon, bests, RealToText(end))) != "ok*")
            return false;
        games_ = kon;
        rating_ = end;
        best_ = score;
        return true;
    }

    // Writes the last game's score to the board's table; the place it took.
    int writeResult() const
    {
        return readNumberAnswer(client_.postPrepared("/wt",
                                                     GameRequests::writeResult(tableOf(board_), account_.nick,
                                                                               "Moscow", "1-001", best_, "M", board_),
                                                     "*"))
            .value_or(-1);
    }

    bool claim(int amount) const
    {
        return client_.postPrepared("/club", GameRequests::saveZors(account_, amount)) == "ok*";
    }

private:
    const ServiceClient& client_;
    Account account_;
    int board_;
    int games_ = 0;
    double rating_ = 0;
    int best_ = 0;
};

std::optional<std::int32_t> balanceOf(const ServiceClient& client, const Account& a)
{
    const std::string answer = client.postList("/club", GameRequests::readZors(a));
    return IsRefusal(answer) ? std::nullopt : readSingleValue(answer);
}

int gamesCount(const ServiceClient& client, int gid)
{
    return readNumberAnswer(client.postList("/wt", {{"rgid", std::to_string(gid)}})).value_or(-1);
}

// The service with the probation of new members shortened to seconds, and six rewards a day
// per address instead of thirty.
class NewMemberTest : public ::testing::Test {
protected:
    static constexpr auto Probation = 25s;
    static constexpr int AddressRewards = 6;
    void SetUp() override { service.start(); }
    TempFolder folder;
    ServiceProcess service{folder.path(),
                           {"--move-time", "0", "--reward-probation", "25", "--address-rewards", "6"}};
};

// Runs play(0) and play(1) on two threads and waits for both.
void onTwoThreads(const std::function<void(int)>& play)
{
    std::thread other(play, 1);
    play(0);
    other.join();
}

} // namespace

TEST_F(NewMemberTest, FreeAccountsMintOnlyAFewRewardsAnAddressADay)
{
    // Before: five new accounts earned their ten rewards each at once and sent them to one
    // bank account, 1250 Zors in 18 s from one address.
    const ServiceClient attacker(service.port(), "127.0.0.2");
    const ServiceClient home(service.port());
    const Account vasya{.nick = "Vasya"};
    const Account anna{.nick = "Anna"};
    const auto started = Clock::now();
    createMember(home, vasya);
    createMember(home, anna);
    createMember(attacker, Account{.nick = "Mint0"});
    createMember(attacker, Account{.nick = "Mint1"});
    // Mint0 plays on the 4x4 board, Mint1 on the 6x6, Vasya on the 5x5: each game's score
    // takes place 1 of its table.
    RatedPlayer mints[2] = {{attacker, Account{.nick = "Mint0"}, 4}, {attacker, Account{.nick = "Mint1"}, 6}};
    RatedPlayer honest(home, vasya, 5);

    // A new member earns nothing: not in its first three games, nor sooner than the probation.
    onTwoThreads([&](int t) {
        RatedPlayer& player = t == 0 ? mints[0] : honest;
        for (int game = 0; game < 3; ++game) {
            ASSERT_TRUE(player.play(1000 + game));
            ASSERT_EQ(player.writeResult(), 1);
            EXPECT_FALSE(player.claim(25)) << player.account().nick << " game " << game;
        }
    });
    ASSERT_LT(Clock::now() - started, Probation) << "too slow a machine for this test";

    // One address creates at most ten accounts an hour.
    int created = 2;
    for (int i = 2; i < 14; ++i)
        created += attacker.postPrepared("/club", GameRequests::createAccount(Account{.nick = "Mint" + std::to_string(i)}))
            == "ok*";
    EXPECT_EQ(created, 10);
    EXPECT_EQ(attacker.postPrepared("/club", GameRequests::createAccount(Account{.nick = "Bank"})), "no*");

    // Past the probation both accounts play on and claim as fast as the service lets them
    // (Mint1's first three games earn nothing), while a member at home plays, is rewarded and
    // transfers.
    std::this_thread::sleep_until(started + Probation + 1s);
    std::atomic<int> paid{0};
    std::thread mint([&] {
        onTwoThreads([&](int t) {
            for (int game = 0; game < 6; ++game) {
                ASSERT_TRUE(mints[t].play(1100 + game));
                ASSERT_EQ(mints[t].writeResult(), 1);
                paid += mints[t].claim(25);
            }
        });
    });
    ASSERT_TRUE(honest.play(1200));
    ASSERT_EQ(honest.writeResult(), 1);
    EXPECT_TRUE(honest.claim(25));
    EXPECT_EQ(home.postPrepared("/club", GameRequests::transferZors(vasya, "Anna", 20)), "ok*");
    EXPECT_FALSE(IsRefusal(home.postList("/club", GameRequests::login(vasya))));
    mint.join();
    EXPECT_EQ(balanceOf(home, vasya), 5);
    EXPECT_EQ(balanceOf(home, anna), 20);

    // Of the nine rewards the two accounts' games would back, the address is paid its six.
    EXPECT_EQ(paid.load(), AddressRewards);
    const int total = balanceOf(attacker, mints[0].account()).value_or(0)
        + balanceOf(attacker, mints[1].account()).value_or(0);
    EXPECT_EQ(total, 25 * AddressRewards);
    std::cout << "minted from one address: " << total << " Zors in a day (at most 30 rewards, 750 Zors, by "
              << "default; before: 1250 in 18 s)\n";
}

TEST_F(ServiceTest, ClaimAmongThousandsOfResultsOfItsScoreIsOneLookup)
{
    const ServiceClient client = serviceClient();
    const Account vasya{.nick = "Vasya"};
    createMember(client, vasya);
    // The 4x4 table's top ten is taken, then Vasya's game of 1150 is followed by thousands of
    // anonymous results of 1150 from 24 addresses: each one's place is past 10.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(readNumberAnswer(client.postPrepared(
                      "/wt", GameRequests::writeResult(72, "Top" + std::to_string(i), "Riga", "1-026", 1995, "W", 4),
                      "*")),
                  i + 1);
    RatedPlayer player(client, vasya, 4);
    ASSERT_TRUE(player.play(1150));
    constexpr int Addresses = 24;
    constexpr int PerAddress = 100;
    std::vector<std::thread> flood;
    std::atomic<int> written{0};
    for (int a = 0; a < Addresses; ++a)
        flood.emplace_back([&, a] {
            const ServiceClient from(service.port(), "127.0.1." + std::to_string(a + 1));
            for (int i = 0; i < PerAddress; ++i)
                written += from.postPrepared("/wt", GameRequests::writeResult(72, "Anon", "Town", "1-001", 1150, "M", 4),
                                             "*")
                               .starts_with("$");
        });
    for (auto& t : flood)
        t.join();
    ASSERT_EQ(written.load(), Addresses * PerAddress);
    EXPECT_EQ(gamesCount(client, 72), 10 + Addresses * PerAddress);

    // Before: each claim counted the rows ahead of every candidate inside its write
    // transaction (13-15 s at 12,000 rows, every other write failing meanwhile). Now a claim is
    // one lookup of the results that may still back a reward, and a write beside it goes through.
    std::atomic<bool> claiming{true};
    std::atomic<int> writesTried{0}, writesBeside{0};
    std::thread beside([&] {
        const ServiceClient other(service.port(), "127.0.0.9");
        for (int i = 0; i < 100 && claiming; ++i) {
            ++writesTried;
            writesBeside += other.postPrepared("/wt", GameRequests::writeResult(89, "Side", "Town", "1-001", 900, "M", 5),
                                               "*")
                                .starts_with("$");
        }
    });
    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        EXPECT_FALSE(player.claim(i % 2 ? 10 : 25));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    claiming = false;
    beside.join();
    EXPECT_GT(writesTried.load(), 0);
    EXPECT_EQ(writesBeside.load(), writesTried.load());
    // The time of a claim is its password check's and the machine's: shown, not bound.
    std::cout << "slowest refused claim among " << written.load() << " results of its score: " << slowest
              << " ms, its password check included\n";

    // The next game takes place 1 of the 5x5 table and is rewarded.
    RatedPlayer next(client, Account{.nick = "Anna"}, 5);
    createMember(client, next.account());
    ASSERT_TRUE(next.play(1300));
    ASSERT_EQ(next.writeResult(), 1);
    EXPECT_TRUE(next.claim(25));
}

TEST_F(ServiceTest, ResultFloodFromOneAddressIsBoundedAndRefusedWritesCostNothing)
{
    // Before: one address wrote about 1000 results a second, kept for good (274 MB an hour).
    const ServiceClient flooder(service.port(), "127.0.0.2");
    const ServiceClient player = serviceClient();
    std::atomic<bool> flooding{true};
    std::atomic<int> accepted{0}, refused{0};
    const auto start = Clock::now();
    // It floods for as long as the player plays, so that its allowance is spent at the end.
    std::thread flood([&] {
        for (int i = 0; i < 1000000 && flooding; ++i) {
            const std::string answer =
                flooder.postPrepared("/wt", GameRequests::writeResult(90, "Flood", "Town", "1-001", 100, "M", 6), "*");
            (answer.starts_with("$") ? accepted : refused) += 1;
        }
    });
    // A player beside it reports a deal and writes a result every second.
    int places = 0;
    for (int second = 0; second < 4; ++second) {
        Fields deal{{"gid", "72"}};
        for (int i = 1; i <= 12; ++i)
            deal.push_back({"R" + std::to_string(i), i == 1 ? "1" : "0"});
        EXPECT_EQ(player.postPrepared("/stat", deal), "$ ok#");
        places += readNumberAnswer(player.postPrepared(
                                       "/wt", GameRequests::writeResult(91, "Player", "Moscow", "1-001", 500 + second,
                                                                        "M", 7),
                                       "*"))
                      .value_or(0)
            == 1;
        std::this_thread::sleep_for(1s);
    }
    flooding = false;
    flood.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(places, 4);
    // 120 at once, then two a second.
    EXPECT_LE(accepted.load(), 120 + int(2 * seconds) + 2);
    EXPECT_GT(refused.load(), 0);
    // What was refused was not written: the table holds the accepted results only.
    EXPECT_EQ(gamesCount(player, 90), accepted.load());
    // Likes and starts share the address's writes.
    EXPECT_EQ(flooder.postPrepared("/stat", {{"gid", "72"}, {"stat3", "1"}, {"stat4", "Flood"}}), "no*");
    EXPECT_EQ(player.postPrepared("/stat", {{"gid", "72"}, {"stat3", "1"}, {"stat4", "Player"}}), "$ ok#");
    std::cout << "one address in " << seconds << " s: " << accepted.load() << " results kept, " << refused.load()
              << " refused\n";
}

namespace {

// The service with ten transfers a day per member and fifteen per address.
class TransferBoundsTest : public ::testing::Test {
protected:
    static constexpr int MemberTransfers = 10;
    static constexpr int AddressTransfers = 15;
    void SetUp() override { service.start(); }
    TempFolder folder;
    ServiceProcess service{folder.path(),
                           {"--move-time", "0", "--reward-probation", "0", "--member-transfers", "10",
                            "--address-transfers", "15"}};
};

Fields transferWithId(const Account& from, const std::string& to, int amount, const std::string& id)
{
    Fields fields = GameRequests::transferZors(from, to, amount);
    fields.push_back({"transferid", id});
    return fields;
}

} // namespace

TEST_F(TransferBoundsTest, OneZorPassedBackAndForthStopsAtTheDaysTransfers)
{
    // Before: two members passed 1 Zor back and forth under fresh ids, 141-384 ledger rows a
    // second from one address, for ever.
    const ServiceClient attacker(service.port(), "127.0.0.2");
    const ServiceClient elsewhere(service.port(), "127.0.0.3");
    const ServiceClient home(service.port());
    const Account ping{.nick = "Ping"}, pong{.nick = "Pong"}, vasya{.nick = "Vasya"}, anna{.nick = "Anna"};
    for (const Account& a : {ping, pong})
        createMember(attacker, a);
    createMember(home, vasya);
    createMember(home, anna);
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Ping", "1"}), 0);
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Vasya", "5"}), 0);

    std::atomic<int> passed{0};
    std::thread attack([&] {
        for (int i = 0; i < 60; ++i) {
            const bool fromPing = i % 2 == 0;
            passed += attacker.postPrepared("/club", transferWithId(fromPing ? ping : pong, fromPing ? "Pong" : "Ping",
                                                                    1, "loop-id-" + std::to_string(i)))
                == "ok*";
        }
    });
    // A member at home logs in, plays a rated game, is paid and transfers meanwhile.
    RatedPlayer honest(home, vasya, 5);
    EXPECT_FALSE(IsRefusal(home.postList("/club", GameRequests::login(vasya))));
    ASSERT_TRUE(honest.play(1200));
    ASSERT_EQ(honest.writeResult(), 1);
    EXPECT_TRUE(honest.claim(25));
    EXPECT_EQ(home.postPrepared("/club", transferWithId(vasya, "Anna", 20, "honest-1")), "ok*");
    attack.join();
    // The address's fifteen, then nothing: the others were refused before they were written.
    EXPECT_EQ(passed.load(), AddressTransfers);
    // Ping made eight of them and Pong seven, and Pong holds the Zor: from another address they
    // make up their ten each, and no more.
    int more = 0;
    for (int i = 0; i < 8; ++i) {
        const bool fromPong = i % 2 == 0;
        more += elsewhere.postPrepared("/club", transferWithId(fromPong ? pong : ping, fromPong ? "Ping" : "Pong", 1,
                                                                "away-id-" + std::to_string(i)))
            == "ok*";
    }
    EXPECT_EQ(more, 2 * MemberTransfers - AddressTransfers);
    // A repeated id still answers as its transfer did, bound or not.
    EXPECT_EQ(home.postPrepared("/club", transferWithId(vasya, "Anna", 20, "honest-1")), "ok*");
    EXPECT_EQ(balanceOf(home, vasya), 10);
    EXPECT_EQ(balanceOf(home, anna), 20);
    std::cout << "transfers from one address: " << passed.load() << " of 60 taken\n";
}
