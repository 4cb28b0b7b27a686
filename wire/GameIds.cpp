/*
 * Maps board sizes 4..8 to Windows table ids through one array and back; an Android id is the
 * Windows id plus AndroidTableOffset and exists only up to size 7.
 */
#include "wire/GameIds.h"

#include <array>

namespace MoxOnline {
namespace {

constexpr std::array<int, 5> WindowsIds = {72, 89, 90, 91, 92}; // board sizes 4..8
constexpr int LargestAndroidBoard = 7;

} // namespace

std::optional<int> GameId(int boardSize)
{
    if (boardSize < 4 || boardSize > 8)
        return std::nullopt;
    return WindowsIds[boardSize - 4];
}

std::optional<int> boardSizeOfTable(int gameId)
{
    const bool android = isAndroidTable(gameId);
    // Any id above the offset counts as Android: 172 gives 72 and size 4; 192 gives 92, but size 8
    // is refused.
    const int windowsId = android ? gameId - AndroidTableOffset : gameId;
    for (int n = 4; n <= 8; ++n)
        if (WindowsIds[n - 4] == windowsId && !(android && n > LargestAndroidBoard))
            return n;
    return std::nullopt;
}

bool isAndroidTable(int gameId)
{
    return gameId > AndroidTableOffset;
}

} // namespace MoxOnline
