// Rating records of this game (fields prefixed "anymx"): the member's record, its save,
// the club's top ten and the place of a rating. Members rank by rating, higher first; of
// equal ratings the older member ranks first. Only members with a rated game take part.
#include "online/GameIds.h"
#include "online/RealText.h"
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <algorithm>
#include <array>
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
};

GameRecord loadRecord(Connection& connection, std::int64_t member)
{
    Query row(connection, "SELECT kon, best4, best5, best6, best7, best8, rating, r1, r2, sessions, kon_last, "
                          "result_kon FROM game_records WHERE member_id = ? AND prefix = ?");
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
    return record;
}

std::optional<GameRecord> recordOf(Database& database, const Fields& fields)
{
    const auto id = authenticatedMember(database, fields);
    if (!id)
        return std::nullopt;
    auto lease = database.acquire();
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
          "sessions, kon_last, result_kon) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT (member_id, prefix) DO UPDATE SET kon = excluded.kon, best4 = excluded.best4, "
          "best5 = excluded.best5, best6 = excluded.best6, best7 = excluded.best7, best8 = excluded.best8, "
          "rating = excluded.rating, r1 = excluded.r1, r2 = excluded.r2, sessions = excluded.sessions, "
          "kon_last = excluded.kon_last, result_kon = excluded.result_kon")
        .bind(member).bindText(Prefix).bind(r.kon).bind(r.best[0]).bind(r.best[1]).bind(r.best[2])
        .bind(r.best[3]).bind(r.best[4]).bindReal(r.rating).bind(r.r1).bindText(r.r2).bind(r.sessions)
        .bind(r.konLast).bind(r.resultKon).run();
}

} // namespace

// ReadTop10: anymxkon alone. Tokens: place, nick, town, country name, country code, sex, rating.
std::string readTop10(Database& database, const Fields&)
{
    auto lease = database.acquire();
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
std::string readRatingPlace(Database& database, const Fields& fields)
{
    const auto text = fieldValue(fields, Prefix + "rating");
    const auto rating = text ? parseRating(*text) : std::nullopt;
    if (!rating)
        return Refusal;
    auto lease = database.acquire();
    Query higher(*lease, "SELECT count(*) FROM game_records WHERE prefix = ? AND kon > 0 AND rating > ?");
    higher.bindText(Prefix).bindReal(*rating).next();
    return numberAnswer(higher.integer(0) + 1);
}

// ReadGame: nick, pw, anymxbest4. Tokens: Kon, the five bests, rating, R1, R2.
std::string readGame(Database& database, const Fields& fields)
{
    const auto r = recordOf(database, fields);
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
std::string readGameBest(Database& database, const Fields& fields)
{
    const auto r = recordOf(database, fields);
    if (!r)
        return Refusal;
    const std::int64_t score = *std::max_element(r->best.begin(), r->best.end());
    return singleRecordAnswer(joinTokens({std::to_string(r->kon), std::to_string(r->best[0]),
                                          MoxOnline::RealToText(r->rating), std::to_string(r->sessions),
                                          std::to_string(r->konLast), std::to_string(score),
                                          std::to_string(r->r1), r->r2},
                                         ' '));
}

// SaveGame: nick, pw, anymxkon, anymxbest4..8, anymxrating, anymxR1, anymxR2. Kon either
// stays (the result of the running rated game) or grows by one (a new rated game starts).
std::string saveGame(Database& database, const Fields& fields)
{
    auto sent = readSentRecord(fields);
    if (!sent)
        return Refusal;
    const auto id = authenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.acquire();
    Transaction transaction(*lease);
    const GameRecord kept = loadRecord(*lease, *id);
    if (sent->kon != kept.kon && sent->kon != kept.kon + 1)
        return Refusal;
    sent->sessions = kept.sessions;
    sent->konLast = kept.konLast;
    sent->resultKon = kept.resultKon;
    if (sent->kon == kept.kon && sent->kon > 0 && kept.resultKon < sent->kon) {
        // the first save of a started rated game's result
        sent->resultKon = sent->kon;
        sent->konLast = sent->kon;
        sent->sessions += 1;
    }
    storeRecord(*lease, *id, *sent);
    transaction.commit();
    return wordAnswer("ok");
}

} // namespace MoxService
