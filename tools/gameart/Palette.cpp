/*
 * Keeps the nine figure colours in one function-local static table, built on the first call and
 * returned by reference, so every caller sees the same array.
 */
#include "Palette.h"

namespace Palette {

const std::array<FigureColour, 9> &figureColours()
{
    static const std::array<FigureColour, 9> colours = {{
        {'A', "aqua", 0x10C8E8},
        {'G', "green", 0x1FA23A},
        {'R', "red", 0xE3201C},
        {'N', "blue", 0x2456E6},
        {'Y', "yellow", 0xF7D312},
        {'V', "violet", 0x9438D6},
        {'O', "orange", 0xFF8A12},
        {'L', "lime", 0xA6E51E},
        {'X', "grey", 0x9C9CA6},
    }};
    return colours;
}

} // namespace Palette
