#include "service/LoginThrottle.h"

namespace MoxService {
namespace {

// Past this many counted keys the ones whose window has passed are dropped.
constexpr std::size_t KeysKept = 10000;

} // namespace

bool LoginThrottle::throttled(Counts& counts, std::string_view key, int limit, Clock::time_point now)
{
    const auto found = counts.find(std::string(key));
    if (found == counts.end())
        return false;
    if (now - found->second.windowStart >= rules_.window) {
        counts.erase(found);
        return false;
    }
    return found->second.failures >= limit;
}

void LoginThrottle::count(Counts& counts, std::string_view key, Clock::time_point now)
{
    if (counts.size() >= KeysKept)
        forgetOld(counts, now);
    Count& c = counts[std::string(key)];
    if (c.failures == 0 || now - c.windowStart >= rules_.window)
        c = Count{0, now};
    ++c.failures;
}

void LoginThrottle::forgetOld(Counts& counts, Clock::time_point now)
{
    std::erase_if(counts, [&](const auto& entry) { return now - entry.second.windowStart >= rules_.window; });
}

bool LoginThrottle::begin(std::string_view nick, std::string_view address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    if (throttled(nicks_, nick, rules_.failuresPerNick, now)
        || throttled(addresses_, address, rules_.failuresPerAddress, now))
        return false;
    int& running = running_[std::string(address)];
    if (running >= rules_.checksAtOncePerAddress)
        return false;
    ++running;
    return true;
}

void LoginThrottle::checkEnded(std::string_view address)
{
    const auto found = running_.find(std::string(address));
    if (found != running_.end() && --found->second <= 0)
        running_.erase(found);
}

void LoginThrottle::failed(std::string_view nick, std::string_view address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    checkEnded(address);
    count(nicks_, nick, now);
    count(addresses_, address, now);
}

void LoginThrottle::succeeded(std::string_view nick, std::string_view address)
{
    std::lock_guard lock(mutex_);
    checkEnded(address);
    nicks_.erase(std::string(nick));
}

void LoginThrottle::abandoned(std::string_view address)
{
    std::lock_guard lock(mutex_);
    checkEnded(address);
}

} // namespace MoxService
