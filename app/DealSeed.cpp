#include "app/DealSeed.h"

#include "app/GameState.h"

#include <chrono>
#include <random>

namespace {

// The seed of a game dealt without a ticket: the clock's nanoseconds mixed with the system's
// random device, so two copies started at once deal apart.
std::uint64_t offlineSeed()
{
    std::random_device device;
    const std::uint64_t drawn = (std::uint64_t(device()) << 32) | device();
    return drawn ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

std::uint64_t takeDealSeed(GameState& game, const std::optional<MoxOnline::DealTicket>& ticket)
{
    game.gameTicket.clear();
    game.moveCells.clear();
    if (!ticket || ticket->id.empty() || ticket->boardSize != game.boardSize)
        return offlineSeed();
    game.gameTicket = ticket->id;
    return ticket->seed;
}
