#include "service/Statistics.h"

#include "online/GameIds.h"
#include "service/Answers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <array>

namespace MoxService {
namespace {

constexpr int PerGameCounters = 12;

bool IsStatGame(const Fields& fields)
{
    const auto gid = FieldValue(fields, "gid");
    return gid && ParseInteger(*gid, 1, 1000) == MoxOnline::StatGameId;
}

// A 0 or 1 counter increment.
std::optional<std::int64_t> Increment(const Fields& fields, std::string_view name)
{
    const auto value = FieldValue(fields, name);
    return value ? ParseInteger(*value, 0, 1) : std::nullopt;
}

// Makes sure the counters row exists and runs one update on it, in one transaction.
std::string UpdateCounters(Database& database, const char* sql, const std::vector<std::int64_t>& values,
                           std::string_view text = {})
{
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    Query(*lease, "INSERT OR IGNORE INTO statistics (gid) VALUES (?)").Bind(MoxOnline::StatGameId).Run();
    {
        Query update(*lease, sql);
        for (const auto value : values)
            update.Bind(value);
        if (!text.empty())
            update.BindText(text);
        update.Bind(MoxOnline::StatGameId).Run();
    }
    transaction.Commit();
    return StatAckAnswer();
}

// ReadStat: "gid" alone. Tokens: starts, unique starts, likes, last like's nick, the twelve
// per-game counters, then the reserved number 0 and text "#".
std::string ReadStat(Database& database, const Fields& fields)
{
    if (!IsStatGame(fields))
        return Refusal;
    auto lease = database.Acquire();
    Query row(*lease, "SELECT starts, unique_starts, likes, last_like, x1, x2, x3, x4, x5, x6, x7, x8, x9, "
                      "x10, x11, x12 FROM statistics WHERE gid = ?");
    row.Bind(MoxOnline::StatGameId);
    std::vector<std::string> tokens(4 + PerGameCounters, "0");
    tokens[3].clear();
    if (row.Next()) {
        for (int i = 0; i < int(tokens.size()); ++i)
            tokens[i] = i == 3 ? row.Text(i) : std::to_string(row.Int(i));
    }
    tokens.push_back("0");
    tokens.push_back("#");
    return RecordListAnswer({JoinTokens(tokens, ' ')});
}

// SendStarts: gid, stat1 (a start), stat2 (the installation's first start).
std::string SendStarts(Database& database, const Fields& fields)
{
    const auto starts = Increment(fields, "stat1");
    const auto unique = Increment(fields, "stat2");
    if (!IsStatGame(fields) || !starts || !unique)
        return Refusal;
    return UpdateCounters(database,
                          "UPDATE statistics SET starts = starts + ?, unique_starts = unique_starts + ? "
                          "WHERE gid = ?",
                          {*starts, *unique});
}

// SendLike: gid, stat3 = 1, stat4 = the nick.
std::string SendLike(Database& database, const Fields& fields)
{
    const auto nick = FieldValue(fields, "stat4");
    if (!IsStatGame(fields) || Increment(fields, "stat3") != 1 || !nick || !IsNick(*nick))
        return Refusal;
    return UpdateCounters(database, "UPDATE statistics SET likes = likes + 1, last_like = ? WHERE gid = ?", {},
                          *nick);
}

// SendGameStart: gid, R1 .. R12, each 0 or 1, added to the per-game counters.
std::string SendGameStart(Database& database, const Fields& fields)
{
    if (!IsStatGame(fields))
        return Refusal;
    std::vector<std::int64_t> increments;
    for (int i = 1; i <= PerGameCounters; ++i) {
        const auto value = Increment(fields, "R" + std::to_string(i));
        if (!value)
            return Refusal;
        increments.push_back(*value);
    }
    return UpdateCounters(database,
                          "UPDATE statistics SET x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, "
                          "x5 = x5 + ?, x6 = x6 + ?, x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, "
                          "x10 = x10 + ?, x11 = x11 + ?, x12 = x12 + ? WHERE gid = ?",
                          increments);
}

constexpr std::array<Operation, 4> Operations = {{
    {"SendLike", [](const RawFields& f) { return Has(f, "stat3"); }, BodyEncoding::Prepared, SendLike},
    {"SendStarts", [](const RawFields& f) { return Has(f, "stat1"); }, BodyEncoding::Prepared, SendStarts},
    {"SendGameStart", [](const RawFields& f) { return Has(f, "R1"); }, BodyEncoding::Prepared, SendGameStart},
    {"ReadStat", [](const RawFields& f) { return Has(f, "gid") && f.size() == 1; }, BodyEncoding::FieldList,
     ReadStat},
}};

} // namespace

std::span<const Operation> StatisticsOperations()
{
    return Operations;
}

} // namespace MoxService
