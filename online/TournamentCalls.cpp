/*
 * Builds the requests for the result tables and the dealt-game tickets, and parses their answers.
 * Each table is addressed by tableId: GameId of the board size, plus AndroidTableOffset for the
 * Android table. ReadTopTen resets the rows, sets the read time-out and parses up to TopTenRows
 * records. ReadGamesCount and GiveTicket have the answer decoded by its declared charset.
 * WriteResult posts the player's entry, with the ticket and moves of a dealt game, and passes back
 * the number read from the answer.
 */
#include "online/TournamentCalls.h"

#include "wire/AnswerShapes.h"
#include "wire/GameIds.h"
#include "wire/RecordFields.h"

#include <charconv>

namespace MoxOnline {
namespace {

bool readRow(const std::string& record, TournamentRow& row)
{
    const auto tokens = splitTokens(record, ' ');
    // Token 2 is not read. Only place and score must convert, and the text tokens cannot fail the
    // row.
    if (!takeNumberToken(tokens, 1, row.place) || !takeNumberToken(tokens, 3, row.score))
        return false;
    takeTextToken(tokens, 4, row.nick);
    takeTextToken(tokens, 5, row.country);
    takeTextToken(tokens, 6, row.city);
    takeTextToken(tokens, 7, row.sex);
    takeTextToken(tokens, 8, row.version);
    takeTextToken(tokens, 9, row.boardSize);
    takeTextToken(tokens, 10, row.reserved);
    return true;
}

} // namespace

int tableId(int boardSize, TablePlatform platform)
{
    // An unknown board size gives id 0, plus the offset for Android, rather than a failure.
    const int windowsId = GameId(boardSize).value_or(0);
    return platform == TablePlatform::Android ? windowsId + AndroidTableOffset : windowsId;
}

TopTen emptyTopTen(int boardSize)
{
    TopTen rows;
    // Every row starts with the Windows table's id, even when ReadTopTen then reads the Android
    // table.
    for (TournamentRow& row : rows)
        row.gid = tableId(boardSize, TablePlatform::Windows);
    return rows;
}

bool readTopTenAnswer(std::string_view answer, TopTen& rows)
{
    const auto records = readRecordList(answer, TopTenRows);
    // Rows are indexed by k, which relies on readRecordList returning at most TopTenRows records.
    // A bad row stops the parse, leaving earlier rows filled and later ones empty.
    for (std::size_t k = 0; k < records.size(); ++k)
        if (!readRow(records[k], rows[k]))
            return false;
    return true;
}

bool ReadTopTen(RequestFrame& frame, const QString& address, int boardSize, TablePlatform platform, TopTen& rows)
{
    rows = emptyTopTen(boardSize);
    frame.setReadTimeout(TableReadTimeoutMs);
    const auto answer = frame.postFieldList(address, {{"gid", std::to_string(tableId(boardSize, platform))}});
    return answer && readTopTenAnswer(*answer, rows);
}

std::optional<int> ReadGamesCount(RequestFrame& frame, const QString& address, int boardSize, TablePlatform platform)
{
    // Unlike ReadTopTen, this call sets no read time-out, so the frame's current one applies.
    const auto answer = frame.postFieldList(address, {{"rgid", std::to_string(tableId(boardSize, platform))}},
                                            AnswerDecoding::DeclaredCharset);
    if (!answer)
        return std::nullopt;
    return readNumberAnswer(*answer);
}

std::optional<DealTicket> readTicketAnswer(std::string_view answer, int boardSize)
{
    const auto record = readSingleRecord(answer);
    if (!record)
        return std::nullopt;
    const auto tokens = splitTokens(*record, ' '); // token 0 is always empty
    // Only an empty token, 24 lowercase hexadecimal characters and a non-empty decimal seed are
    // accepted. Upper-case hex, a sign or an extra token is refused.
    if (tokens.size() != 3 || tokens[1].size() != 24
        || tokens[1].find_first_not_of("0123456789abcdef") != std::string::npos || tokens[2].empty()
        || tokens[2].find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // The board size is the requested one, not one read from the answer; the seed is filled below.
    DealTicket ticket{tokens[1], 0, boardSize};
    const std::string& seed = tokens[2];
    // from_chars refuses a seed too large for the seed field's type, which the digit check alone
    // would let through.
    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), ticket.seed);
    if (error != std::errc() || end != seed.data() + seed.size())
        return std::nullopt;
    return ticket;
}

std::optional<DealTicket> GiveTicket(RequestFrame& frame, const QString& address, int boardSize)
{
    const auto answer = frame.postFieldList(address, {{"deal", std::to_string(boardSize)}},
                                            AnswerDecoding::DeclaredCharset);
    if (!answer)
        return std::nullopt;
    return readTicketAnswer(*answer, boardSize);
}

Fields writeResultFields(const ResultEntry& entry)
{
    // The result always goes to the Windows table. R10 is "#*" for a game with a ticket and "#"
    // for one without.
    Fields fields{
        {"gid", std::to_string(tableId(entry.boardSize, TablePlatform::Windows))},
        {"nick", entry.nick},
        {"city", entry.city},
        {"country", entry.country},
        {"score", std::to_string(entry.score)},
        {"R7", entry.sex},
        {"R8", std::string(ResultVersion)},
        {"R9", std::to_string(entry.boardSize)},
        {"R10", entry.ticket.empty() ? "#" : "#*"},
    };
    // Ticket and moves are sent only together, and only when there is a ticket.
    if (!entry.ticket.empty()) {
        fields.push_back({"ticket", entry.ticket});
        fields.push_back({"moves", entry.moves});
    }
    return fields;
}

std::optional<int> WriteResult(RequestFrame& frame, const QString& address, const ResultEntry& entry)
{
    // A game without a ticket gets "*" as the prepared body's last argument; one with a ticket
    // gets an empty string.
    const auto answer = frame.postPreparedBody(address, writeResultFields(entry), entry.ticket.empty() ? "*" : "");
    if (!answer)
        return std::nullopt;
    return readNumberAnswer(*answer);
}

} // namespace MoxOnline
