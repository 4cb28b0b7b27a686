#include "service/Tournament.h"

#include "wire/GameIds.h"
#include "service/Answers.h"
#include "service/Database.h"
#include "service/RatingRules.h"
#include "service/TextRules.h"
#include "service/Tickets.h"

#include <array>
#include <chrono>

namespace MoxService {
namespace {

std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<int> tableId(const Fields& fields, std::string_view name)
{
    const auto value = fieldValue(fields, name);
    const auto gid = value ? parseInteger(*value, 1, 1000) : std::nullopt;
    if (!gid || !MoxOnline::boardSizeOfTable(int(*gid)))
        return std::nullopt;
    return int(*gid);
}

// ReadTopTen: "gid" alone. Row tokens: place, game id, score, nick, country, town, sex,
// program version, board size, "#".
std::string readTopTen(const CallContext& call, const Fields& fields)
{
    const auto gid = tableId(fields, "gid");
    if (!gid)
        return Refusal;
    auto lease = call.database.acquire();
    Query rows(*lease, "SELECT score, nick, country, city, sex, version, board FROM results "
                       "WHERE gid = ? ORDER BY score DESC, id LIMIT 10");
    rows.bind(*gid);
    std::vector<std::string> records;
    while (rows.next()) {
        records.push_back(joinTokens({std::to_string(records.size() + 1), std::to_string(*gid),
                                      std::to_string(rows.integer(0)), rows.text(1), rows.text(2), rows.text(3),
                                      rows.text(4), rows.text(5), std::to_string(rows.integer(6)), "#"},
                                     ' '));
    }
    return recordListAnswer(records);
}

// ReadGamesCount: "rgid", the number of results the table holds.
std::string readGamesCount(const CallContext& call, const Fields& fields)
{
    const auto gid = tableId(fields, "rgid");
    if (!gid)
        return Refusal;
    auto lease = call.database.acquire();
    Query count(*lease, "SELECT coalesce(sum(results), 0) FROM result_counts WHERE gid = ?");
    count.bind(*gid).next();
    return numberAnswer(count.integer(0));
}

struct Result {
    int gid = 0;
    std::string nick, city, country, sex, version;
    std::int64_t score = 0;
    int board = 0;
};

std::optional<Result> readResult(const Fields& fields)
{
    Result r;
    const auto gid = tableId(fields, "gid");
    const auto nick = fieldValue(fields, "nick");
    const auto city = fieldValue(fields, "city");
    const auto country = fieldValue(fields, "country");
    const auto score = fieldValue(fields, "score");
    const auto sex = fieldValue(fields, "R7");
    const auto version = fieldValue(fields, "R8");
    const auto board = fieldValue(fields, "R9");
    if (!gid || !nick || !city || !country || !score || !sex || !version || !board)
        return std::nullopt;
    const bool android = MoxOnline::isAndroidTable(*gid);
    const auto scoreValue = parseInteger(*score, 0, MaxScore);
    const auto boardValue = parseInteger(*board, 4, 8);
    if (!isNick(*nick) || !isTown(*city) || !isSexLetter(*sex) || !isTokenText(*version, 10) || !scoreValue
        || boardValue != MoxOnline::boardSizeOfTable(*gid) || *scoreValue > bestReachableScore(int(*boardValue)))
        return std::nullopt;
    if (android ? !isTokenText(*country, 15) : !isCountryCode(*country))
        return std::nullopt;
    r.gid = *gid;
    r.nick = *nick;
    r.city = *city;
    r.country = *country;
    r.sex = *sex;
    r.version = *version;
    r.score = *scoreValue;
    r.board = int(*boardValue);
    return r;
}

// Counts the result in its table and score, and gives the place it takes: one more than the
// results of a higher score, and than those of its score, which were all written before it. The
// count's row lock keeps two results of one score apart; a result of another score written at the
// same moment may or may not count.
std::int64_t countResult(Connection& connection, const Result& result)
{
    Query(connection, "INSERT INTO result_counts (gid, score, results) VALUES (?, ?, 1) "
                      "ON CONFLICT (gid, score) DO UPDATE SET results = result_counts.results + 1")
        .bind(result.gid).bind(result.score).run();
    Query ahead(connection, "SELECT sum(results) FROM result_counts WHERE gid = ? AND score >= ?");
    ahead.bind(result.gid).bind(result.score).next();
    return ahead.integer(0);
}

// The row of a result, with the replayed game behind it (none: a claim, taken only without
// replays).
void insertResult(Connection& connection, const Result& result, const std::optional<PlayedGame>& game,
                  std::int64_t place)
{
    Query(connection, "INSERT INTO results (gid, score, nick, country, city, sex, version, board, place, ticket, "
                      "seed, moves) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(result.gid).bind(result.score).bindText(result.nick).bindText(result.country)
        .bindText(result.city).bindText(result.sex).bindText(result.version).bind(result.board).bind(place)
        .bindText(game ? game->ticket : std::string()).bindText(game ? std::to_string(game->seed) : std::string())
        .bindText(game ? game->moves : std::string()).run();
}

// WriteResult: gid, nick, city, country, score, R7 (sex), R8 (version), R9 (board size),
// R10 (reserved, not kept), then ticket and moves: the game behind the result, replayed
// (Tickets.h) before anything is written. Answers the place the result takes in its table,
// which is kept with it for the rewards (ClubZors), with the game's seed and moves.
std::string writeResult(const CallContext& call, const Fields& fields)
{
    const auto result = readResult(fields);
    if (!result)
        return Refusal;
    auto lease = call.database.acquire();
    Transaction transaction(*lease, Isolation::ReadCommitted);
    std::optional<PlayedGame> game;
    if (call.rules.replayResults || has(fields, "ticket")) {
        game = replayedGame(*lease, fields, result->board, std::nullopt, TicketPurpose::TournamentResult,
                            {nowMs(), call.rules.shortestMove});
        if (!game || game->score != result->score
            || !useTicket(*lease, game->ticket, TicketPurpose::TournamentResult))
            return Refusal;
    }
    const std::int64_t place = countResult(*lease, *result);
    insertResult(*lease, *result, game, place);
    transaction.commit();
    return numberAnswer(place);
}

constexpr std::array<Operation, 4> Operations = {{
    {"GiveTicket", [](const RawFields& f) { return has(f, "deal") && f.size() == 1; }, BodyEncoding::FieldList,
     giveTicket, Pace::Waits, Caller::Writer},
    {"ReadGamesCount", [](const RawFields& f) { return has(f, "rgid"); }, BodyEncoding::FieldList,
     readGamesCount, Pace::Quick},
    {"WriteResult", [](const RawFields& f) { return has(f, "gid") && has(f, "score"); },
     BodyEncoding::Prepared, writeResult, Pace::Waits, Caller::Writer},
    {"ReadTopTen", [](const RawFields& f) { return has(f, "gid") && f.size() == 1; },
     BodyEncoding::FieldList, readTopTen, Pace::Quick},
}};

} // namespace

std::span<const Operation> tournamentOperations()
{
    return Operations;
}

} // namespace MoxService
