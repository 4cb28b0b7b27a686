#pragma once
// The board's rules, shared by the game and the service: an N x N grid (N = 4..8) of coloured
// figures with one empty cell, how a colour whose figures all touch locks into a block, how many
// blocks there are, the score, and how a figure slides. Free of widgets and of Qt: every function
// takes the board and size it works on.
#include <cstdint>

// Cell codes.
constexpr std::uint8_t EmptyCell = 0;     // the one empty cell
constexpr std::uint8_t LockedOffset = 10; // colour + 10: a locked figure of that colour
constexpr int MinBoardSize = 4;
constexpr int MaxBoardSize = 8;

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

// The lock pass: every colour 1..n+1 whose first group of free figures (first in column
// order, grown across edges, never diagonals) has n-1 cells turns into locked figures.
Board LockBlocks(const Board& board, int n);

// Locked colours: cells of code 11 or more divided by n-1, rounded halves to even.
int CountBlocks(const Board& board, int n);

// A board is won when every colour 1..n+1 is locked.
inline bool isSolved(const Board& board, int n) { return CountBlocks(board, n) == n + 1; }

// 1000 - moves + 200 x blocks, never below 0. The board size plays no part.
int ScoreFor(int n, int moves, int blocks);

// Where a figure at (column, row) can slide: towards its one empty edge neighbour.
enum class MoveDirection { None, Left, Right, Up, Down };
MoveDirection emptyNeighbour(const Board& board, int n, int column, int row);

// Moves the figure at (column, row) to its empty neighbour; returns where it went
// (None, board unchanged, when it has no empty neighbour).
MoveDirection moveFigure(Board& board, int n, int column, int row);

// The cell one step from (column, row) in the direction.
void stepCell(MoveDirection direction, int& column, int& row);
