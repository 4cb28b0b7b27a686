// The deal from a seed and the replay of a game's moves, as another client must reproduce them
// from service/PROTOCOL.md: the generator's first numbers, one pinned board, and a replay that
// agrees move for move with the game's own rules.
#include "tests/support/BoardSolver.h"
#include "wire/Deal.h"
#include "wire/MoveList.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string rowsOf(const Board& board, int n)
{
    std::string text;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c)
            text += char('0' + board(c, r) % 10 + (board(c, r) >= LockedOffset ? 'a' - '0' - 1 : 0));
        text += '/';
    }
    return text;
}

} // namespace

TEST(DealGenerator, GivesSplitMix64sNumbersAndDrawsOverTheHighHalf)
{
    DealGenerator generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(generator.next(), 0x06C45D188009454Full);
    // 1 + (high 32 bits x k >> 32): 0xE220A839 x 6 >> 32 = 5.
    DealGenerator again(0);
    EXPECT_EQ(again.draw(6), 6);
}

TEST(DealFromSeed, PinnedBoardOfSeedOne)
{
    // The 4 x 4 board of seed 1, rows top to bottom, 0 the empty cell (PROTOCOL.md shows it).
    EXPECT_EQ(rowsOf(dealBoard(4, std::uint64_t(1)), 4), "1452/4123/1552/0433/");
}

TEST(MoveListText, EveryCellHasOneCharacterThatFormEncodingKeeps)
{
    std::vector<int> cells(64);
    for (int i = 0; i < 64; ++i)
        cells[std::size_t(i)] = i;
    const std::string text = encodeMoves(cells);
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(moveCellIndex(text[std::size_t(i)]), i);
    for (char outside : {'*', '+', '=', '&', '.', ' ', '\0', '\xC0'})
        EXPECT_EQ(moveCellIndex(outside), -1);
    EXPECT_EQ(moveCell(5, 2, 3), 7);
}

TEST(Replay, AgreesWithTheGamesRulesMoveForMove)
{
    // Random legal games on every size, checked against moveFigure and LockBlocks after each move.
    std::mt19937 rng(5);
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Board board = dealBoard(n, seed);
            std::vector<int> cells;
            for (int step = 0; step < 300; ++step) {
                const std::vector<std::pair<int, int>> movable = BoardSolver::movableFigures(board, n);
                if (movable.empty())
                    break;
                const auto [c, r] = movable[std::uniform_int_distribution<std::size_t>(0, movable.size() - 1)(rng)];
                moveFigure(board, n, c, r);
                board = LockBlocks(board, n);
                cells.push_back(moveCell(n, c, r));
                const Replay replay = replayMoves(n, seed, encodeMoves(cells));
                const int blocks = CountBlocks(board, n);
                ASSERT_EQ(replay.moves, int(cells.size()));
                ASSERT_EQ(replay.score, ScoreFor(n, int(cells.size()), blocks)) << "n " << n << " seed " << seed;
                ASSERT_EQ(replay.verdict == ReplayVerdict::Won, blocks == n + 1);
            }
        }
    }
}

TEST(Replay, RefusesWhatTheGameCouldNotPlay)
{
    const std::string won = BoardSolver::solve(4, 1).value();
    ASSERT_EQ(replayMoves(4, 1, won).verdict, ReplayVerdict::Won);
    EXPECT_EQ(replayMoves(4, 1, won).score, ScoreFor(4, int(won.size()), 5));
    EXPECT_EQ(replayMoves(5, 1, won).verdict == ReplayVerdict::Won, false) << "another board size";
    EXPECT_EQ(replayMoves(4, 2, won).verdict == ReplayVerdict::Won, false) << "another seed";
    EXPECT_EQ(replayMoves(4, 1, won.substr(0, won.size() - 1)).verdict, ReplayVerdict::Unsolved);
    EXPECT_EQ(replayMoves(4, 1, "").verdict, ReplayVerdict::Unsolved);
    // After the win nothing is free to move.
    EXPECT_EQ(replayMoves(4, 1, won + won.back()).verdict, ReplayVerdict::IllegalMove);
    // The empty cell of seed 1's board is column 1, row 4 (cell 3): no figure stands there.
    EXPECT_EQ(replayMoves(4, 1, "D").verdict, ReplayVerdict::IllegalMove);
    EXPECT_EQ(replayMoves(4, 1, "Q").verdict, ReplayVerdict::BadCharacter) << "cell 16 of a 4 x 4 board";
    EXPECT_EQ(replayMoves(4, 1, "*").verdict, ReplayVerdict::BadCharacter);
    EXPECT_EQ(replayMoves(4, 1, std::string(std::size_t(mostMovesOfWonGame(4)) + 1, 'A')).verdict,
              ReplayVerdict::TooLong);
    EXPECT_EQ(mostMovesOfWonGame(4), 2000);
    EXPECT_EQ(mostMovesOfWonGame(8), 2800);
}
