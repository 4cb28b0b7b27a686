/*
 * Keeps one token bucket per address under one mutex: take refills it from the time since its last
 * update, capped at burst, then spends a whole token. A new address starts with a full bucket, so
 * dropping buckets that would be full again changes no answer.
 */
#include "service/AddressAllowance.h"

#include <algorithm>

namespace MoxService {
namespace {

// Past this many addresses the ones whose buckets have filled again are dropped.
constexpr std::size_t AddressesKept = 10000;

} // namespace

bool AddressAllowance::take(std::string_view address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    const auto refilled = [&](const Bucket& bucket) {
        // For example, with perSecond 0.5 and burst 3, a bucket at 1 token seen 2 s later holds
        // min(3, 1 + 1) = 2.
        return std::min(burst_, bucket.tokens + perSecond_ * std::chrono::duration<double>(now - bucket.updated).count());
    };
    if (buckets_.size() >= AddressesKept)
        std::erase_if(buckets_, [&](const auto& entry) { return refilled(entry.second) >= burst_; });
    const auto [found, added] = buckets_.try_emplace(std::string(address), Bucket{burst_, now});
    Bucket& bucket = found->second;
    bucket.tokens = refilled(bucket);
    bucket.updated = now;
    // A refused call still keeps the refilled fraction, because updated has already moved to now.
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

} // namespace MoxService
