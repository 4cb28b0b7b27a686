#pragma once
// The board model: an N x N grid (N = 4..8) of coloured figures with one empty cell,
// how a board is dealt, how a colour whose figures all touch locks into a block, how
// many blocks there are, the score, and which cell a mouse position hits.
// Free of widgets: every function takes the board and size it works on.
#include <cstdint>
#include <random>

// Cell codes.
constexpr std::uint8_t EmptyCell = 0;     // the one empty cell
constexpr std::uint8_t LockedOffset = 10; // colour + 10: a locked figure of that colour
constexpr int MinBoardSize = 4;
constexpr int MaxBoardSize = 8;
constexpr int CellSize = 42;              // cells touch: pitch 42, no gap

// 8 x 8 cells, first index the column (1..8, left to right), second the row (1..8, top to
// bottom); the eight rows of one column are consecutive. Only [1..N][1..N] take part.
struct Board {
    std::uint8_t cells[MaxBoardSize][MaxBoardSize] = {};

    std::uint8_t& operator()(int column, int row) { return cells[column - 1][row - 1]; }
    std::uint8_t operator()(int column, int row) const { return cells[column - 1][row - 1]; }
    bool operator==(const Board&) const = default;
};

inline bool isFreeFigure(std::uint8_t code) { return code >= 1 && code <= 9; }
inline bool isLockedFigure(std::uint8_t code) { return code >= 11 && code <= 19; }

// Offset of cell [1][1] from the top-left corner of the board picture, along x and y.
int BoardOrigin(int n);
// Where column or row `index` (1..8) starts in the board picture, along its axis.
inline int cellStart(int index, int origin) { return origin + (index - 1) * CellSize; }
// Side of the board picture POLE<n>: 280, 322, 366, 407 or 450 pixels.
int boardPictureSize(int n);

// Where the board picture goes along one axis of the window's client area: two pixels past
// the exact centre, round(client / 2 - picture / 2) + 2 with halves to even.
int centredBoardOffset(int clientExtent, int pictureSize);

// Deals a board of size n with the generator: each cell of each column in turn draws a
// code uniformly from 1..n+2 until it is one still allowed (a colour with fewer than n-1
// figures, or n+2 for the one empty cell), the empty marker becomes 0 and the lock pass
// runs; the whole deal repeats until no colour starts out locked.
Board dealBoard(int n, std::mt19937& rng);

// The lock pass: every colour 1..n+1 whose first group of free figures (first in column
// order, grown across edges, never diagonals) has n-1 cells turns into locked figures.
Board LockBlocks(const Board& board, int n);

// Locked colours: cells of code 11 or more divided by n-1, rounded halves to even.
int CountBlocks(const Board& board, int n);

// 1000 - moves + 200 x blocks, never below 0. The board size plays no part.
int ScoreFor(int n, int moves, int blocks);

// The cell under a position of the board picture. The indices are bytes: a position less
// than 42 pixels left of or above cell 1 still gives 1; 42 or more gives 0 or wraps to 255.
struct CellIndex {
    std::uint8_t column = 0;
    std::uint8_t row = 0;
};
CellIndex hitCell(int x, int y, int origin);
bool isOnBoard(CellIndex cell, int n);

// Where a figure at (column, row) can slide: towards its one empty edge neighbour.
enum class MoveDirection { None, Left, Right, Up, Down };
MoveDirection emptyNeighbour(const Board& board, int n, int column, int row);

// Moves the figure at (column, row) to its empty neighbour; returns where it went
// (None, board unchanged, when it has no empty neighbour).
MoveDirection moveFigure(Board& board, int n, int column, int row);

// The cell one step from (column, row) in the direction.
void stepCell(MoveDirection direction, int& column, int& row);

// The cell whose figure an arrow key slides into the empty cell: the empty cell's neighbour
// on the side the key points away from (Left takes the one right of the empty cell, Up the
// one below it). Column and row 0 when that neighbour lies outside the board or there is no
// single empty cell; whatever stands in the cell, the move rules decide if it moves.
CellIndex cellForArrowKey(const Board& board, int n, MoveDirection key);
