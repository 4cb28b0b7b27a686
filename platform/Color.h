#pragma once
// Colours as the game keeps them: 24-bit values with red in the low byte,
// green in the middle byte and blue in the high byte (0x00BBGGRR).
#include <cstdint>
#include <QColor>

using Color = std::uint32_t;

constexpr Color rgbColor(int r, int g, int b)
{
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
// A colour written as #RRGGBB, e.g. hexColor(0xC0C0C0).
constexpr Color hexColor(std::uint32_t rrggbb)
{
    return rgbColor(int(rrggbb >> 16), int(rrggbb >> 8), int(rrggbb));
}
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int((c >> 16) & 0xFF); }

inline QColor toQColor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline Color fromQColor(const QColor& q) { return rgbColor(q.red(), q.green(), q.blue()); }

namespace clr {
constexpr Color Black = hexColor(0x000000);
constexpr Color White = hexColor(0xFFFFFF);
constexpr Color Silver = hexColor(0xC0C0C0);
constexpr Color Gray = hexColor(0x808080);
constexpr Color Red = hexColor(0xFF0000);
constexpr Color Lime = hexColor(0x00FF00);
constexpr Color Blue = hexColor(0x0000FF);
constexpr Color Yellow = hexColor(0xFFFF00);
constexpr Color Aqua = hexColor(0x00FFFF);
constexpr Color Fuchsia = hexColor(0xFF00FF);
constexpr Color Navy = hexColor(0x000080);
constexpr Color Maroon = hexColor(0x800000);
constexpr Color Green = hexColor(0x008000);
constexpr Color Olive = hexColor(0x808000);
constexpr Color Purple = hexColor(0x800080);
constexpr Color Teal = hexColor(0x008080);
} // namespace clr
