#pragma once
// Fixed identifiers sent to the web service.
#include <optional>
#include <string_view>

namespace MoxOnline {

// Every statistics request carries this game id.
constexpr int StatGameId = 72;
// Put before the club's per-game field names: anymxkon, anymxbest4, anymxrating ...
constexpr std::string_view ClubGamePrefix = "anymx";
// The Android edition's Darad Aru Vad table of a board size has the Windows id plus this.
constexpr int AndroidTableOffset = 100;

// The Windows table id of a board size 4..8: 72, 89, 90, 91, 92.
std::optional<int> GameId(int boardSize);
// The board size of a table id, Windows (72..92) or Android (172..191; none for 8x8).
std::optional<int> boardSizeOfTable(int gameId);
bool isAndroidTable(int gameId);

} // namespace MoxOnline
