/*
 * Serves the four statistics calls, which all work on the one row keyed by StatGameId. ReadStat
 * reads the counters, and the three writers validate their fields and hand an UPDATE to
 * updateCounters. updateCounters creates the row if it is missing and applies the update in one
 * transaction. The Operations table lets a call be recognised by the field that marks it.
 */
#include "service/Statistics.h"

#include "wire/GameIds.h"
#include "service/Answers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <array>

namespace MoxService {
namespace {

constexpr int PerGameCounters = 12;

// parseInteger reads gid within 1..1000; a missing or unreadable gid compares unequal to
// StatGameId, so the call is refused.
bool isStatGame(const Fields& fields)
{
    const auto gid = fieldValue(fields, "gid");
    return gid && parseInteger(*gid, 1, 1000) == MoxOnline::StatGameId;
}

// A 0 or 1 counter increment.
std::optional<std::int64_t> increment(const Fields& fields, std::string_view name)
{
    // An absent field, or any value other than 0 or 1, gives nullopt, and the caller then refuses
    // the whole call.
    const auto value = fieldValue(fields, name);
    return value ? parseInteger(*value, 0, 1) : std::nullopt;
}

// Makes sure the counters row exists and runs one update on it, in one transaction.
std::string updateCounters(Database& database, const char* sql, const std::vector<std::int64_t>& values,
                           std::string_view text = {})
{
    auto lease = database.acquire();
    Transaction transaction(*lease, Isolation::ReadCommitted); // row locks keep every increment
    // The first write ever creates the row with its column defaults; later writes leave it as it
    // is.
    Query(*lease, "INSERT INTO statistics (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING").bind(MoxOnline::StatGameId).run();
    {
        Query update(*lease, sql);
        // Binding order follows the placeholders: the increments first, then the text if one is
        // given, and the gid last. In sendLike this binds the nick and then the gid.
        for (const auto value : values)
            update.bind(value);
        if (!text.empty())
            update.bindText(text);
        update.bind(MoxOnline::StatGameId).run();
    }
    transaction.commit();
    return statAckAnswer();
}

// ReadStat: "gid" alone. Tokens: starts, unique starts, likes, last like's nick, the twelve
// per-game counters, then the reserved number 0 and text "#".
std::string readStat(const CallContext& call, const Fields& fields)
{
    if (!isStatGame(fields))
        return Refusal;
    auto lease = call.database.acquire();
    Query row(*lease, "SELECT starts, unique_starts, likes, last_like, x1, x2, x3, x4, x5, x6, x7, x8, x9, "
                      "x10, x11, x12 FROM statistics WHERE gid = ?");
    row.bind(MoxOnline::StatGameId);
    // Starts with sixteen tokens, all "0" except an empty nick at index 3, so a missing row still
    // reads as zeros. The two tokens added after the row make eighteen.
    std::vector<std::string> tokens(4 + PerGameCounters, "0");
    tokens[3].clear();
    if (row.next()) {
        for (int i = 0; i < int(tokens.size()); ++i)
            tokens[i] = i == 3 ? row.text(i) : std::to_string(row.integer(i));
    }
    tokens.push_back("0");
    tokens.push_back("#");
    return recordListAnswer({joinTokens(tokens, ' ')});
}

// SendStarts: gid, stat1 (a start), stat2 (the installation's first start).
std::string sendStarts(const CallContext& call, const Fields& fields)
{
    const auto starts = increment(fields, "stat1");
    const auto unique = increment(fields, "stat2");
    if (!isStatGame(fields) || !starts || !unique)
        return Refusal;
    return updateCounters(call.database,
                          "UPDATE statistics SET starts = starts + ?, unique_starts = unique_starts + ? "
                          "WHERE gid = ?",
                          {*starts, *unique});
}

// SendLike: gid, stat3 = 1, stat4 = the nick.
std::string sendLike(const CallContext& call, const Fields& fields)
{
    const auto nick = fieldValue(fields, "stat4");
    // stat3 must be exactly 1, so a like never adds 0, and the nick must pass isNick.
    if (!isStatGame(fields) || increment(fields, "stat3") != 1 || !nick || !isNick(*nick))
        return Refusal;
    return updateCounters(call.database, "UPDATE statistics SET likes = likes + 1, last_like = ? WHERE gid = ?", {},
                          *nick);
}

// SendGameStart: gid, R1 .. R12, each 0 or 1, added to the per-game counters.
std::string sendGameStart(const CallContext& call, const Fields& fields)
{
    if (!isStatGame(fields))
        return Refusal;
    std::vector<std::int64_t> increments;
    // All twelve fields, R1 to R12, must read as 0 or 1. Any bad one refuses the whole call before
    // anything is written.
    for (int i = 1; i <= PerGameCounters; ++i) {
        const auto value = increment(fields, "R" + std::to_string(i));
        if (!value)
            return Refusal;
        increments.push_back(*value);
    }
    return updateCounters(call.database,
                          "UPDATE statistics SET x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, "
                          "x5 = x5 + ?, x6 = x6 + ?, x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, "
                          "x10 = x10 + ?, x11 = x11 + ?, x12 = x12 + ? WHERE gid = ?",
                          increments);
}

// ReadStat matches only when gid is the only field, which keeps it apart from the writers, since
// they also carry gid.
constexpr std::array<Operation, 4> Operations = {{
    {"SendLike", [](const RawFields& f) { return has(f, "stat3"); }, BodyEncoding::Prepared, sendLike, Pace::Waits,
     Caller::Writer},
    {"SendStarts", [](const RawFields& f) { return has(f, "stat1"); }, BodyEncoding::Prepared, sendStarts, Pace::Waits,
     Caller::Writer},
    {"SendGameStart", [](const RawFields& f) { return has(f, "R1"); }, BodyEncoding::Prepared, sendGameStart, Pace::Waits,
     Caller::Writer},
    {"ReadStat", [](const RawFields& f) { return has(f, "gid") && f.size() == 1; }, BodyEncoding::FieldList,
     readStat, Pace::Quick},
}};

} // namespace

std::span<const Operation> statisticsOperations()
{
    return Operations;
}

} // namespace MoxService
