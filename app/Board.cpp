/*
 * Maps between pixels and cells of the board picture for board sizes 4 to 8: the cell origin and
 * picture side for a size, the offset that centres the picture, the 1-based cell under a position,
 * and the cell an arrow key moves, found from the board's single empty cell.
 */
#include "app/Board.h"

#include <cmath>

int BoardOrigin(int n)
{
    return n == 8 ? 54 : 53;
}

int boardPictureSize(int n)
{
    switch (n) {
    case 4: return 280;
    case 5: return 322;
    case 6: return 366;
    case 7: return 407;
    default: return 450;
    }
}

int centredBoardOffset(int clientExtent, int pictureSize)
{
    // nearbyint rounds in the current mode, halves to even by default: client 601 and picture 450
    // give 300.5 - 225 = 75.5, which rounds to 76, so the offset is 78.
    return int(std::nearbyint(clientExtent / 2.0 - pictureSize / 2.0)) + 2;
}

CellIndex hitCell(int x, int y, int origin)
{
    // Integer division cuts toward zero, as the hit test wants.
    return {std::uint8_t((x - origin) / CellSize + 1), std::uint8_t((y - origin) / CellSize + 1)};
}

bool isOnBoard(CellIndex cell, int n)
{
    return cell.column >= 1 && cell.column <= n && cell.row >= 1 && cell.row <= n;
}

CellIndex cellForArrowKey(const Board& board, int n, MoveDirection key)
{
    int emptyColumn = 0, emptyRow = 0, empties = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board(c, r) == EmptyCell) {
                emptyColumn = c;
                emptyRow = r;
                ++empties;
            }
    // No empty cell, or more than one, gives column and row 0, which isOnBoard rejects.
    if (empties != 1)
        return {};
    // The figure comes from the opposite side of the key's direction.
    int column = emptyColumn, row = emptyRow;
    switch (key) {
    case MoveDirection::Left: ++column; break;
    case MoveDirection::Right: --column; break;
    case MoveDirection::Up: ++row; break;
    case MoveDirection::Down: --row; break;
    case MoveDirection::None: return {};
    }
    if (column < 1 || column > n || row < 1 || row > n)
        return {};
    return {std::uint8_t(column), std::uint8_t(row)};
}
