#pragma once
// Password checks and account creations, watched per nick, per client address and per pair of
// the two. Every check counts as a failure from the moment it starts until it succeeds, so a
// burst of guesses sent at once is counted before any of them is answered. A pair that failed
// too often is locked for the window, while the nick's owner calling from an address that has
// not failed still gets in: a nick that failed often everywhere is only slowed, one check at a
// time from the addresses that failed for it. A check beyond a limit is refused at once,
// without spending a password hash, so that guessing, floods of made-up nicks and floods of new
// accounts cannot starve real members of the hashing time; the hashes that do run are shared
// between addresses in turn (FairSlots).
#include "service/FairSlots.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace MoxService {

struct ThrottleRules {
    int failuresPerNickAndAddress = 5;     // then that address's checks of that nick wait for the window
    int failuresPerAddress = 20;           // then every check of that address waits for the window
    int failuresBeforeNickSlows = 5;       // over every address, within the window
    std::chrono::milliseconds slowNickSpacing{2000}; // then a check from an address that failed for it
    int checksAtOncePerAddress = 2;        // password checks and account creations together
    std::chrono::seconds window{60};
    int accountsPerAddress = 10;           // account creations started within the account window
    std::chrono::seconds accountWindow{3600};
    // Password hashes run at once, shared between addresses: one per core (more only slow each
    // other down), 2 to 4.
    int hashesAtOnce = int(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
    int hashesAtOncePerNick = 1;           // of them for one nick while other nicks wait
};

class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit LoginThrottle(ThrottleRules rules = {}) : rules_(rules), hashSlots_(rules.hashesAtOnce, rules.hashesAtOncePerNick) {}

    // Starts a password check; false (refuse it at once) while a limit holds. Every started
    // check ends with one of the three calls below.
    bool begin(std::string_view nick, std::string_view address, Clock::time_point now = Clock::now());
    // A wrong password or an unknown nick: the failure counted at the start stays.
    void failed(std::string_view nick, std::string_view address);
    // The right password: the failure counted at the start is taken back, and the pair's
    // failures are forgotten (the nick's and the address's other ones are not).
    void succeeded(std::string_view nick, std::string_view address);
    // Neither: the check could not be made; its failure is taken back.
    void abandoned(std::string_view nick, std::string_view address);

    // Starts an account creation, a password hash like a check: false (refuse it at once) while
    // the address has its checks at once running, is throttled, or started its accounts of the
    // window. Ends with creationEnded.
    bool beginCreation(std::string_view address, Clock::time_point now = Clock::now());
    void creationEnded(std::string_view address);

    // The turns of the password hashes, shared between addresses.
    FairSlots& hashSlots() { return hashSlots_; }

private:
    struct Count {
        int failures = 0;
        Clock::time_point windowStart;
    };
    struct NickState {
        Count failures;
        Clock::time_point lastSlowCheck;
    };
    using Counts = std::unordered_map<std::string, Count>;

    int current(Counts& counts, const std::string& key, std::chrono::seconds window, Clock::time_point now);
    void add(Count& count, int amount, std::chrono::seconds window, Clock::time_point now);
    void takeBack(Counts& counts, const std::string& key);
    void forgetOld(Clock::time_point now);
    void checkEnded(std::string_view address);

    const ThrottleRules rules_;
    std::mutex mutex_;
    Counts pairs_;     // failures per nick and address, keyed "<nick>\n<address>"
    Counts addresses_; // failures per address
    Counts creations_; // account creations per address
    std::unordered_map<std::string, NickState> nicks_;
    std::unordered_map<std::string, int> running_; // checks and creations running per address
    FairSlots hashSlots_;
};

} // namespace MoxService
