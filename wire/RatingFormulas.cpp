/*
 * Computes the club rating when a game starts or ends, in long double, giving nothing when a
 * divisor is 0, a 32-bit step overflows or the result is not finite.
 */
#include "wire/RatingFormulas.h"

#include <cmath>

namespace MoxOnline {
namespace {

std::optional<double> finite(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return double(value);
}

} // namespace

std::optional<double> RatingOnStart(std::int32_t n, std::int32_t b, std::int32_t c, std::int32_t d, double R)
{
    std::int32_t t = 0;
    if (__builtin_sub_overflow(n, b, &t) || n == 0 || d == 0)
        return std::nullopt;
    const long double lt = t, ln = n, ld = d;
    // With n = 4, b = 1, c = 0, d = 1 and R = 13 (mean 10 over 3 games plus 3): 3 * (13 - 3) / 4 +
    // 4 = 11.5, the mean 7.5 over 4 games plus 4.
    return finite((lt * ((long double)R - lt / ld) - (long double)c) / ln + ln / ld);
}

std::optional<double> RatingOnEnd(std::int32_t n, std::int32_t s, std::int32_t c, std::int32_t d, double R)
{
    if (n == 0 || d == 0)
        return std::nullopt;
    const long double ln = n, ld = d;
    return finite((ln * ((long double)R - ln / ld) + (long double)c + (long double)s) / ln + ln / ld);
}

std::optional<std::int32_t> nextGameCount(std::int32_t kon)
{
    std::int32_t next = 0;
    if (__builtin_add_overflow(kon, 1, &next))
        return std::nullopt;
    return next;
}

int ZorsRewardForPlace(int place)
{
    if (place == 1)
        return 25;
    if (place >= 2 && place <= 10)
        return 10;
    return 0;
}

} // namespace MoxOnline
