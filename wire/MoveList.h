#pragma once
// The moves of one game as the service receives them, and their replay. A move is the cell
// whose figure slid, (column - 1) * n + (row - 1) on the n x n board; the list is one character
// a move from the alphabet A-Z a-z 0-9 - _ (0 is 'A', 63 is '_'), which form encoding leaves as
// it stands. The replay deals the board of the seed and plays the moves with the board's rules.
#include "wire/Board.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The move list's text for the cell indices (each 0..63).
std::string encodeMoves(const std::vector<int>& cells);
// The cell index of one move character, or -1 for a character outside the alphabet.
int moveCellIndex(char move);
// A move's cell index on the n x n board.
inline int moveCell(int n, int column, int row) { return (column - 1) * n + (row - 1); }

// The most moves a won game of the n x n board is taken with: 1000 + 200 x (n + 1), the
// count at which the won board's score reaches 0 (2000 on 4 x 4 to 2800 on 8 x 8). A longer
// game also scores 0, so a longer list adds nothing and is refused before any replay.
int mostMovesOfWonGame(int n);

enum class ReplayVerdict {
    Won,          // every move legal, the board ends solved
    TooLong,      // more moves than mostMovesOfWonGame: not replayed
    BadCharacter, // a character outside the alphabet or a cell outside the board
    IllegalMove,  // a cell without a free figure next to the empty cell
    Unsolved,     // every move legal, but some colour is not locked at the end
};

struct Replay {
    ReplayVerdict verdict = ReplayVerdict::Unsolved;
    int moves = 0; // moves played (all of them when Won)
    int score = 0; // ScoreFor the moves and the blocks at the end
};

// Deals the n x n board of the seed and plays the moves, locking a colour as the game does
// after each move; stops at the first move that is not legal. Also Unsolved for an empty list.
Replay replayMoves(int n, std::uint64_t seed, std::string_view moves);
