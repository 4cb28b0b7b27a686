#include "app/SplashLayout.h"

namespace {

struct LengthRule {
    int start, spacing, height;
};

// Start x, spacing and font height by the number of letters. Short captions keep the
// spacing and height of seven letters; 11 to 13 letters step between 10 and 14 so that
// the caption stays centred on the panel.
LengthRule ruleFor(int letters)
{
    static const LengthRule rules[LogoMaxLetters + 1] = {
        {407, 42, 54}, // (no letters)
        {407, 42, 54}, {388, 42, 54}, {369, 42, 54}, {350, 42, 54}, {331, 42, 54},
        {294, 42, 54}, {275, 42, 54}, {262, 40, 50}, {253, 38, 46}, {243, 36, 44},
        {243, 33, 40}, {243, 30, 36}, {243, 27, 33}, {243, 25, 30},
    };
    return rules[letters > LogoMaxLetters ? LogoMaxLetters : letters];
}

} // namespace

LogoLayout layoutLogo(const QString& caption)
{
    const int letters = caption.size() > LogoMaxLetters ? LogoMaxLetters : int(caption.size());
    const LengthRule rule = ruleFor(letters);
    int start = rule.start;
    std::array<int, LogoMaxLetters> shift{};
    // Wide and narrow letters: a "Ш" pushes the letters after it right, an "I" pulls them left.
    for (int i = 0; i < letters; ++i) {
        int grow = 0;
        if (caption[i] == QChar(0x0428)) {
            grow = 8;
            start -= 5;
        } else if (caption[i] == QLatin1Char('I')) {
            grow = -12;
            start += 5;
        }
        for (int j = i + 1; j < LogoMaxLetters; ++j)
            shift[j] += grow;
    }
    LogoLayout layout;
    layout.spacing = rule.spacing;
    layout.fontHeight = rule.height;
    for (int k = 0; k < letters; ++k)
        layout.letterX.push_back(start + shift[k] + k * (rule.spacing + 2));
    return layout;
}

LogoColours startLogoColours()
{
    LogoColours c;
    c.C = {rgbColor(128, 0, 0),    rgbColor(0, 0, 255),    rgbColor(255, 255, 0), rgbColor(0, 128, 0),
           rgbColor(255, 0, 0),    rgbColor(0, 0, 128),    rgbColor(255, 128, 64), rgbColor(0, 255, 255),
           rgbColor(128, 0, 128),  rgbColor(0, 255, 0),    rgbColor(128, 128, 0), rgbColor(0, 128, 128),
           rgbColor(64, 128, 255), rgbColor(128, 0, 0)};
    c.tick = 0;
    return c;
}

void stepLogoColours(LogoColours& colours)
{
    if (colours.tick == 10) {
        for (int j = 0; j < 13; ++j)
            colours.C[j] = colours.C[j + 1];
        colours.C[13] = colours.C[0];
        colours.tick = 0;
    }
    ++colours.tick;
}

Color letterColour(const LogoColours& colours, int k)
{
    return colours.C[14 - k]; // c(15 - k), counted from 1
}

std::array<SquarePos, 9> startSquares()
{
    return {{{179, 164}, {333, 164}, {487, 164}, {634, 170}, {634, 324},
             {557, 398}, {403, 398}, {249, 398}, {179, 315}}};
}

namespace {

bool atCorner(SquarePos p)
{
    return (p.x == SquareLeft || p.x == SquareRight) && (p.y == SquareTop || p.y == SquareBottom);
}

// One pixel along the edge the square is on; at a corner, along the edge that leaves it clockwise.
SquarePos stepAlongEdge(SquarePos p)
{
    if (p.y == SquareTop && p.x < SquareRight)
        ++p.x;
    else if (p.x == SquareRight && p.y < SquareBottom)
        ++p.y;
    else if (p.y == SquareBottom && p.x > SquareLeft)
        --p.x;
    else if (p.x == SquareLeft && p.y > SquareTop)
        --p.y;
    return p;
}

} // namespace

SquarePos stepSquare(SquarePos p)
{
    const bool wasAtCorner = atCorner(p);
    p = stepAlongEdge(p);
    if (!wasAtCorner && atCorner(p))
        p = stepAlongEdge(p);
    return p;
}
