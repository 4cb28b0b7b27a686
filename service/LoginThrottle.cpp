/*
 * Throttles password checks and account creations with windowed counts in maps kept under one
 * mutex. begin counts a failure at once for the pair, the address and the nick, and raises the
 * address's running count. failed, succeeded and abandoned lower the running count and differ only
 * in which failures they take back. beginCreation and creationEnded share that running count, so
 * one cap holds checks and creations together. Maps are pruned only when they grow past KeysKept.
 */
#include "service/LoginThrottle.h"

namespace MoxService {
namespace {

// Past this many counted keys the ones whose window has passed are dropped.
constexpr std::size_t KeysKept = 10000;

std::string pairKey(std::string_view nick, std::string_view address)
{
    std::string key(nick);
    key += '\n';
    key += address;
    return key;
}

} // namespace

// The count of a key within its window; a passed window is forgotten.
int LoginThrottle::current(Counts& counts, const std::string& key, std::chrono::seconds window, Clock::time_point now)
{
    const auto found = counts.find(key);
    if (found == counts.end())
        return 0;
    // An expired entry is erased as it is read, so lookups also shrink the map. With a 60 s
    // window, four failures from a window that began 60 s ago read as 0.
    if (now - found->second.windowStart >= window) {
        counts.erase(found);
        return 0;
    }
    return found->second.failures;
}

void LoginThrottle::add(Count& count, int amount, std::chrono::seconds window, Clock::time_point now)
{
    // A new window starts only when the count is empty or expired. windowStart thus marks the
    // first failure of a fixed window, and later failures do not extend it.
    if (count.failures <= 0 || now - count.windowStart >= window)
        count = Count{0, now};
    count.failures += amount;
}

void LoginThrottle::takeBack(Counts& counts, const std::string& key)
{
    const auto found = counts.find(key);
    // A key that was already forgotten or erased is left alone, so a late take-back cannot push a
    // count below zero.
    if (found != counts.end() && --found->second.failures <= 0)
        counts.erase(found);
}

void LoginThrottle::forgetOld(Clock::time_point now)
{
    const auto old = [&](const auto& entry) { return now - entry.second.windowStart >= rules_.window; };
    std::erase_if(pairs_, old);
    std::erase_if(addresses_, old);
    std::erase_if(creations_, [&](const auto& entry) { return now - entry.second.windowStart >= rules_.accountWindow; });
    // A nick is kept past its failure window while its slow-check spacing still runs, so pruning
    // cannot lift the slowing early.
    std::erase_if(nicks_, [&](const auto& entry) {
        return now - entry.second.failures.windowStart >= rules_.window
            && now - entry.second.lastSlowCheck >= rules_.slowNickSpacing;
    });
}

bool LoginThrottle::begin(std::string_view nick, std::string_view address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    // This is a full scan over every map, run only once the counted keys reach KeysKept.
    if (pairs_.size() + addresses_.size() + nicks_.size() >= KeysKept)
        forgetOld(now);
    const std::string addressKey(address);
    const std::string pair = pairKey(nick, address);
    // Read before anything is counted. The slowing below applies only to an address that already
    // failed for this nick.
    const int pairFailures = current(pairs_, pair, rules_.window, now);
    if (pairFailures >= rules_.failuresPerNickAndAddress
        || current(addresses_, addressKey, rules_.window, now) >= rules_.failuresPerAddress)
        return false;
    int& running = running_[addressKey];
    NickState& state = nicks_[std::string(nick)];
    const bool refused = [&] {
        if (running >= rules_.checksAtOncePerAddress)
            return true;
        if (now - state.failures.windowStart >= rules_.window)
            state.failures = Count{};
        // A nick that failed often is slowed for the addresses that failed for it, not for others.
        if (pairFailures > 0 && state.failures.failures >= rules_.failuresBeforeNickSlows) {
            // With 2 s spacing, a check at t=0 sets lastSlowCheck, one at t=1.5 is refused, and
            // one at t=2 may run.
            if (now - state.lastSlowCheck < rules_.slowNickSpacing)
                return true;
            state.lastSlowCheck = now;
        }
        return false;
    }();
    if (refused) {
        // operator[] above created the running entry. A refused check removes it again when
        // nothing runs, so refusals leave no running keys behind.
        if (running == 0)
            running_.erase(addressKey);
        return false;
    }
    ++running;
    // The failure is counted before the password is checked, so concurrent guesses see each
    // other's counts.
    add(pairs_[pair], 1, rules_.window, now);
    add(addresses_[addressKey], 1, rules_.window, now);
    add(state.failures, 1, rules_.window, now);
    return true;
}

void LoginThrottle::checkEnded(std::string_view address)
{
    // Has no lock of its own: every caller already holds mutex_.
    const auto found = running_.find(std::string(address));
    if (found != running_.end() && --found->second <= 0)
        running_.erase(found);
}

void LoginThrottle::failed(std::string_view nick, std::string_view address)
{
    std::lock_guard lock(mutex_);
    checkEnded(address);
}

void LoginThrottle::succeeded(std::string_view nick, std::string_view address)
{
    std::lock_guard lock(mutex_);
    checkEnded(address);
    // Success forgets the whole pair, while the address and the nick each lose only this check's
    // one failure.
    pairs_.erase(pairKey(nick, address));
    takeBack(addresses_, std::string(address));
    if (const auto state = nicks_.find(std::string(nick)); state != nicks_.end() && state->second.failures.failures > 0)
        --state->second.failures.failures;
}

void LoginThrottle::abandoned(std::string_view nick, std::string_view address)
{
    std::lock_guard lock(mutex_);
    checkEnded(address);
    takeBack(pairs_, pairKey(nick, address));
    takeBack(addresses_, std::string(address));
    if (const auto state = nicks_.find(std::string(nick)); state != nicks_.end() && state->second.failures.failures > 0)
        --state->second.failures.failures;
}

bool LoginThrottle::beginCreation(std::string_view address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    if (addresses_.size() + creations_.size() >= KeysKept)
        forgetOld(now);
    const std::string key(address);
    // A creation is also refused while the address is throttled for failed checks. Creations are
    // counted over the longer account window, by default 10 per 3600 s.
    if (current(addresses_, key, rules_.window, now) >= rules_.failuresPerAddress
        || current(creations_, key, rules_.accountWindow, now) >= rules_.accountsPerAddress)
        return false;
    const auto found = running_.find(key);
    if (found != running_.end() && found->second >= rules_.checksAtOncePerAddress)
        return false;
    ++running_[key];
    add(creations_[key], 1, rules_.accountWindow, now);
    return true;
}

void LoginThrottle::creationEnded(std::string_view address)
{
    std::lock_guard lock(mutex_);
    // Only the running slot is released; the creation stays counted for the account window.
    checkEnded(address);
}

} // namespace MoxService
