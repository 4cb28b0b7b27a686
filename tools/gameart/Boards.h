// The boards: a framed grid of empty cells for each board size (POLE4..POLE8), and the
// empty-cell picture the game paints over a cell a figure has left (ImageCell). Every cell of a
// board is that same picture, so a repainted cell never shows a seam.
#pragma once

#include <QImage>

class ArtSink;

namespace Boards {

constexpr int CellSize = 42;

// The board picture's side and the offset of cell [1][1] from its top-left corner, per size.
int boardSide(int boardSize);
int boardOrigin(int boardSize);

// The 42 x 42 empty cell.
QImage emptyCell();
// The framed empty grid for boardSize 4..8.
QImage board(int boardSize);

// Writes POLE4..POLE8 and ImageCell.
void paint(ArtSink &sink);

} // namespace Boards
