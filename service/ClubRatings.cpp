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

GameRecord LoadRecord(Connection& connection, std::int64_t member)
{
    Query row(connection, "SELECT kon, best4, best5, best6, best7, best8, rating, r1, r2, sessions, kon_last, "
                          "result_kon FROM game_records WHERE member_id = ? AND prefix = ?");
    row.Bind(member).BindText(Prefix);
    GameRecord record;
    if (!row.Next())
        return record;
    record.kon = row.Int(0);
    for (int i = 0; i < 5; ++i)
        record.best[i] = row.Int(1 + i);
    record.rating = row.Real(6);
    record.r1 = row.Int(7);
    record.r2 = row.Text(8);
    record.sessions = row.Int(9);
    record.konLast = row.Int(10);
    record.resultKon = row.Int(11);
    return record;
}

std::optional<GameRecord> RecordOf(Database& database, const Fields& fields)
{
    const auto id = AuthenticatedMember(database, fields);
    if (!id)
        return std::nullopt;
    auto lease = database.Acquire();
    return LoadRecord(*lease, *id);
}

std::optional<std::int64_t> PrefixedInteger(const Fields& fields, std::string_view name, std::int64_t high)
{
    const auto value = FieldValue(fields, Prefix + std::string(name));
    return value ? ParseInteger(*value, 0, high) : std::nullopt;
}

// The record a SaveGame request carries; the counters the service keeps are not in it.
std::optional<GameRecord> ReadSentRecord(const Fields& fields)
{
    constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
    GameRecord record;
    const auto kon = PrefixedInteger(fields, "kon", Int32Max);
    const auto rating = FieldValue(fields, Prefix + "rating");
    const auto r1 = FieldValue(fields, Prefix + "R1");
    const auto r2 = FieldValue(fields, Prefix + "R2");
    const auto ratingValue = rating ? ParseRating(*rating) : std::nullopt;
    const auto r1Value = r1 ? ParseInteger(*r1, -Int32Max - 1, Int32Max) : std::nullopt;
    if (!kon || !ratingValue || !r1Value || !r2 || !IsReservedText(*r2))
        return std::nullopt;
    for (int n = 4; n <= 8; ++n) {
        const auto best = PrefixedInteger(fields, "best" + std::to_string(n), MaxScore);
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

void StoreRecord(Connection& connection, std::int64_t member, const GameRecord& r)
{
    Query(connection,
          "INSERT INTO game_records (member_id, prefix, kon, best4, best5, best6, best7, best8, rating, r1, r2, "
          "sessions, kon_last, result_kon) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT (member_id, prefix) DO UPDATE SET kon = excluded.kon, best4 = excluded.best4, "
          "best5 = excluded.best5, best6 = excluded.best6, best7 = excluded.best7, best8 = excluded.best8, "
          "rating = excluded.rating, r1 = excluded.r1, r2 = excluded.r2, sessions = excluded.sessions, "
          "kon_last = excluded.kon_last, result_kon = excluded.result_kon")
        .Bind(member).BindText(Prefix).Bind(r.kon).Bind(r.best[0]).Bind(r.best[1]).Bind(r.best[2])
        .Bind(r.best[3]).Bind(r.best[4]).BindReal(r.rating).Bind(r.r1).BindText(r.r2).Bind(r.sessions)
        .Bind(r.konLast).Bind(r.resultKon).Run();
}

} // namespace

// ReadTop10: anymxkon alone. Tokens: place, nick, town, country name, country code, sex, rating.
std::string ReadTop10(Database& database, const Fields&)
{
    auto lease = database.Acquire();
    Query rows(*lease, "SELECT m.nick, m.city, m.country1, m.country2, m.sex, g.rating FROM game_records g "
                       "JOIN members m ON m.id = g.member_id WHERE g.prefix = ? AND g.kon > 0 "
                       "ORDER BY g.rating DESC, g.member_id LIMIT 10");
    rows.BindText(Prefix);
    std::vector<std::string> records;
    while (rows.Next())
        records.push_back(JoinTokens({std::to_string(records.size() + 1), rows.Text(0), rows.Text(1), rows.Text(2),
                                      rows.Text(3), rows.Text(4), MoxOnline::RealToText(rows.Real(5))},
                                     ' '));
    return RecordListAnswer(records);
}

// ReadRatingPlace: anymxrating alone. One more than the members with a higher rating.
std::string ReadRatingPlace(Database& database, const Fields& fields)
{
    const auto text = FieldValue(fields, Prefix + "rating");
    const auto rating = text ? ParseRating(*text) : std::nullopt;
    if (!rating)
        return Refusal;
    auto lease = database.Acquire();
    Query higher(*lease, "SELECT count(*) FROM game_records WHERE prefix = ? AND kon > 0 AND rating > ?");
    higher.BindText(Prefix).BindReal(*rating).Next();
    return NumberAnswer(higher.Int(0) + 1);
}

// ReadGame: nick, pw, anymxbest4. Tokens: Kon, the five bests, rating, R1, R2.
std::string ReadGame(Database& database, const Fields& fields)
{
    const auto r = RecordOf(database, fields);
    if (!r)
        return Refusal;
    std::vector<std::string> tokens{std::to_string(r->kon)};
    for (const auto best : r->best)
        tokens.push_back(std::to_string(best));
    tokens.push_back(MoxOnline::RealToText(r->rating));
    tokens.push_back(std::to_string(r->r1));
    tokens.push_back(r->r2);
    return SingleRecordAnswer(JoinTokens(tokens, ' '));
}

// ReadGameBest: nick, pw, anymxbest. Tokens: Kon, best of 4x4, rating, sessions (rated games
// won), KonL (Kon of the last one won), score (the best of all board sizes), R1, R2.
std::string ReadGameBest(Database& database, const Fields& fields)
{
    const auto r = RecordOf(database, fields);
    if (!r)
        return Refusal;
    const std::int64_t score = *std::max_element(r->best.begin(), r->best.end());
    return SingleRecordAnswer(JoinTokens({std::to_string(r->kon), std::to_string(r->best[0]),
                                          MoxOnline::RealToText(r->rating), std::to_string(r->sessions),
                                          std::to_string(r->konLast), std::to_string(score),
                                          std::to_string(r->r1), r->r2},
                                         ' '));
}

// SaveGame: nick, pw, anymxkon, anymxbest4..8, anymxrating, anymxR1, anymxR2. Kon either
// stays (the result of the running rated game) or grows by one (a new rated game starts).
std::string SaveGame(Database& database, const Fields& fields)
{
    auto sent = ReadSentRecord(fields);
    if (!sent)
        return Refusal;
    const auto id = AuthenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    const GameRecord kept = LoadRecord(*lease, *id);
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
    StoreRecord(*lease, *id, *sent);
    transaction.Commit();
    return WordAnswer("ok");
}

} // namespace MoxService
