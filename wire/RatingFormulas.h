#pragma once
// The rating of this game in the club: the mean score over all rated games started plus
// one point per game. A rated game counts as a score of 0 when it starts; when it is won,
// its score replaces that 0. All arithmetic is in long double; the result is kept as a double.
#include <cstdint>
#include <optional>

namespace MoxOnline {

// (t * (R - t / d) - c) / n + n / d with t = n - b. The game calls it with n = the new game
// count, b = 1, c = 0, d = 1. Nothing when n - b overflows 32 bits or n or d is 0.
std::optional<double> RatingOnStart(std::int32_t n, std::int32_t b, std::int32_t c, std::int32_t d, double R);

// (n * (R - n / d) + c + s) / n + n / d. The game calls it with n = the game count, s = the
// won game's score, c = 0, d = 1. Nothing when n or d is 0.
std::optional<double> RatingOnEnd(std::int32_t n, std::int32_t s, std::int32_t c, std::int32_t d, double R);

// The game count after one more rated game; nothing when it would overflow 32 bits.
std::optional<std::int32_t> nextGameCount(std::int32_t kon);

// The Zors a rated game earns with its Darad Aru Vad place: 25 for place 1, 10 for places 2
// to 10, 0 otherwise.
int ZorsRewardForPlace(int place);

} // namespace MoxOnline
