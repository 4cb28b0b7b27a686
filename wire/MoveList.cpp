#include "wire/MoveList.h"

#include "wire/Deal.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A cell's bit in a board mask: bit (column - 1) * 8 + (row - 1), so a column's rows are
// neighbouring bits and a row's columns lie 8 bits apart.
inline std::uint64_t cellBit(int column, int row)
{
    return std::uint64_t(1) << ((column - 1) * 8 + (row - 1));
}

// The cells next to the cells of `cells` across an edge (row 8's bit does not step to the next
// column's row 1).
inline std::uint64_t edgeNeighbours(std::uint64_t cells)
{
    constexpr std::uint64_t FirstRows = 0x0101010101010101ull;
    constexpr std::uint64_t LastRows = FirstRows << 7;
    return ((cells << 1) & ~FirstRows) | ((cells >> 1) & ~LastRows) | (cells << 8) | (cells >> 8);
}

// Whether the colour whose free figures lie on `figures` locks after its figure moved to
// `arrived`. Only the colour that moved can lock after a move (no other colour's cells changed),
// and a colour's first group holds all its n - 1 figures exactly when they all touch: the same
// board as LockBlocks after the move, without looking at the other colours.
bool locksAfterMove(std::uint64_t figures, std::uint64_t arrived)
{
    std::uint64_t group = arrived;
    for (;;) {
        const std::uint64_t grown = group | (edgeNeighbours(group) & figures);
        if (grown == group)
            return group == figures;
        group = grown;
    }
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
    std::uint64_t figures[MaxBoardSize + 2] = {}; // the free figures of each colour 1..n+1
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            if (board(c, r) == EmptyCell) {
                emptyColumn = c;
                emptyRow = r;
            } else {
                figures[board(c, r)] |= cellBit(c, r);
            }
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
        const std::uint8_t colour = board(column, row);
        if (distance != 1 || !isFreeFigure(colour)) {
            replay.verdict = ReplayVerdict::IllegalMove;
            return replay;
        }
        board(emptyColumn, emptyRow) = colour;
        board(column, row) = EmptyCell;
        const std::uint64_t arrived = cellBit(emptyColumn, emptyRow);
        figures[colour] = (figures[colour] & ~cellBit(column, row)) | arrived;
        ++replay.moves;
        if ((edgeNeighbours(arrived) & figures[colour]) != 0 && locksAfterMove(figures[colour], arrived)) {
            for (int c = 1; c <= n; ++c)
                for (int r = 1; r <= n; ++r)
                    if (figures[colour] & cellBit(c, r))
                        board(c, r) = std::uint8_t(colour + LockedOffset);
            figures[colour] = 0;
            ++blocks;
        }
        emptyColumn = column;
        emptyRow = row;
    }
    replay.score = ScoreFor(n, replay.moves, blocks);
    replay.verdict = blocks == n + 1 ? ReplayVerdict::Won : ReplayVerdict::Unsolved;
    return replay;
}
