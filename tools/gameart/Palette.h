// The nine colours of the figures, in the game's colour order 1..9, with the letters that name
// their pictures (free figure CI<letter>, locked tile SQ<letter>).
#pragma once

#include <QString>

#include <array>

namespace Palette {

struct FigureColour
{
    char letter;      // A G R N Y V O L X
    const char *name; // aqua, green, ...
    unsigned base;    // #RRGGBB of the body
};

const std::array<FigureColour, 9> &figureColours();

} // namespace Palette
