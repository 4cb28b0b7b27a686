/*
 * Finds colours whose figures form one connected group, counts locked blocks, scores a game and
 * slides figures. LockBlocks works on a copy: for each colour it marks that colour's cells, floods
 * from the first marked cell in column order with spreadGroup, and relabels that group as
 * colour+10 when it has n-1 cells. A move asks emptyNeighbour for the direction, which stepCell
 * then applies.
 */
#include "wire/Board.h"

#include <utility>
#include <vector>

namespace {

// Marks the group of cells holding `colour` that contains (c, r) with 2 in `mark`
// (1 = a cell of the colour not yet reached) and returns its size.
int spreadGroup(int mark[MaxBoardSize][MaxBoardSize], int n, int c, int r)
{
    // A cell is set to 2 when it is pushed and only cells still at 1 are pushed, so each cell
    // enters once and 64 slots always suffice.
    std::pair<int, int> pending[MaxBoardSize * MaxBoardSize];
    int waiting = 0;
    pending[waiting++] = {c, r};
    mark[c - 1][r - 1] = 2;
    int size = 0;
    while (waiting > 0) {
        auto [x, y] = pending[--waiting];
        ++size;
        const int dx[] = {-1, 1, 0, 0};
        const int dy[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            int nx = x + dx[k], ny = y + dy[k];
            if (nx < 1 || nx > n || ny < 1 || ny > n || mark[nx - 1][ny - 1] != 1)
                continue;
            mark[nx - 1][ny - 1] = 2;
            pending[waiting++] = {nx, ny};
        }
    }
    return size;
}

// Locks `colour` in `work` when its first group in column order holds all n-1 figures.
void lockColour(Board& work, int n, int colour)
{
    int mark[MaxBoardSize][MaxBoardSize] = {};
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            mark[c - 1][r - 1] = work(c, r) == colour ? 1 : 0;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (mark[c - 1][r - 1] != 1)
                continue;
            if (spreadGroup(mark, n, c, r) == n - 1) {
                for (int x = 1; x <= n; ++x)
                    for (int y = 1; y <= n; ++y)
                        if (mark[x - 1][y - 1] == 2)
                            work(x, y) = std::uint8_t(colour + LockedOffset);
            }
            return; // only the first group is examined
        }
    }
}

} // namespace

Board LockBlocks(const Board& board, int n)
{
    Board work = board;
    for (int colour = 1; colour <= n + 1; ++colour)
        lockColour(work, n, colour);
    return work;
}

int CountBlocks(const Board& board, int n)
{
    int locked = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board(c, r) >= 11)
                ++locked;
    // With n = 5 (per 4), 6 locked cells give 1 block and twiceRest 4 equal to per, so the odd 1
    // rounds up to 2; 10 cells give 2 with the same rest and stay 2. With n = 4, 8 cells give 2,
    // and twiceRest 4 is above 3, so 3.
    const int per = n - 1;
    int blocks = locked / per;
    const int twiceRest = 2 * (locked % per);
    if (twiceRest > per || (twiceRest == per && blocks % 2 == 1))
        ++blocks;
    return blocks;
}

int ScoreFor(int /*n*/, int moves, int blocks)
{
    // Example: 150 moves and 5 blocks give 1000 - 150 + 1000 = 1850.
    const int score = 1000 - moves + 200 * blocks;
    return score < 0 ? 0 : score;
}

MoveDirection emptyNeighbour(const Board& board, int n, int column, int row)
{
    // Each neighbour is bounds-checked before it is read; the first empty one in the order left,
    // right, up, down wins.
    if (column > 1 && board(column - 1, row) == EmptyCell)
        return MoveDirection::Left;
    if (column < n && board(column + 1, row) == EmptyCell)
        return MoveDirection::Right;
    if (row > 1 && board(column, row - 1) == EmptyCell)
        return MoveDirection::Up;
    if (row < n && board(column, row + 1) == EmptyCell)
        return MoveDirection::Down;
    return MoveDirection::None;
}

void stepCell(MoveDirection direction, int& column, int& row)
{
    switch (direction) {
    case MoveDirection::Left: --column; break;
    case MoveDirection::Right: ++column; break;
    // Rows count from the top, so Up lowers the row.
    case MoveDirection::Up: --row; break;
    case MoveDirection::Down: ++row; break;
    case MoveDirection::None: break;
    }
}

MoveDirection moveFigure(Board& board, int n, int column, int row)
{
    const MoveDirection direction = emptyNeighbour(board, n, column, row);
    if (direction == MoveDirection::None)
        return direction;
    int tc = column, tr = row;
    stepCell(direction, tc, tr);
    // The code is copied to the target before the source is emptied, so the number of empty cells
    // stays the same.
    board(tc, tr) = board(column, row);
    board(column, row) = EmptyCell;
    return direction;
}
