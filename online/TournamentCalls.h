#pragma once
// The Darad Aru Vad calls to the tournament address: the ten best results of a table, the
// number of results behind it, and the submission of a won game's result.
#include "online/RequestFrame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MoxOnline {

// Which of the tables of a board size: the Windows game's or the Android edition's (none for 8 x 8).
enum class TablePlatform { Windows, Android };

// The table id of a board size and platform: the Windows id (72, 89 .. 92) or that id + 100.
int tableId(int boardSize, TablePlatform platform);

// One row of a table. Texts are 8-bit Windows-1251 without control characters; "#" in nick
// marks a row the answer did not fill.
struct TournamentRow {
    int rid = 0;           // not read from the answer
    int gid = 0;           // the Windows table id of the board size; not read from the answer
    int score = 0;
    std::string nick = "#";
    std::string country = "#"; // Windows table: a country code; Android table: a country name
    std::string city = "#";
    std::string sex = "#";     // "M" for a man
    std::string version = "#"; // program version of the result
    std::string boardSize = "#"; // "4" .. "8"
    std::string reserved = "#*";
    int place = 0;
    bool isEmpty() const { return nick == "#"; }
};

constexpr std::size_t TopTenRows = 10;
using TopTen = std::array<TournamentRow, TopTenRows>;

// Ten rows at their defaults for a board size.
TopTen emptyTopTen(int boardSize);
// Fills rows from a table answer: the k-th record fills row k; tokens 1 place, 3 score, 4 nick,
// 5 country, 6 town, 7 sex, 8 version, 9 board size, 10 reserved. False when a number token
// does not convert; the rows filled before that stay filled.
bool readTopTenAnswer(std::string_view answer, TopTen& rows);

// ReadTopTen: sets the client's read time-out to 3000 ms, posts the field list gid=<table id>
// and reads the rows into rows (reset to the defaults first). False when the request failed
// or a record could not be read.
bool ReadTopTen(RequestFrame& frame, const QString& address, int boardSize, TablePlatform platform, TopTen& rows);
// ReadGamesCount: the field list rgid=<table id>; the number of results in that table.
std::optional<int> ReadGamesCount(RequestFrame& frame, const QString& address, int boardSize,
                                  TablePlatform platform);

// The ticket of an online game: the service's id for it and the seed its board is dealt from.
struct DealTicket {
    std::string id;
    std::uint64_t seed = 0;
    int boardSize = 0;
};
// Reads GiveTicket's answer "$<id> <seed>$": a 24-digit hexadecimal id and a decimal seed.
std::optional<DealTicket> readTicketAnswer(std::string_view answer, int boardSize);
// GiveTicket: the field list deal=<board size>; the ticket for the next game of that size.
std::optional<DealTicket> GiveTicket(RequestFrame& frame, const QString& address, int boardSize);

// A won game's result as the tournament lists it (8-bit Windows-1251 texts).
struct ResultEntry {
    std::string nick;
    std::string city;
    std::string country; // country code c-nnn
    int score = 0;
    std::string sex;     // "M" or "W"
    int boardSize = 4;
    // The game behind the result: its ticket id and move list (wire/MoveList.h); empty for a
    // game dealt without a ticket.
    std::string ticket;
    std::string moves;
};
// The program version sent with every result.
inline constexpr std::string_view ResultVersion = "1.5";
// The fields of WriteResult in their order: gid (the Windows table id), nick, city, country,
// score, R7 (sex), R8 (version), R9 (board size), R10 = "#"; with a ticket, R10 = "#*" (the
// body's "*" stays right after R10's value) and then ticket and moves.
Fields writeResultFields(const ResultEntry& entry);
// WriteResult: the prepared body of writeResultFields, with "*" right after R10's value; the
// place the result takes, or nothing.
std::optional<int> WriteResult(RequestFrame& frame, const QString& address, const ResultEntry& entry);

} // namespace MoxOnline
