#pragma once
// Deal tickets and the replay of the games played on them. The service deals every online
// game: GiveTicket hands out a ticket (an id nobody can guess and the seed of the board), kept
// with its board size, the time it was given and the client's address. A tournament result or
// a rated game's result names its ticket and carries its moves; the service deals the ticket's
// board again, replays the moves with the wire core's rules and takes the result only when the
// game was won with that score, on a ticket of that size, unused for that purpose, at most a
// day old, given at least the moves' shortest time before. A ticket backs one tournament result
// and one rated result: the same game goes to both.
#include "service/Operations.h"
#include "wire/MoveList.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace MoxService {

class Connection;

// Tickets given to one client address in a day at most: one a deal for a player who deals a
// game every 30 s all day long.
constexpr int TicketsPerAddressPerDay = 3000;
// A ticket not used within this time is refused and thrown away.
constexpr std::int64_t TicketLifetimeMs = 24 * 3600 * 1000;

// What a ticket backs; each once.
enum class TicketPurpose { TournamentResult, RatedResult };

// A game the service replayed: its ticket, seed, board, moves and the replay's score.
struct PlayedGame {
    std::string ticket;
    std::uint64_t seed = 0;
    int board = 0;
    std::string moves;
    int score = 0;
};

struct TicketRules {
    std::int64_t nowMs = 0;
    std::chrono::milliseconds shortestMove{40};
};

// The game behind a result: the fields "ticket" and "moves" name a ticket of the store that is
// unused for the purpose, not expired, of the board `board` (any board when 0), bound to
// `member` when given (a rated result), given at least the moves' shortest time before now, and
// the moves win the ticket's board. Nothing otherwise; nothing is written.
std::optional<PlayedGame> replayedGame(Connection& connection, const Fields& fields, int board,
                                       std::optional<std::int64_t> member, TicketPurpose purpose,
                                       const TicketRules& rules);

// Marks the ticket used for the purpose, in the caller's transaction: false when another
// result took it first (the row's lock orders two results on one ticket).
bool useTicket(Connection& connection, const std::string& ticket, TicketPurpose purpose);

// Binds the ticket named by the field "ticket" to the member for its rated game: true when it
// exists, is unexpired, unused for a rated result and free or already the member's.
bool bindTicket(Connection& connection, std::string_view ticket, std::int64_t member, std::int64_t nowMs);

// A ticket id's text: 24 lowercase hexadecimal digits.
bool isTicketId(std::string_view text);

// GiveTicket: "deal" = the board size, alone. Answers the single record "<id> <seed>".
std::string giveTicket(const CallContext& call, const Fields& fields);

} // namespace MoxService
