#pragma once
// The seed a new game is dealt from: the tournament's ticket when it holds one of the board
// size (the game is then played online), else one drawn on this computer.
#include "online/TournamentCalls.h"

#include <cstdint>
#include <optional>

struct GameState;

// The seed of the next game: the ticket's (OnlinePlay::takeTicket, of game.boardSize) when there
// is one, and game.gameTicket its id (empty otherwise); the moves of the last game are cleared.
std::uint64_t takeDealSeed(GameState& game, const std::optional<MoxOnline::DealTicket>& ticket);
