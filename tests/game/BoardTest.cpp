// The board model: deals, the lock pass, the block count, the score and the hit test.
#include "app/Board.h"
#include "tests/support/BoardRows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct Tally {
    int empty = 0;
    std::array<int, 20> byCode{};
    bool outsideClean = true;
};

Tally count(const Board& b, int n)
{
    Tally t;
    for (int c = 1; c <= MaxBoardSize; ++c)
        for (int r = 1; r <= MaxBoardSize; ++r) {
            const int v = b(c, r);
            if (c > n || r > n) {
                t.outsideClean = t.outsideClean && v == 0;
                continue;
            }
            if (v == 0)
                ++t.empty;
            else
                ++t.byCode[v];
        }
    return t;
}

} // namespace

class DealTest : public ::testing::TestWithParam<int> {};

TEST_P(DealTest, EveryDealHasOneEmptyCellAndNMinusOneFreeFiguresPerColour)
{
    const int n = GetParam();
    for (int deal = 0; deal < 300; ++deal) {
        const Board b = dealBoard(n, std::uint64_t(1234 + n) * 1000 + std::uint64_t(deal));
        const Tally t = count(b, n);
        ASSERT_EQ(t.empty, 1);
        ASSERT_TRUE(t.outsideClean);
        for (int colour = 1; colour <= 19; ++colour) {
            const int expected = colour <= n + 1 ? n - 1 : 0;
            ASSERT_EQ(t.byCode[colour], expected) << "code " << colour << " deal " << deal;
        }
        ASSERT_EQ(CountBlocks(b, n), 0);
        ASSERT_EQ(LockBlocks(b, n), b) << "no colour of a deal is connected";
    }
}

TEST_P(DealTest, TheFirstCellDrawsEveryCodeAlike)
{
    // The first draw of a deal is uniform over all n + 2 codes: over many deals cell [1][1]
    // holds the empty cell and each colour about equally often.
    const int n = GetParam();
    const int deals = 3000;
    std::array<int, 10> seen{};
    for (int deal = 0; deal < deals; ++deal)
        ++seen[dealBoard(n, std::uint64_t(99000 + deal))(1, 1)];
    const double expected = double(deals) / (n + 2);
    for (int v = 0; v <= n + 1; ++v) {
        EXPECT_GT(seen[v], 0.7 * expected) << "code " << v;
        EXPECT_LT(seen[v], 1.3 * expected) << "code " << v;
    }
}

TEST_P(DealTest, OneSeedDealsOneBoard)
{
    const int n = GetParam();
    EXPECT_EQ(dealBoard(n, std::uint64_t(77)), dealBoard(n, std::uint64_t(77)));
    EXPECT_NE(dealBoard(n, std::uint64_t(77)), dealBoard(n, std::uint64_t(78)));
}

INSTANTIATE_TEST_SUITE_P(AllSizes, DealTest, ::testing::Values(4, 5, 6, 7, 8));

TEST(LockBlocksTest, ConnectedColourLocksAndSeparateGroupsDoNot)
{
    // Colours 1, 4 and 5 each form one group and lock; colour 2 lies in three pieces and
    // colour 3 in two (one of them two figures long), so both stay free.
    const Board before = boardFromRows({
        "1123",
        "1.32",
        "2435",
        "4455",
    });
    const Board after = LockBlocks(before, 4);
    EXPECT_EQ(after, boardFromRows({
        "aa23",
        "a.32",
        "2d3e",
        "ddee",
    }));
    EXPECT_EQ(CountBlocks(after, 4), 3);
}

TEST(LockBlocksTest, DiagonalContactDoesNotJoin)
{
    const Board b = boardFromRows({
        "1234",
        "5123",
        "4512",
        "345.",
    });
    EXPECT_EQ(LockBlocks(b, 4), b);
}

TEST(LockBlocksTest, JoiningTheTwoGroupsLocksTheWholeColourAtOnce)
{
    // 8 x 8: colour 1 has seven figures, six in a row and one apart; the move of the
    // lone figure next to the row locks all seven.
    Board b = boardFromRows({
        "111111.2",
        "23456712",
        "34567893",
        "45678924",
        "56789235",
        "67892346",
        "78923457",
        "89345689",
    });
    EXPECT_EQ(CountBlocks(LockBlocks(b, 8), 8), 0);
    ASSERT_EQ(moveFigure(b, 8, 7, 2), MoveDirection::Up);
    b = LockBlocks(b, 8);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(b(c, 1), 11);
    EXPECT_EQ(b(8, 1), 2);
    EXPECT_EQ(CountBlocks(b, 8), 1);
}

TEST(LockBlocksTest, LockedFiguresStayLocked)
{
    const Board locked = boardFromRows({
        "aabb",
        "acb.",
        "cddc",
        "deee",
    });
    EXPECT_EQ(LockBlocks(locked, 4), locked);
}

TEST(CountBlocksTest, RoundsHalvesToEven)
{
    // locked cells -> blocks for N = 5 (4 figures per colour): 2/4 rounds to 0, 6/4 to 2,
    // 10/4 to 2; 3/4 to 1; 5/4 to 1.
    struct Case { int lockedCells; int blocks; };
    for (const Case k : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 2},
                         Case{10, 2}, Case{14, 4}, Case{24, 6}}) {
        Board b;
        int placed = 0;
        for (int c = 1; c <= 5 && placed < k.lockedCells; ++c)
            for (int r = 1; r <= 5 && placed < k.lockedCells; ++r, ++placed)
                b(c, r) = 11;
        EXPECT_EQ(CountBlocks(b, 5), k.blocks) << k.lockedCells << " locked cells";
    }
}

TEST(CountBlocksTest, CountsOnlyInsideTheBoard)
{
    Board b;
    b(5, 5) = 11;
    b(8, 8) = 12;
    b(1, 1) = 13;
    b(1, 2) = 13;
    b(1, 3) = 13;
    EXPECT_EQ(CountBlocks(b, 4), 1);
}

TEST(ScoreForTest, FormulaAndFloor)
{
    struct Case { int n, moves, blocks, score; };
    for (const Case k : {Case{4, 0, 0, 1000}, Case{4, 37, 5, 1963}, Case{8, 10, 9, 2790},
                         Case{4, 1000, 0, 0}, Case{4, 1200, 0, 0}, Case{6, 1200, 1, 0},
                         Case{6, 1200, 2, 200}}) {
        EXPECT_EQ(ScoreFor(k.n, k.moves, k.blocks), k.score) << k.moves << " moves " << k.blocks << " blocks";
    }
}

TEST(BoardGeometryTest, OriginsAndPictureSizes)
{
    const int sizes[] = {280, 322, 366, 407, 450};
    for (int n = 4; n <= 8; ++n) {
        EXPECT_EQ(BoardOrigin(n), n == 8 ? 54 : 53);
        EXPECT_EQ(boardPictureSize(n), sizes[n - 4]);
    }
}

TEST(BoardGeometryTest, BoardIsCentredTwoPixelsPastTheMiddle)
{
    // 850 x 600 client area; 407 gives halves that round to the even neighbour.
    struct Case { int size, left, top; };
    for (const Case k : {Case{280, 287, 162}, Case{322, 266, 141}, Case{366, 244, 119},
                         Case{407, 224, 98}, Case{450, 202, 77}}) {
        EXPECT_EQ(centredBoardOffset(850, k.size), k.left) << k.size;
        EXPECT_EQ(centredBoardOffset(600, k.size), k.top) << k.size;
    }
}

TEST(HitCellTest, ByteRuleAtTheEdges)
{
    struct Case { int x, y; int column, row; bool onBoard; };
    const int o = 53;
    for (const Case k : {
             Case{o, o, 1, 1, true},
             Case{o + 41, o + 41, 1, 1, true},
             Case{o + 42, o + 83, 2, 2, true},
             Case{o - 20, o + 50, 1, 2, true},  // 20 px left of column 1: still column 1
             Case{o - 41, o, 1, 1, true},
             Case{o - 42, o, 0, 1, false},      // 42 px left: outside
             Case{o - 84, o, 255, 1, false},    // further left wraps around as a byte
             Case{o, o - 42, 1, 0, false},
             Case{o + 4 * 42 - 1, o, 4, 1, true},
             Case{o + 4 * 42, o, 5, 1, false},
         }) {
        const CellIndex cell = hitCell(k.x, k.y, o);
        EXPECT_EQ(cell.column, k.column) << k.x << "," << k.y;
        EXPECT_EQ(cell.row, k.row) << k.x << "," << k.y;
        EXPECT_EQ(isOnBoard(cell, 4), k.onBoard) << k.x << "," << k.y;
    }
}

TEST(MoveFigureTest, SlidesIntoTheEmptyEdgeNeighbourOnly)
{
    const Board start = boardFromRows({
        "1234",
        "51.3",
        "4512",
        "3452",
    });
    struct Case { int c, r; MoveDirection d; };
    for (const Case k : {Case{2, 2, MoveDirection::Right}, Case{4, 2, MoveDirection::Left},
                         Case{3, 1, MoveDirection::Down}, Case{3, 3, MoveDirection::Up},
                         Case{2, 1, MoveDirection::None}, Case{4, 3, MoveDirection::None}}) {
        Board b = start;
        const std::uint8_t code = b(k.c, k.r);
        EXPECT_EQ(moveFigure(b, 4, k.c, k.r), k.d) << k.c << "," << k.r;
        if (k.d == MoveDirection::None) {
            EXPECT_EQ(b, start);
        } else {
            EXPECT_EQ(b(3, 2), code);
            EXPECT_EQ(b(k.c, k.r), 0);
        }
    }
}

TEST(MoveFigureTest, TheBoardEdgeIsNotAnEmptyNeighbour)
{
    // Cells beyond N hold 0 in storage, but they are outside the board.
    Board b = boardFromRows({
        "1234",
        "5123",
        "4512",
        "345.",
    });
    EXPECT_EQ(emptyNeighbour(b, 4, 4, 1), MoveDirection::None);
    EXPECT_EQ(emptyNeighbour(b, 4, 1, 4), MoveDirection::None);
    EXPECT_EQ(emptyNeighbour(b, 4, 3, 4), MoveDirection::Right);
}

TEST(ArrowKeyTest, PicksTheEmptyCellsNeighbourOnTheFarSideOfTheKey)
{
    const Board middle = boardFromRows({"1234", "51.3", "4512", "3452"}); // empty at column 3, row 2
    const Board corner = boardFromRows({".234", "5113", "4512", "3452"}); // empty at column 1, row 1
    struct Case { const Board* board; MoveDirection key; int column, row; };
    for (const Case k : {Case{&middle, MoveDirection::Left, 4, 2}, Case{&middle, MoveDirection::Right, 2, 2},
                         Case{&middle, MoveDirection::Up, 3, 3}, Case{&middle, MoveDirection::Down, 3, 1},
                         Case{&corner, MoveDirection::Left, 2, 1}, Case{&corner, MoveDirection::Up, 1, 2},
                         Case{&corner, MoveDirection::Right, 0, 0}, Case{&corner, MoveDirection::Down, 0, 0},
                         Case{&middle, MoveDirection::None, 0, 0}}) {
        const CellIndex cell = cellForArrowKey(*k.board, 4, k.key);
        EXPECT_EQ(cell.column, k.column) << int(k.key);
        EXPECT_EQ(cell.row, k.row) << int(k.key);
    }
    // The empty cell on the last column of a smaller board: nothing beyond column N moves.
    const Board edge = boardFromRows({"1234", "5113", "4512", "345."});
    EXPECT_EQ(cellForArrowKey(edge, 4, MoveDirection::Left).column, 0);
    // A board with no single empty cell (the cleared board before the first deal) gives nothing.
    EXPECT_EQ(cellForArrowKey(Board{}, 4, MoveDirection::Left).column, 0);
}
