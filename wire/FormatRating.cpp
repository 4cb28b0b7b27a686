/*
 * Rounds the rating to whole thousandths, then prints the integer part, a comma and three digits;
 * for magnitudes too large for exact integers it prints %.3f and swaps the point for a comma.
 */
#include "wire/FormatRating.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace MoxOnline {

std::string FormatRating(double rating)
{
    if (!std::isfinite(rating))
        return "0,000";
    const double thousandths = std::nearbyint(rating * 1000.0); // ties to even in the default mode
    char text[64];
    if (std::fabs(thousandths) < 9.0e15) {
        const long long k = std::llround(thousandths);
        // The sign is printed apart from the magnitude: k = -1234 gives magnitude 1234 and the
        // text "-1,234".
        const unsigned long long magnitude = k < 0 ? 0ULL - (unsigned long long)k : (unsigned long long)k;
        std::snprintf(text, sizeof text, "%s%llu,%03llu", k < 0 ? "-" : "", magnitude / 1000, magnitude % 1000);
    } else {
        std::snprintf(text, sizeof text, "%.3f", thousandths / 1000.0);
        for (char* p = text; *p; ++p)
            if (*p == '.')
                *p = ',';
    }
    return text;
}

} // namespace MoxOnline
