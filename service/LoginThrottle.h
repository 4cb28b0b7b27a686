#pragma once
// Password checks, watched per nick and per client address. A nick or an address that failed
// too often within the window is throttled until the window has passed, and an address has
// only a few checks running at once: a check beyond that is refused at once, without spending
// a password hash, so that guessing and floods of made-up nicks cannot starve real members of
// the hashing time.
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

struct ThrottleRules {
    int failuresPerNick = 5;
    int failuresPerAddress = 20;
    int checksAtOncePerAddress = 2;
    std::chrono::seconds window{60};
};

class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit LoginThrottle(ThrottleRules rules = {}) : rules_(rules) {}

    // Starts a check; false (refuse it at once) while the nick or the address is throttled or
    // the address has its checks at once running. Every started check ends with one of the
    // three calls below.
    bool begin(std::string_view nick, std::string_view address, Clock::time_point now = Clock::now());
    // A wrong password or an unknown nick.
    void failed(std::string_view nick, std::string_view address, Clock::time_point now = Clock::now());
    // The right password: the nick's failures are forgotten (the address's are not).
    void succeeded(std::string_view nick, std::string_view address);
    // Neither: the check could not be made.
    void abandoned(std::string_view address);

private:
    struct Count {
        int failures = 0;
        Clock::time_point windowStart;
    };
    using Counts = std::unordered_map<std::string, Count>;

    bool throttled(Counts& counts, std::string_view key, int limit, Clock::time_point now);
    void count(Counts& counts, std::string_view key, Clock::time_point now);
    void forgetOld(Counts& counts, Clock::time_point now);
    void checkEnded(std::string_view address);

    const ThrottleRules rules_;
    std::mutex mutex_;
    Counts nicks_;
    Counts addresses_;
    std::unordered_map<std::string, int> running_; // checks running per address
};

} // namespace MoxService
