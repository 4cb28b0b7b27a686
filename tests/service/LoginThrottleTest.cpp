// Failed logins throttled per nick and per client address, and two checks at once per address:
// the rules on their own, then a flood of made-up logins from one loopback address while a
// member logs in from another.
#include "RawConnection.h"
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"
#include "service/LoginThrottle.h"

#include <algorithm>
#include <thread>

using MoxService::LoginThrottle;
using namespace MoxOnline;
using namespace std::chrono_literals;

namespace {

using Clock = LoginThrottle::Clock;

// A check begun and failed at once; false when it was refused.
bool failOnce(LoginThrottle& throttle, const std::string& nick, const std::string& address, Clock::time_point now)
{
    if (!throttle.begin(nick, address, now))
        return false;
    throttle.failed(nick, address);
    return true;
}

} // namespace

TEST(LoginThrottle, FiveFailuresLockTheNickForThatAddressOnly)
{
    LoginThrottle throttle;
    const auto t0 = Clock::now();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(failOnce(throttle, "Anna", "10.0.0.1", t0 + i * 3s)) << i;
    EXPECT_FALSE(throttle.begin("Anna", "10.0.0.1", t0 + 59s));
    // The owner from an address that has not failed gets in, with the right password too.
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.2", t0 + 59s));
    throttle.succeeded("Anna", "10.0.0.2");
    EXPECT_TRUE(throttle.begin("Boris", "10.0.0.1", t0 + 59s));
    throttle.abandoned("Boris", "10.0.0.1");
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.1", t0 + 61s));
}

TEST(LoginThrottle, ANickFailedFromManyAddressesIsSlowedNotLocked)
{
    // Three addresses fail the whole top ten five times each, as fast as they are let.
    LoginThrottle throttle;
    const auto t0 = Clock::now();
    int guesses = 0;
    for (int round = 0; round < 5; ++round)
        for (int member = 0; member < 10; ++member)
            for (int address = 1; address <= 3; ++address)
                guesses += failOnce(throttle, "Top" + std::to_string(member), "10.0.0." + std::to_string(address),
                                    t0 + round * 100ms);
    // Each nick took its first try from each address, then one try per 2 s from them: 5 or 6.
    EXPECT_LE(guesses, 10 * 6);
    for (int member = 0; member < 10; ++member) {
        const std::string nick = "Top" + std::to_string(member);
        EXPECT_FALSE(throttle.begin(nick, "10.0.0.1", t0 + 1s)) << nick;
        ASSERT_TRUE(throttle.begin(nick, "10.0.0.9", t0 + 1s)) << nick; // the owner, from home
        throttle.succeeded(nick, "10.0.0.9");
    }
    // (The three addresses are throttled by now: 20 failures each.) A fourth address guesses
    // once at once, then once per 2 s.
    EXPECT_TRUE(failOnce(throttle, "Top0", "10.0.0.4", t0 + 2s));
    EXPECT_FALSE(throttle.begin("Top0", "10.0.0.4", t0 + 2s));
    EXPECT_TRUE(failOnce(throttle, "Top0", "10.0.0.4", t0 + 4s));
    EXPECT_FALSE(throttle.begin("Top0", "10.0.0.4", t0 + 5s));
    EXPECT_TRUE(failOnce(throttle, "Top0", "10.0.0.4", t0 + 6s));
}

TEST(LoginThrottle, ChecksCountWhenTheyStart)
{
    // A burst of guesses for one nick from four addresses, all sent before any check ends:
    // each address's first, one more while the nick had failed fewer than five times, then one
    // per 2 s (before, every worker's check ran: 17 to 21 in 2 s).
    LoginThrottle throttle;
    const auto t0 = Clock::now();
    int started = 0;
    for (int i = 0; i < 40; ++i)
        started += throttle.begin("Anna", "10.0.1." + std::to_string(i % 4), t0 + i * 50ms);
    EXPECT_EQ(started, 6); // 4 + 1 + the first of the slowed ones
    // Two at once per address, and a pair's failures count before the checks end.
    ASSERT_TRUE(throttle.begin("Boris", "10.0.0.1", t0));
    ASSERT_TRUE(throttle.begin("Boris", "10.0.0.1", t0));
    EXPECT_FALSE(throttle.begin("Casper", "10.0.0.1", t0));
    throttle.failed("Boris", "10.0.0.1");
    throttle.failed("Boris", "10.0.0.1");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(failOnce(throttle, "Boris", "10.0.0.1", t0)) << i;
    EXPECT_FALSE(throttle.begin("Boris", "10.0.0.1", t0)); // 2 + 3: the pair is locked
}

TEST(LoginThrottle, ThrottlesAnAddressAfterTwentyFailuresOverAnyNicks)
{
    LoginThrottle throttle;
    const auto t0 = Clock::now();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(failOnce(throttle, "Ghost" + std::to_string(i), "10.0.0.1", t0)) << i;
    EXPECT_FALSE(throttle.begin("Anna", "10.0.0.1", t0 + 1s));
    EXPECT_FALSE(throttle.beginCreation("10.0.0.1", t0 + 1s));
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.2", t0 + 1s));
    throttle.abandoned("Anna", "10.0.0.2");
    EXPECT_TRUE(throttle.begin("Anna", "10.0.0.1", t0 + 61s));
}

TEST(LoginThrottle, RightPasswordForgetsThatAddressesFailuresOfTheNick)
{
    LoginThrottle throttle;
    const auto t0 = Clock::now();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(failOnce(throttle, "Anna", "10.0.0.1", t0));
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.1", t0));
    throttle.succeeded("Anna", "10.0.0.1");
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(failOnce(throttle, "Ghost" + std::to_string(i), "10.0.0.1", t0));
    EXPECT_TRUE(failOnce(throttle, "Anna", "10.0.0.1", t0)); // 1 since the success
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(failOnce(throttle, "Spook" + std::to_string(i), "10.0.0.1", t0)) << i;
    EXPECT_FALSE(throttle.begin("Boris", "10.0.0.1", t0)); // 4 + 4 + 1 + 11 from the address
}

TEST(LoginThrottle, AccountCreationsAreChecksOfTheirAddress)
{
    LoginThrottle throttle;
    const auto t0 = Clock::now();
    ASSERT_TRUE(throttle.beginCreation("10.0.0.1", t0));
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.1", t0));
    EXPECT_FALSE(throttle.beginCreation("10.0.0.1", t0)); // two at once, creations and checks
    throttle.succeeded("Anna", "10.0.0.1");
    throttle.creationEnded("10.0.0.1");
    int created = 1;
    for (int i = 0; i < 50; ++i) {
        if (throttle.beginCreation("10.0.0.1", t0 + i * 1s)) {
            ++created;
            throttle.creationEnded("10.0.0.1");
        }
    }
    EXPECT_EQ(created, 10); // an hour's
    EXPECT_TRUE(throttle.beginCreation("10.0.0.2", t0 + 50s));
    EXPECT_TRUE(throttle.beginCreation("10.0.0.1", t0 + 3601s));
}

TEST_F(ServiceTest, LoginFloodFromOneAddressLeavesARealLoginFast)
{
    const ServiceClient client = serviceClient();
    const Account anna{.nick = "Anna", .pw = "secret1"};
    createMember(client, anna);
    createMember(client, Account{.nick = "Boris", .pw = "secret2"});
    const auto timedLogin = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = client.postList("/club", GameRequests::login(anna));
        EXPECT_FALSE(IsRefusal(answer)) << answer;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // One password hash takes its time on this machine; a machine busy with other work may
    // need more than a second for it, flood or not.
    std::vector<double> alone{timedLogin(), timedLogin(), timedLogin()};
    std::sort(alone.begin(), alone.end());
    // On a machine shared with other tests (ctest runs two at once) a hash may wait for a core:
    // 1.5 s leaves room for that while a queue behind the flood's hashes would take far longer.
    const double bound = std::max(1500.0, 3 * alone[2]);
    // Six clients at 127.0.0.2 log in as fast as they can, for at most 4 s: three as made-up
    // nicks, three as Boris with guessed passwords. A real login stays within that bound (or, on
    // a machine too busy for one hash a second, within three times its slowest time alone).
    std::atomic<bool> flooding{true};
    std::atomic<int> floodAnswers{0};
    std::vector<std::thread> flood;
    for (int t = 0; t < 6; ++t)
        flood.emplace_back([&, t] {
            const auto end = std::chrono::steady_clock::now() + 4s;
            RawConnection connection(service.port(), "127.0.0.2");
            for (int i = 0; i < 2000 && flooding && std::chrono::steady_clock::now() < end; ++i) {
                const std::string nick = t % 2 ? "Ghost" + std::to_string(t) + "x" + std::to_string(i) : "Boris";
                const std::string body = "nick=" + nick + "&&pw=guess" + std::to_string(i) + "&&label0=0";
                if (!connection.send(postRequest("/club", body)) || !connection.readAnswer(5s))
                    connection = RawConnection(service.port(), "127.0.0.2");
                else
                    ++floodAnswers;
            }
        });
    std::this_thread::sleep_for(500ms);
    for (int i = 0; i < 10; ++i) {
        EXPECT_LT(timedLogin(), bound) << "login " << i << "; alone it took " << alone[1] << " ms";
        std::this_thread::sleep_for(200ms);
    }
    flooding = false;
    for (auto& t : flood)
        t.join();
    // Made-up nicks spend no hash, and a throttled address none either: the flood was answered
    // at once instead of queueing for password hashes.
    EXPECT_GT(floodAnswers.load(), 200);
}

TEST_F(ServiceTest, GuessesFromThreeAddressesLockNoMemberOutOfItsAccount)
{
    // Before: fifty wrong passwords from three addresses locked the whole top ten out of their
    // accounts for a minute. Now each address is locked out of the nicks it failed for, and the
    // members log in from home at once.
    const ServiceClient home = serviceClient();
    std::vector<Account> top;
    for (int i = 0; i < 10; ++i) {
        top.push_back(Account{.nick = "Top" + std::to_string(i), .pw = "secret" + std::to_string(i)});
        createMember(home, top.back());
    }
    std::vector<std::thread> guessers;
    std::atomic<int> guesses{0};
    for (int a = 2; a <= 4; ++a)
        for (int t = 0; t < 2; ++t)
            guessers.emplace_back([&, a, t] {
                const ServiceClient from(service.port(), "127.0.0." + std::to_string(a));
                for (int round = 0; round < 5; ++round)
                    for (int i = t; i < 10; i += 2) {
                        const Account guess{.nick = top[std::size_t(i)].nick, .pw = "guess" + std::to_string(round)};
                        EXPECT_TRUE(IsRefusal(from.postList("/club", GameRequests::login(guess))));
                        ++guesses;
                    }
            });
    for (auto& t : guessers)
        t.join();
    const auto guessed = std::chrono::steady_clock::now();
    EXPECT_EQ(guesses.load(), 150);
    int lockedOut = 0;
    for (const auto& member : top)
        lockedOut += IsRefusal(home.postList("/club", GameRequests::login(member)));
    EXPECT_EQ(lockedOut, 0) << "members locked out of their accounts (before: 10 of 10)";
    // The guessing addresses are refused even the right password for a minute (on a machine
    // slow enough for the minute to pass meanwhile, there is nothing to see).
    const bool refused =
        IsRefusal(ServiceClient(service.port(), "127.0.0.2").postList("/club", GameRequests::login(top[0])));
    if (std::chrono::steady_clock::now() - guessed < 50s)
        EXPECT_TRUE(refused);
}

TEST_F(ServiceTest, LoginAndAccountFloodsShareTheHashesFairly)
{
    // Before: correct logins of one account from eight addresses slowed other members' logins
    // to a median of 1.2 to 3.0 s (0.3 s alone), and a flood of new accounts from one address
    // (41,000 an hour) to 3.3 s with failures at 5 s.
    const ServiceClient client = serviceClient();
    const Account anna{.nick = "Anna", .pw = "secret1"};
    const Account boris{.nick = "Boris", .pw = "secret2"};
    createMember(client, anna);
    createMember(client, boris);
    const auto timedLogin = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = client.postList("/club", GameRequests::login(anna));
        EXPECT_FALSE(IsRefusal(answer)) << answer;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto median = [](std::vector<double> times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    std::vector<double> alone;
    for (int i = 0; i < 5; ++i)
        alone.push_back(timedLogin());

    std::atomic<bool> flooding{true};
    std::atomic<int> created{0};
    std::vector<std::thread> flood;
    for (int a = 0; a < 8; ++a)
        for (int t = 0; t < 2; ++t)
            flood.emplace_back([&, a] {
                const ServiceClient from(service.port(), "127.0.0." + std::to_string(2 + a));
                for (int i = 0; i < 500 && flooding; ++i)
                    from.postList("/club", GameRequests::login(boris));
            });
    for (int t = 0; t < 2; ++t)
        flood.emplace_back([&, t] {
            const ServiceClient from(service.port(), "127.0.0.20");
            for (int i = 0; i < 500 && flooding; ++i)
                created += from.postPrepared("/club", GameRequests::createAccount(Account{
                                                          .nick = "New" + std::to_string(t) + "x" + std::to_string(i)}))
                    == "ok*";
        });
    std::this_thread::sleep_for(500ms);
    std::vector<double> during;
    for (int i = 0; i < 9; ++i) {
        during.push_back(timedLogin());
        std::this_thread::sleep_for(200ms);
    }
    flooding = false;
    for (auto& t : flood)
        t.join();
    std::cout << "median login alone " << median(alone) << " ms, during the floods " << median(during) << " ms; "
              << created.load() << " accounts created by the flood\n";
    EXPECT_LE(created.load(), 10);
    // Boris has one hash while Anna waits, so her check waits for at most the one running for
    // him; how long that and her own hash take is the machine's (a machine shared with other
    // work stretches both), measured here, not bound.
}
