#include "wire/MoveList.h"

#include "wire/Deal.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Locks the colour of the figure at (column, row) when all its n-1 figures touch. Only the
// colour that moved can lock after a move (no other colour's cells changed), and a colour's
// first group holds all its n-1 figures exactly when they are all connected: the same board as
// LockBlocks after the move, without looking at the other colours.
bool lockMovedColour(Board& board, int n, int column, int row)
{
    const std::uint8_t colour = board(column, row);
    // A figure with no neighbour of its colour joins no group of n - 1 >= 3 figures.
    if (!((column > 1 && board(column - 1, row) == colour) || (column < n && board(column + 1, row) == colour)
          || (row > 1 && board(column, row - 1) == colour) || (row < n && board(column, row + 1) == colour)))
        return false;
    std::uint64_t reached = std::uint64_t(1) << ((column - 1) * 8 + (row - 1));
    int group[MaxBoardSize * MaxBoardSize][2];
    int size = 0, next = 0;
    group[size][0] = column;
    group[size][1] = row;
    ++size;
    while (next < size) {
        const int c = group[next][0], r = group[next][1];
        ++next;
        const int dc[] = {-1, 1, 0, 0};
        const int dr[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int x = c + dc[k], y = r + dr[k];
            if (x < 1 || x > n || y < 1 || y > n || board(x, y) != colour)
                continue;
            const std::uint64_t bit = std::uint64_t(1) << ((x - 1) * 8 + (y - 1));
            if (reached & bit)
                continue;
            reached |= bit;
            group[size][0] = x;
            group[size][1] = y;
            ++size;
        }
    }
    if (size != n - 1)
        return false;
    for (int i = 0; i < size; ++i)
        board(group[i][0], group[i][1]) = std::uint8_t(colour + LockedOffset);
    return true;
}

} // namespace

std::string encodeMoves(const std::vector<int>& cells)
{
    std::string text;
    text.reserve(cells.size());
    for (int cell : cells)
        text.push_back(Alphabet[cell & 63]);
    return text;
}

int moveCellIndex(char move)
{
    if (move >= 'A' && move <= 'Z')
        return move - 'A';
    if (move >= 'a' && move <= 'z')
        return 26 + (move - 'a');
    if (move >= '0' && move <= '9')
        return 52 + (move - '0');
    if (move == '-')
        return 62;
    if (move == '_')
        return 63;
    return -1;
}

int mostMovesOfWonGame(int n)
{
    return 1000 + 200 * (n + 1);
}

Replay replayMoves(int n, std::uint64_t seed, std::string_view moves)
{
    Replay replay;
    if (n < MinBoardSize || n > MaxBoardSize)
        return {ReplayVerdict::BadCharacter, 0, 0};
    if (int(moves.size()) > mostMovesOfWonGame(n))
        return {ReplayVerdict::TooLong, 0, 0};
    Board board = dealBoard(n, seed);
    int emptyColumn = 0, emptyRow = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board(c, r) == EmptyCell) {
                emptyColumn = c;
                emptyRow = r;
            }
    int blocks = 0;
    for (char move : moves) {
        const int cell = moveCellIndex(move);
        if (cell < 0 || cell >= n * n) {
            replay.verdict = ReplayVerdict::BadCharacter;
            return replay;
        }
        const int column = cell / n + 1, row = cell % n + 1;
        const int distance = (column > emptyColumn ? column - emptyColumn : emptyColumn - column)
                             + (row > emptyRow ? row - emptyRow : emptyRow - row);
        if (distance != 1 || !isFreeFigure(board(column, row))) {
            replay.verdict = ReplayVerdict::IllegalMove;
            return replay;
        }
        board(emptyColumn, emptyRow) = board(column, row);
        board(column, row) = EmptyCell;
        ++replay.moves;
        if (lockMovedColour(board, n, emptyColumn, emptyRow))
            ++blocks;
        emptyColumn = column;
        emptyRow = row;
    }
    replay.score = ScoreFor(n, replay.moves, blocks);
    replay.verdict = blocks == n + 1 ? ReplayVerdict::Won : ReplayVerdict::Unsolved;
    return replay;
}
