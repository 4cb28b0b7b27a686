/*
 * Gives out deal tickets and checks and consumes them when a result names one. giveTicket stores a
 * row with a random id and seed, the board size, the time and the client's address. replayedGame
 * reads that row, checks its size, age, binding and timing, and replays the moves. useTicket then
 * sets the purpose's used flag in the caller's transaction, and bindTicket ties a ticket to a
 * member beforehand for a rated game. Each purpose has its own used column, so one ticket can back
 * one tournament result and one rated result.
 */
#include "service/Tickets.h"

#include "service/Answers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <sodium.h>

#include <charconv>

namespace MoxService {
namespace {

std::int64_t nowMs()
{
    // Milliseconds since the epoch from the system clock, the scale that given_ms is stored and
    // compared in.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string hexOf(const unsigned char* bytes, std::size_t size)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        // The high nibble comes first, so byte 0xA3 gives "a3", and 12 bytes give the 24 lowercase
        // digits that isTicketId expects.
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 15]);
    }
    return text;
}

std::optional<std::uint64_t> parseSeed(std::string_view text)
{
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars takes no sign or leading space, and the end check refuses trailing characters, so
    // "12x" gives nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return seed;
}

const char* usedColumn(TicketPurpose purpose)
{
    // Any purpose other than a tournament result maps to rated_used. The column name pasted into
    // the SQL is always one of these two fixed texts.
    return purpose == TicketPurpose::TournamentResult ? "tournament_used" : "rated_used";
}

} // namespace

bool isTicketId(std::string_view text)
{
    // Uppercase hex is refused, matching the lowercase that hexOf writes.
    if (text.size() != 24)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::optional<PlayedGame> replayedGame(Connection& connection, const Fields& fields, int board,
                                       std::optional<std::int64_t> member, TicketPurpose purpose,
                                       const TicketRules& rules)
{
    const auto ticket = fieldValue(fields, "ticket");
    auto moves = fieldValue(fields, "moves");
    // A tournament body ends in "*": right after R10 as the game sends it, or after the moves.
    if (moves && !moves->empty() && moves->back() == '*')
        moves->remove_suffix(1);
    // These checks run after the "*" is stripped, so a moves field of just "*" is left empty and
    // refused.
    if (!ticket || !moves || !isTicketId(*ticket) || moves->empty())
        return std::nullopt;
    // Only a row whose column for this purpose is still 0 is found, so a ticket already used for
    // this purpose reads as absent.
    Query row(connection, std::string("SELECT seed, board, given_ms, member_id FROM deal_tickets WHERE id = ? AND ")
                              + usedColumn(purpose) + " = 0");
    row.bindText(*ticket);
    if (!row.next())
        return std::nullopt;
    PlayedGame game;
    const auto seed = parseSeed(row.text(0));
    game.board = int(row.integer(1));
    const std::int64_t given = row.integer(2);
    const std::int64_t boundTo = row.integer(3); // 0 when bound to nobody
    // A board of 0 accepts any size. A ticket given 25 hours ago is past the 24-hour lifetime.
    // When a member is given, a ticket still bound to nobody (0) is refused, so a rated game's
    // ticket must have gone through bindTicket first.
    if (!seed || (board != 0 && game.board != board) || rules.nowMs - given > TicketLifetimeMs
        || (member && boundTo != *member))
        return std::nullopt;
    // The list's length is checked before the replay deals anything.
    if (int(moves->size()) > mostMovesOfWonGame(game.board)
        || rules.nowMs - given < std::int64_t(moves->size()) * rules.shortestMove.count())
        return std::nullopt;
    // Any verdict other than Won refuses the result.
    const Replay replay = replayMoves(game.board, *seed, *moves);
    if (replay.verdict != ReplayVerdict::Won)
        return std::nullopt;
    game.ticket = std::string(*ticket);
    game.seed = *seed;
    game.moves = std::string(*moves);
    // The score comes from the replay, not from the fields; writeResult compares it with the
    // claimed score.
    game.score = replay.score;
    return game;
}

bool useTicket(Connection& connection, const std::string& ticket, TicketPurpose purpose)
{
    Query(connection, std::string("UPDATE deal_tickets SET ") + usedColumn(purpose) + " = 1 WHERE id = ? AND "
                          + usedColumn(purpose) + " = 0")
        .bindText(ticket).run();
    // The "= 0" in the update makes the second of two results on one ticket change no row and get
    // false.
    return connection.changes() == 1;
}

bool bindTicket(Connection& connection, std::string_view ticket, std::int64_t member, std::int64_t now)
{
    if (!isTicketId(ticket))
        return false;
    // Binding again to the same member succeeds. A ticket already used for a rated result, or
    // older than the lifetime, or bound to another member, is left as it is.
    Query(connection, "UPDATE deal_tickets SET member_id = ? WHERE id = ? AND rated_used = 0 AND given_ms >= ? "
                      "AND (member_id = 0 OR member_id = ?)")
        .bind(member).bindText(ticket).bind(now - TicketLifetimeMs).bind(member).run();
    return connection.changes() == 1;
}

std::string giveTicket(const CallContext& call, const Fields& fields)
{
    const auto deal = fieldValue(fields, "deal");
    // A missing deal field or a size outside MinBoardSize..MaxBoardSize is refused before any
    // random bytes are drawn.
    const auto board = deal ? parseInteger(*deal, MinBoardSize, MaxBoardSize) : std::nullopt;
    if (!board)
        return Refusal;
    // The id and the seed both come from libsodium's random generator.
    unsigned char idBytes[12];
    std::uint64_t seed = 0;
    randombytes_buf(idBytes, sizeof idBytes);
    randombytes_buf(&seed, sizeof seed);
    const std::string id = hexOf(idBytes, sizeof idBytes);
    const std::int64_t now = nowMs();
    auto lease = call.database.acquire();
    Transaction transaction(*lease, Isolation::ReadCommitted);
    // Tickets past their day are thrown away a few at a time, used or not: an accepted result
    // keeps its own seed and moves.
    Query(*lease, "DELETE FROM deal_tickets WHERE id IN "
                  "(SELECT id FROM deal_tickets WHERE given_ms < ? ORDER BY given_ms LIMIT 20)")
        .bind(now - TicketLifetimeMs).run();
    // The count and the insert of one address run one at a time, in every process on the store.
    (*lease).holdKey("deal tickets of " + call.clientAddress);
    Query given(*lease, "SELECT count(*) FROM deal_tickets WHERE client_address = ? AND given_ms >= ?");
    given.bindText(call.clientAddress).bind(now - TicketLifetimeMs).next();
    // Once 3000 tickets were given to this address within the last day, any further request is
    // refused.
    if (given.integer(0) >= TicketsPerAddressPerDay)
        return Refusal;
    Query(*lease, "INSERT INTO deal_tickets (id, seed, board, given_ms, client_address) VALUES (?, ?, ?, ?, ?)")
        .bindText(id).bindText(std::to_string(seed)).bind(*board).bind(now).bindText(call.clientAddress).run();
    transaction.commit();
    return singleRecordAnswer(id + " " + std::to_string(seed));
}

} // namespace MoxService
