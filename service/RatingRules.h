#pragma once
// The rules of the game that a rated game's records must follow: the two rating formulas the
// game applies to the member's stored record, the scores a board can give and the fewest
// moves behind a score. The service checks every SaveGame against them.
//
// A won game on an N x N board (N = 4..8) scores 1000 - moves + 200 for each of its N + 1
// colours, never below 0. Every colour must move at least once to lock, so a game takes at
// least N + 1 moves.
#include <cstdint>
#include <optional>

namespace MoxService {

constexpr int SmallestBoard = 4;
constexpr int LargestBoard = 8;

// The best score a game on the board can give: every colour locked after the fewest moves.
std::int64_t bestReachableScore(int boardSize);

// The moves behind a score on the board (every colour locked); nothing when the board cannot
// give the score. A score of 0 stands for every game at least as long as the one giving 0.
std::optional<std::int64_t> movesForScore(int boardSize, std::int64_t score);

// The fewest moves behind the score on any board; nothing when no board can give it.
std::optional<std::int64_t> fewestMovesForScore(std::int64_t score);

// The rating when rated game number newKon starts (it counts as a score of 0):
// ((newKon - 1) * (rating - (newKon - 1))) / newKon + newKon.
long double ratingOnStart(std::int64_t newKon, double rating);

// The rating when rated game number kon is won with the score:
// (kon * (rating - kon) + score) / kon + kon.
long double ratingOnEnd(std::int64_t kon, std::int64_t score, double rating);

// True when a rating sent by the game is the expected one to the precision the game writes
// it with (15 significant digits).
bool sameRating(double sent, long double expected);

// The score that turns the rating into the sent one at the end of game kon, if the sent
// rating is the end rating of a whole score.
std::optional<std::int64_t> scoreBehindRating(std::int64_t kon, double rating, double sent);

} // namespace MoxService
