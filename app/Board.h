#pragma once
// The board as the window shows it: where the board picture and its cells lie and which cell a
// mouse position or an arrow key names. The board's rules (the record, the deal from a seed,
// the lock pass, the block count, the score, the slide) are the wire core's, included here.
// Free of widgets: every function takes the board and size it works on.
#include "wire/Board.h"
#include "wire/Deal.h"

#include <cstdint>

constexpr int CellSize = 42;              // cells touch: pitch 42, no gap

// Offset of cell [1][1] from the top-left corner of the board picture, along x and y.
int BoardOrigin(int n);
// Where column or row `index` (1..8) starts in the board picture, along its axis.
inline int cellStart(int index, int origin) { return origin + (index - 1) * CellSize; }
// Side of the board picture POLE<n>: 280, 322, 366, 407 or 450 pixels.
int boardPictureSize(int n);

// Where the board picture goes along one axis of the window's client area: two pixels past
// the exact centre, round(client / 2 - picture / 2) + 2 with halves to even.
int centredBoardOffset(int clientExtent, int pictureSize);

// The cell under a position of the board picture. The indices are bytes: a position less
// than 42 pixels left of or above cell 1 still gives 1; 42 or more gives 0 or wraps to 255.
struct CellIndex {
    std::uint8_t column = 0;
    std::uint8_t row = 0;
};
CellIndex hitCell(int x, int y, int origin);
bool isOnBoard(CellIndex cell, int n);

// The cell whose figure an arrow key slides into the empty cell: the empty cell's neighbour
// on the side the key points away from (Left takes the one right of the empty cell, Up the
// one below it). Column and row 0 when that neighbour lies outside the board or there is no
// single empty cell; whatever stands in the cell, the move rules decide if it moves.
CellIndex cellForArrowKey(const Board& board, int n, MoveDirection key);
