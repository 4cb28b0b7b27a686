#pragma once
// Colours as the game keeps them: 24-bit values with red in the low byte,
// green in the middle byte and blue in the high byte (0x00BBGGRR).
#include <cstdint>
#include <QColor>

using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
// A colour written as #RRGGBB in the design, e.g. HexColor(0xC0C0C0).
constexpr TColor HexColor(std::uint32_t rrggbb)
{
    return RGBColor(int(rrggbb >> 16), int(rrggbb >> 8), int(rrggbb));
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& q) { return RGBColor(q.red(), q.green(), q.blue()); }

namespace clr {
constexpr TColor Black = HexColor(0x000000);
constexpr TColor White = HexColor(0xFFFFFF);
constexpr TColor Silver = HexColor(0xC0C0C0);
constexpr TColor Gray = HexColor(0x808080);
constexpr TColor Red = HexColor(0xFF0000);
constexpr TColor Lime = HexColor(0x00FF00);
constexpr TColor Blue = HexColor(0x0000FF);
constexpr TColor Yellow = HexColor(0xFFFF00);
constexpr TColor Aqua = HexColor(0x00FFFF);
constexpr TColor Fuchsia = HexColor(0xFF00FF);
constexpr TColor Navy = HexColor(0x000080);
constexpr TColor Maroon = HexColor(0x800000);
constexpr TColor Green = HexColor(0x008000);
constexpr TColor Olive = HexColor(0x808000);
constexpr TColor Purple = HexColor(0x800080);
constexpr TColor Teal = HexColor(0x008080);
} // namespace clr
