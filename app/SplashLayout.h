#pragma once
// The moving parts of the splash as plain values: where each letter of the logo caption
// stands, the colour cycle that runs through the letters, and the nine squares that travel
// clockwise around the logo panel. Free of widgets.
#include "platform/Color.h"

#include <QString>
#include <array>
#include <vector>

// Placement of the logo caption: letter k (from 0) is written at (letterX[k], LogoTop) in
// "Arial", bold, fontHeight pixels. At most 14 letters are shown.
constexpr int LogoTop = 220;
constexpr int LogoMaxLetters = 14;
struct LogoLayout {
    std::vector<int> letterX;
    int spacing = 0;
    int fontHeight = 0;
};
LogoLayout layoutLogo(const QString& caption);

// The fourteen colours c1..c14 of the letters (letter k from 1 takes c(15 - k)) and the
// frame counter that moves them one letter on every ten frames.
struct LogoColours {
    std::array<Color, 14> C{};
    int tick = 0;
};
LogoColours startLogoColours();
// One frame of the cycle: on the frame the counter reaches 10 every colour takes the next
// one's value and c14 the new c1, and the counter starts again; then it counts the frame.
void stepLogoColours(LogoColours& colours);
// The colour of letter k (1..14).
Color letterColour(const LogoColours& colours, int k);

// The squares travel clockwise on the rectangle with corners (179, 164) and (634, 398).
constexpr int SquareLeft = 179, SquareTop = 164, SquareRight = 634, SquareBottom = 398;
struct SquarePos {
    int x = 0, y = 0;
    bool operator==(const SquarePos&) const = default;
};
std::array<SquarePos, 9> startSquares();
// One pixel clockwise; a square that reaches a corner turns onto the next edge in the same step.
SquarePos stepSquare(SquarePos p);
