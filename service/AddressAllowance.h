#pragma once
// A rate per client address: each address holds up to `burst` tokens, earns `perSecond` of
// them back, and spends one per call; a call without a token is refused. Used for the writes
// anyone may make without an account (tournament results, statistics), so that one address
// can neither fill the store nor keep its writes busy, while a player far faster than any
// game plays never meets the bound.
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

class AddressAllowance {
public:
    using Clock = std::chrono::steady_clock;

    AddressAllowance(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    // Spends a token of the address; false (refuse the call) when it has none.
    bool take(std::string_view address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };

    const double perSecond_;
    const double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace MoxService
