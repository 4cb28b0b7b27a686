// Rating records of this game (fields prefixed "anymx"): the member's record, its save,
// the club's top ten and the place of a rating. A save must follow the game's rules
// (RatingRules.h). Members rank by rating, higher first; of
// equal ratings the older member ranks first. Only members with a rated game take part.
#include "wire/GameIds.h"
#include "wire/RealText.h"
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/RatingPlaces.h"
#include "service/RatingRules.h"
#include "service/TextRules.h"
#include "service/Tickets.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>

namespace MoxService {
namespace {

const std::string Prefix(MoxOnline::ClubGamePrefix);

struct GameRecord {
    std::int64_t kon = 0;
    std::array<std::int64_t, 5> best{}; // board sizes 4..8
    double rating = 0.0;
    std::int64_t r1 = 0;
    std::string r2 = "#";
    std::int64_t sessions = 0, konLast = 0, resultKon = 0;
    std::int64_t startedAtMs = 0;  // when the latest rated game was registered
    std::int64_t resultScore = -1; // the score of its result, once saved
    int resultBoard = 0;           // the board of that score, when its best rose
    std::int64_t resultMark = 0;   // the last tournament result written before it
    std::string ticket;            // the deal ticket the registered game is played on
};

GameRecord loadRecord(Connection& connection, std::int64_t member)
{
    Query row(connection, "SELECT kon, best4, best5, best6, best7, best8, rating, r1, r2, sessions, kon_last, "
                          "result_kon, started_at_ms, result_score, result_board, result_mark, ticket FROM game_records "
                          "WHERE member_id = ? AND prefix = ?");
    row.bind(member).bindText(Prefix);
    GameRecord record;
    if (!row.next())
        return record;
    record.kon = row.integer(0);
    for (int i = 0; i < 5; ++i)
        record.best[i] = row.integer(1 + i);
    record.rating = row.real(6);
    record.r1 = row.integer(7);
    record.r2 = row.text(8);
    record.sessions = row.integer(9);
    record.konLast = row.integer(10);
    record.resultKon = row.integer(11);
    record.startedAtMs = row.integer(12);
    record.resultScore = row.integer(13);
    record.resultBoard = int(row.integer(14));
    record.resultMark = row.integer(15);
    record.ticket = row.text(16);
    return record;
}

std::optional<GameRecord> recordOf(const CallContext& call, const Fields& fields)
{
    const auto id = authenticatedMember(call, fields);
    if (!id)
        return std::nullopt;
    auto lease = call.database.acquire();
    return loadRecord(*lease, *id);
}

std::optional<std::int64_t> prefixedInteger(const Fields& fields, std::string_view name, std::int64_t high)
{
    const auto value = fieldValue(fields, Prefix + std::string(name));
    return value ? parseInteger(*value, 0, high) : std::nullopt;
}

// The record a SaveGame request carries; the counters the service keeps are not in it.
std::optional<GameRecord> readSentRecord(const Fields& fields)
{
    constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
    GameRecord record;
    const auto kon = prefixedInteger(fields, "kon", Int32Max);
    const auto rating = fieldValue(fields, Prefix + "rating");
    const auto r1 = fieldValue(fields, Prefix + "R1");
    const auto r2 = fieldValue(fields, Prefix + "R2");
    const auto ratingValue = rating ? parseRating(*rating) : std::nullopt;
    const auto r1Value = r1 ? parseInteger(*r1, -Int32Max - 1, Int32Max) : std::nullopt;
    if (!kon || !ratingValue || !r1Value || !r2 || !isReservedText(*r2))
        return std::nullopt;
    for (int n = 4; n <= 8; ++n) {
        const auto best = prefixedInteger(fields, "best" + std::to_string(n), MaxScore);
        if (!best)
            return std::nullopt;
        record.best[n - 4] = *best;
    }
    record.kon = *kon;
    record.rating = *ratingValue;
    record.r1 = *r1Value;
    record.r2 = *r2;
    return record;
}

void storeRecord(Connection& connection, std::int64_t member, const GameRecord& r)
{
    Query(connection,
          "INSERT INTO game_records (member_id, prefix, kon, best4, best5, best6, best7, best8, rating, r1, r2, "
          "sessions, kon_last, result_kon, started_at_ms, result_score, result_board, result_mark, ticket) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT (member_id, prefix) DO UPDATE SET kon = excluded.kon, best4 = excluded.best4, "
          "best5 = excluded.best5, best6 = excluded.best6, best7 = excluded.best7, best8 = excluded.best8, "
          "rating = excluded.rating, r1 = excluded.r1, r2 = excluded.r2, sessions = excluded.sessions, "
          "kon_last = excluded.kon_last, result_kon = excluded.result_kon, started_at_ms = excluded.started_at_ms, "
          "result_score = excluded.result_score, result_board = excluded.result_board, "
          "result_mark = excluded.result_mark, ticket = excluded.ticket")
        .bind(member).bindText(Prefix).bind(r.kon).bind(r.best[0]).bind(r.best[1]).bind(r.best[2])
        .bind(r.best[3]).bind(r.best[4]).bindReal(r.rating).bind(r.r1).bindText(r.r2).bind(r.sessions)
        .bind(r.konLast).bind(r.resultKon).bind(r.startedAtMs).bind(r.resultScore).bind(r.resultBoard)
        .bind(r.resultMark).bindText(r.ticket).run();
}

std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The values the game carries back unread.
bool sameCarriedValues(const GameRecord& kept, const GameRecord& sent)
{
    return sent.r1 == kept.r1 && sent.r2 == kept.r2;
}

// The next rated game starts: Kon one more, the rating of a new game of score 0, the best
// scores as they are.
bool isRegistration(const GameRecord& kept, const GameRecord& sent)
{
    return sent.kon == kept.kon + 1 && sent.best == kept.best && sameCarriedValues(kept, sent)
        && sameRating(sent.rating, ratingOnStart(sent.kon, kept.rating));
}

GameRecord registered(const GameRecord& kept, const GameRecord& sent)
{
    GameRecord record = kept;
    record.kon = sent.kon;
    record.rating = sent.rating;
    record.startedAtMs = nowMs();
    return record;
}

struct WonGame {
    std::int64_t score = 0;
    int board = 0; // 0 when no best score rose
};

// The board whose best score the save raises: nothing when none rises, -1 when a best falls
// or more than one rises.
std::optional<int> raisedBoard(const GameRecord& kept, const GameRecord& sent)
{
    std::optional<int> raised;
    for (int i = 0; i < int(kept.best.size()); ++i) {
        if (sent.best[i] < kept.best[i] || (sent.best[i] > kept.best[i] && raised))
            return -1;
        if (sent.best[i] > kept.best[i])
            raised = SmallestBoard + i;
    }
    return raised;
}

// The result of the registered rated game, when the save is one that the game could make: the
// score is one a board can give, a best score rises only to it, the rating is the end rating
// of that score, and the game took at least as long as the fewest moves behind the score.
std::optional<WonGame> wonGame(const GameRecord& kept, const GameRecord& sent, std::int64_t now,
                               std::chrono::milliseconds shortestMove)
{
    if (sent.kon != kept.kon || kept.kon < 1 || kept.resultKon >= kept.kon || !sameCarriedValues(kept, sent))
        return std::nullopt;
    const auto board = raisedBoard(kept, sent);
    if (board == -1)
        return std::nullopt;
    WonGame won;
    std::optional<std::int64_t> moves;
    if (board) {
        won = {sent.best[*board - SmallestBoard], *board};
        moves = movesForScore(*board, won.score);
        if (!sameRating(sent.rating, ratingOnEnd(kept.kon, won.score, kept.rating)))
            return std::nullopt;
    } else {
        // No best rose: the score is at most the best of its board.
        const auto score = scoreBehindRating(kept.kon, kept.rating, sent.rating);
        if (!score || *score > *std::max_element(kept.best.begin(), kept.best.end()))
            return std::nullopt;
        won.score = *score;
        moves = fewestMovesForScore(won.score);
    }
    if (!moves || now - kept.startedAtMs < *moves * shortestMove.count())
        return std::nullopt;
    return won;
}

GameRecord withResult(const GameRecord& kept, const GameRecord& sent, const WonGame& won, std::int64_t mark)
{
    GameRecord record = kept;
    record.best = sent.best;
    record.rating = sent.rating;
    record.resultKon = kept.kon;
    record.konLast = kept.kon;
    record.sessions += 1;
    record.resultScore = won.score;
    record.resultBoard = won.board;
    record.resultMark = mark;
    return record;
}

// The id of the latest tournament result: a reward needs one written after the game's result.
std::int64_t lastTournamentResult(Connection& connection)
{
    Query last(connection, "SELECT coalesce(max(id), 0) FROM results");
    last.next();
    return last.integer(0);
}

} // namespace

// ReadTop10: anymxkon alone. Tokens: place, nick, town, country name, country code, sex, rating.
std::string readTop10(const CallContext& call, const Fields&)
{
    auto lease = call.database.acquire();
    Query rows(*lease, "SELECT m.nick, m.city, m.country1, m.country2, m.sex, g.rating FROM game_records g "
                       "JOIN members m ON m.id = g.member_id WHERE g.prefix = ? AND g.kon > 0 "
                       "ORDER BY g.rating DESC, g.member_id LIMIT 10");
    rows.bindText(Prefix);
    std::vector<std::string> records;
    while (rows.next())
        records.push_back(joinTokens({std::to_string(records.size() + 1), rows.text(0), rows.text(1), rows.text(2),
                                      rows.text(3), rows.text(4), MoxOnline::RealToText(rows.real(5))},
                                     ' '));
    return recordListAnswer(records);
}

// ReadRatingPlace: anymxrating alone. One more than the members with a higher rating.
std::string readRatingPlace(const CallContext& call, const Fields& fields)
{
    const auto text = fieldValue(fields, Prefix + "rating");
    const auto rating = text ? parseRating(*text) : std::nullopt;
    if (!rating)
        return Refusal;
    auto lease = call.database.acquire();
    return numberAnswer(ratingPlace(*lease, Prefix, *rating));
}

// ReadGame: nick, pw, anymxbest4. Tokens: Kon, the five bests, rating, R1, R2.
std::string readGame(const CallContext& call, const Fields& fields)
{
    const auto r = recordOf(call, fields);
    if (!r)
        return Refusal;
    std::vector<std::string> tokens{std::to_string(r->kon)};
    for (const auto best : r->best)
        tokens.push_back(std::to_string(best));
    tokens.push_back(MoxOnline::RealToText(r->rating));
    tokens.push_back(std::to_string(r->r1));
    tokens.push_back(r->r2);
    return singleRecordAnswer(joinTokens(tokens, ' '));
}

// ReadGameBest: nick, pw, anymxbest. Tokens: Kon, best of 4x4, rating, sessions (rated games
// won), KonL (Kon of the last one won), score (the best of all board sizes), R1, R2.
std::string readGameBest(const CallContext& call, const Fields& fields)
{
    const auto r = recordOf(call, fields);
    if (!r)
        return Refusal;
    const std::int64_t score = *std::max_element(r->best.begin(), r->best.end());
    return singleRecordAnswer(joinTokens({std::to_string(r->kon), std::to_string(r->best[0]),
                                          MoxOnline::RealToText(r->rating), std::to_string(r->sessions),
                                          std::to_string(r->konLast), std::to_string(score),
                                          std::to_string(r->r1), r->r2},
                                         ' '));
}

// SaveGame: nick, pw, anymxkon, anymxbest4..8, anymxrating, anymxR1, anymxR2, then ticket
// (and moves, with a result). Either the registration of the next rated game, naming the
// ticket it is played on, or the replayed result of the registered one, each as the game
// computes it from the stored record; anything else is refused and changes nothing.
std::string saveGame(const CallContext& call, const Fields& fields)
{
    const auto sent = readSentRecord(fields);
    if (!sent)
        return Refusal;
    const auto id = authenticatedMember(call, fields);
    if (!id)
        return Refusal;
    auto lease = call.database.acquire();
    Transaction transaction(*lease);
    const GameRecord kept = loadRecord(*lease, *id);
    std::optional<GameRecord> stored;
    const auto ticket = fieldValue(fields, "ticket");
    if (isRegistration(kept, *sent)) {
        // The ticket the game will be played on is bound to the member here; a registration
        // without one is taken, but its result cannot be.
        stored = registered(kept, *sent);
        stored->ticket = ticket ? std::string(*ticket) : std::string();
        if (ticket && !bindTicket(*lease, *ticket, *id, nowMs()))
            return Refusal;
    } else if (const auto won = wonGame(kept, *sent, nowMs(), call.rules.shortestMove)) {
        // The result of a replayed game only: the registered game's ticket, of the board whose
        // best rose (any board when none did), its moves winning with the result's score.
        if (call.rules.replayResults || ticket) {
            if (!ticket || kept.ticket.empty() || *ticket != kept.ticket)
                return Refusal;
            const auto game = replayedGame(*lease, fields, won->board, *id, TicketPurpose::RatedResult,
                                           {nowMs(), call.rules.shortestMove});
            if (!game || game->score != won->score
                || !useTicket(*lease, game->ticket, TicketPurpose::RatedResult))
                return Refusal;
            Query(*lease, "INSERT INTO rated_games (member_id, kon, ticket, seed, board, moves, score) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)")
                .bind(*id).bind(kept.kon).bindText(game->ticket).bindText(std::to_string(game->seed))
                .bind(game->board).bindText(game->moves).bind(game->score).run();
        }
        stored = withResult(kept, *sent, *won, lastTournamentResult(*lease));
    }
    if (!stored)
        return Refusal;
    storeRecord(*lease, *id, *stored);
    const auto rated = [](const GameRecord& r) { return r.kon > 0 ? std::optional(r.rating) : std::nullopt; };
    moveRatingStep(*lease, Prefix, rated(kept), rated(*stored));
    transaction.commit();
    return wordAnswer("ok");
}

} // namespace MoxService
