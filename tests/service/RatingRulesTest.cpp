// The game's rules as the service checks them: the scores a board can give, the moves behind a
// score and the two rating formulas, with the figures of the game's own examples.
#include "service/RatingRules.h"

#include <gtest/gtest.h>

using namespace MoxService;

TEST(RatingRules, BestScoreOfABoardLocksEveryColourInOneMoveEach)
{
    const struct {
        int board;
        std::int64_t best;
    } cases[] = {{4, 1995}, {5, 2194}, {6, 2393}, {7, 2592}, {8, 2791}};
    for (const auto& c : cases) {
        EXPECT_EQ(bestReachableScore(c.board), c.best) << c.board;
        EXPECT_EQ(movesForScore(c.board, c.best), c.board + 1) << c.board;
        EXPECT_EQ(movesForScore(c.board, c.best + 1), std::nullopt) << c.board;
    }
    EXPECT_EQ(movesForScore(4, 1963), 37); // the score rule's example: 37 moves, all five locked
    EXPECT_EQ(movesForScore(3, 100), std::nullopt);
    EXPECT_EQ(movesForScore(4, -1), std::nullopt);
}

TEST(RatingRules, FewestMovesTakeTheBoardThatGivesTheScoreSoonest)
{
    EXPECT_EQ(fewestMovesForScore(1150), 850);  // 4x4
    EXPECT_EQ(fewestMovesForScore(1995), 5);    // 4x4 at its best
    EXPECT_EQ(fewestMovesForScore(1996), 204);  // 5x5: 2200 - 1996
    EXPECT_EQ(fewestMovesForScore(0), 2000);    // a score of 0 takes 2000 moves or more
    EXPECT_EQ(fewestMovesForScore(2792), std::nullopt);
}

TEST(RatingRules, FormulasGiveTheGamesOwnFigures)
{
    // A first rated game: Kon 0 and rating 0 start it at 1; won with 1150 it ends at 1151.
    EXPECT_TRUE(sameRating(1.0, ratingOnStart(1, 0.0)));
    EXPECT_TRUE(sameRating(1151.0, ratingOnEnd(1, 1150, 1.0)));
    // Kon 2 with rating 1002 (mean 1000): the third game starts at 669.67 and, won with 900,
    // ends at 969.67.
    const long double start = ratingOnStart(3, 1002.0);
    EXPECT_TRUE(sameRating(669.666666666667, start));
    EXPECT_TRUE(sameRating(969.666666666667, ratingOnEnd(3, 900, 669.666666666667)));
    EXPECT_FALSE(sameRating(669.66666666667, start)); // one digit short
    EXPECT_FALSE(sameRating(670.0, start));
    EXPECT_TRUE(sameRating(0.0, ratingOnStart(1, 0.0) - 1));
}

TEST(RatingRules, ScoreBehindARatingIsFoundOnlyForAWholeScore)
{
    EXPECT_EQ(scoreBehindRating(1, 1.0, 1151.0), 1150);
    EXPECT_EQ(scoreBehindRating(3, 669.666666666667, 969.666666666667), 900);
    EXPECT_EQ(scoreBehindRating(3, 669.666666666667, 969.7), std::nullopt);
    EXPECT_EQ(scoreBehindRating(1, 1.0, 0.5), std::nullopt); // a negative score
    EXPECT_EQ(scoreBehindRating(0, 1.0, 1151.0), std::nullopt);
}
