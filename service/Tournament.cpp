#include "service/Tournament.h"

#include "online/GameIds.h"
#include "service/Answers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <array>

namespace MoxService {
namespace {

std::optional<int> TableId(const Fields& fields, std::string_view name)
{
    const auto value = FieldValue(fields, name);
    const auto gid = value ? ParseInteger(*value, 1, 1000) : std::nullopt;
    if (!gid || !MoxOnline::BoardSizeOfTable(int(*gid)))
        return std::nullopt;
    return int(*gid);
}

// ReadTopTen: "gid" alone. Row tokens: place, game id, score, nick, country, town, sex,
// program version, board size, "#".
std::string ReadTopTen(Database& database, const Fields& fields)
{
    const auto gid = TableId(fields, "gid");
    if (!gid)
        return Refusal;
    auto lease = database.Acquire();
    Query rows(*lease, "SELECT score, nick, country, city, sex, version, board FROM results "
                       "WHERE gid = ? ORDER BY score DESC, id LIMIT 10");
    rows.Bind(*gid);
    std::vector<std::string> records;
    while (rows.Next()) {
        records.push_back(JoinTokens({std::to_string(records.size() + 1), std::to_string(*gid),
                                      std::to_string(rows.Int(0)), rows.Text(1), rows.Text(2), rows.Text(3),
                                      rows.Text(4), rows.Text(5), std::to_string(rows.Int(6)), "#"},
                                     ' '));
    }
    return RecordListAnswer(records);
}

// ReadGamesCount: "rgid", the number of results the table holds.
std::string ReadGamesCount(Database& database, const Fields& fields)
{
    const auto gid = TableId(fields, "rgid");
    if (!gid)
        return Refusal;
    auto lease = database.Acquire();
    Query count(*lease, "SELECT count(*) FROM results WHERE gid = ?");
    count.Bind(*gid).Next();
    return NumberAnswer(count.Int(0));
}

struct Result {
    int gid = 0;
    std::string nick, city, country, sex, version;
    std::int64_t score = 0;
    int board = 0;
};

std::optional<Result> ReadResult(const Fields& fields)
{
    Result r;
    const auto gid = TableId(fields, "gid");
    const auto nick = FieldValue(fields, "nick");
    const auto city = FieldValue(fields, "city");
    const auto country = FieldValue(fields, "country");
    const auto score = FieldValue(fields, "score");
    const auto sex = FieldValue(fields, "R7");
    const auto version = FieldValue(fields, "R8");
    const auto board = FieldValue(fields, "R9");
    if (!gid || !nick || !city || !country || !score || !sex || !version || !board)
        return std::nullopt;
    const bool android = MoxOnline::IsAndroidTable(*gid);
    const auto scoreValue = ParseInteger(*score, 0, MaxScore);
    const auto boardValue = ParseInteger(*board, 4, 8);
    if (!IsNick(*nick) || !IsTown(*city) || !IsSexLetter(*sex) || !IsTokenText(*version, 10) || !scoreValue
        || boardValue != MoxOnline::BoardSizeOfTable(*gid))
        return std::nullopt;
    if (android ? !IsTokenText(*country, 15) : !IsCountryCode(*country))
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

std::int64_t InsertResult(Connection& connection, const Result& result)
{
    Query insert(connection, "INSERT INTO results (gid, score, nick, country, city, sex, version, board) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
    insert.Bind(result.gid).Bind(result.score).BindText(result.nick).BindText(result.country)
        .BindText(result.city).BindText(result.sex).BindText(result.version).Bind(result.board);
    insert.Next();
    const std::int64_t id = insert.Int(0);
    insert.Run();
    return id;
}

// WriteResult: gid, nick, city, country, score, R7 (sex), R8 (version), R9 (board size),
// R10 (reserved, not kept). Answers the place the result takes in its table.
std::string WriteResult(Database& database, const Fields& fields)
{
    const auto result = ReadResult(fields);
    if (!result)
        return Refusal;
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    const std::int64_t id = InsertResult(*lease, *result);
    std::int64_t place = 0;
    {
        Query ahead(*lease, "SELECT count(*) FROM results WHERE gid = ?1 AND (score > ?2 OR (score = ?2 AND id < ?3))");
        ahead.Bind(result->gid).Bind(result->score).Bind(id).Next();
        place = ahead.Int(0) + 1;
    }
    transaction.Commit();
    return NumberAnswer(place);
}

constexpr std::array<Operation, 3> Operations = {{
    {"ReadGamesCount", [](const RawFields& f) { return Has(f, "rgid"); }, BodyEncoding::FieldList,
     ReadGamesCount},
    {"WriteResult", [](const RawFields& f) { return Has(f, "gid") && Has(f, "score"); },
     BodyEncoding::Prepared, WriteResult},
    {"ReadTopTen", [](const RawFields& f) { return Has(f, "gid") && f.size() == 1; },
     BodyEncoding::FieldList, ReadTopTen},
}};

} // namespace

std::span<const Operation> TournamentOperations()
{
    return Operations;
}

} // namespace MoxService
