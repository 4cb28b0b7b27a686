#pragma once
// The seed a new game is dealt from: the tournament's ticket when it holds one of the board
// size (the game is then played online), else one drawn on this computer.
#include <cstdint>

struct GameState;

// Takes the seed of the next game of game.boardSize: sets game.gameTicket to the ticket's id
// when the ticket is used (empty otherwise) and clears the moves of the last game.
std::uint64_t takeDealSeed(GameState& game);
