#pragma once
// A rating as the club's tables show it.
#include <string>

namespace MoxOnline {

// Exactly three decimals after a comma, rounded half to even at the third: 12 -> "12,000",
// 12.5 -> "12,500", 12.3456 -> "12,346", 0 -> "0,000".
std::string FormatRating(double rating);

} // namespace MoxOnline
