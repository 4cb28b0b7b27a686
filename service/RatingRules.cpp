/*
 * Derives the score limits and moves of each board from the scoring rule, and checks sent ratings
 * against the two rating formulas to 15 significant digits.
 */
#include "service/RatingRules.h"

#include <cmath>

namespace MoxService {
namespace {

constexpr std::int64_t BaseScore = 1000;
constexpr std::int64_t BlockScore = 200;

// The score of a won game before the moves are taken off.
std::int64_t scoreWithoutMoves(int boardSize)
{
    // Board 6: 1000 + 200 * 7 = 2400.
    return BaseScore + BlockScore * (boardSize + 1);
}

} // namespace

std::int64_t bestReachableScore(int boardSize)
{
    // Board 6: 2400 - 7 = 2393.
    return scoreWithoutMoves(boardSize) - (boardSize + 1);
}

std::optional<std::int64_t> movesForScore(int boardSize, std::int64_t score)
{
    if (boardSize < SmallestBoard || boardSize > LargestBoard || score < 0 || score > bestReachableScore(boardSize))
        return std::nullopt;
    // Board 6, score 2000: 400 moves.
    return scoreWithoutMoves(boardSize) - score;
}

std::optional<std::int64_t> fewestMovesForScore(std::int64_t score)
{
    std::optional<std::int64_t> fewest;
    // Score 1500 gives 500 moves on board 4 and 1300 on board 8, so board 4's 500 is kept.
    for (int n = SmallestBoard; n <= LargestBoard; ++n)
        if (const auto moves = movesForScore(n, score); moves && (!fewest || *moves < *fewest))
            fewest = moves;
    return fewest;
}

long double ratingOnStart(std::int64_t newKon, double rating)
{
    const long double n = newKon;
    const long double t = n - 1;
    return (t * (rating - t)) / n + n;
}

long double ratingOnEnd(std::int64_t kon, std::int64_t score, double rating)
{
    const long double n = kon;
    return (n * (rating - n) + score) / n + n;
}

bool sameRating(double sent, long double expected)
{
    const double value = double(expected);
    const double magnitude = std::fabs(value);
    if (magnitude < 0.00001) // written as 0
        return std::fabs(sent) < 0.00001;
    // Two units of the fifteenth significant digit: the game and the service may round the
    // last digit apart.
    const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 14);
    return std::fabs(sent - value) <= 2 * unit;
}

std::optional<std::int64_t> scoreBehindRating(std::int64_t kon, double rating, double sent)
{
    if (kon < 1)
        return std::nullopt;
    // ratingOnEnd(kon, s, rating) - ratingOnEnd(kon, 0, rating) = s / kon
    const long double exact = (static_cast<long double>(sent) - ratingOnEnd(kon, 0, rating)) * kon;
    if (!std::isfinite(double(exact)) || exact < -0.5L || exact > 1e12L)
        return std::nullopt;
    // The rounded score is checked again through the formula, so a sent rating lying between two
    // whole scores gives nothing.
    const auto score = static_cast<std::int64_t>(std::llround(double(exact)));
    if (!sameRating(sent, ratingOnEnd(kon, score, rating)))
        return std::nullopt;
    return score;
}

} // namespace MoxService
