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

TEST(LoginThrottle, ThrottlesANickAfterFiveFailuresForTheWindow)
{
    LoginThrottle throttle;
    const auto t0 = LoginThrottle::Clock::now();
    for (int i = 0; i < 5; ++i) {
        const std::string address = "10.0.0." + std::to_string(i);
        ASSERT_TRUE(throttle.begin("Anna", address, t0)) << i;
        throttle.failed("Anna", address, t0);
    }
    EXPECT_FALSE(throttle.begin("Anna", "10.0.0.9", t0 + 59s)); // whatever the address
    ASSERT_TRUE(throttle.begin("Boris", "10.0.0.1", t0 + 59s));
    throttle.abandoned("10.0.0.1");
    EXPECT_TRUE(throttle.begin("Anna", "10.0.0.9", t0 + 60s));
}

TEST(LoginThrottle, ThrottlesAnAddressAfterTwentyFailuresOverAnyNicks)
{
    LoginThrottle throttle;
    const auto t0 = LoginThrottle::Clock::now();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(throttle.begin("Ghost" + std::to_string(i), "10.0.0.1", t0)) << i;
        throttle.failed("Ghost" + std::to_string(i), "10.0.0.1", t0);
    }
    EXPECT_FALSE(throttle.begin("Anna", "10.0.0.1", t0 + 1s));
    EXPECT_TRUE(throttle.begin("Anna", "10.0.0.2", t0 + 1s));
    EXPECT_TRUE(throttle.begin("Anna", "10.0.0.1", t0 + 61s));
}

TEST(LoginThrottle, RightPasswordForgetsTheNicksFailuresOnly)
{
    LoginThrottle throttle;
    const auto t0 = LoginThrottle::Clock::now();
    const auto fail = [&](const char* nick, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(throttle.begin(nick, "10.0.0.1", t0));
            throttle.failed(nick, "10.0.0.1", t0);
        }
    };
    fail("Anna", 4);
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.1", t0));
    throttle.succeeded("Anna", "10.0.0.1");
    fail("Anna", 4);
    ASSERT_TRUE(throttle.begin("Anna", "10.0.0.2", t0)); // 4 since the success
    throttle.abandoned("10.0.0.2");
    fail("Ghost", 4);
    fail("Casper", 4);
    fail("Spook", 4);
    EXPECT_FALSE(throttle.begin("Boris", "10.0.0.1", t0)); // 8 + 12 from the address
}

TEST(LoginThrottle, AnAddressRunsTwoChecksAtOnce)
{
    LoginThrottle throttle;
    EXPECT_TRUE(throttle.begin("Anna", "10.0.0.1"));
    EXPECT_TRUE(throttle.begin("Boris", "10.0.0.1"));
    EXPECT_FALSE(throttle.begin("Casper", "10.0.0.1"));
    EXPECT_TRUE(throttle.begin("Casper", "10.0.0.2"));
    throttle.succeeded("Anna", "10.0.0.1");
    EXPECT_TRUE(throttle.begin("Casper", "10.0.0.1"));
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
