#include "app/SplashLayout.h"

namespace {

struct LengthRule {
    int Start, Spacing, Height;
};

// Start x, spacing and font height by the number of letters. Short captions keep the
// spacing and height of seven letters; 11 to 13 letters step between 10 and 14 so that
// the caption stays centred on the panel.
LengthRule RuleFor(int letters)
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

LogoLayout LayoutLogo(const QString& caption)
{
    const int letters = caption.size() > LogoMaxLetters ? LogoMaxLetters : int(caption.size());
    const LengthRule rule = RuleFor(letters);
    int start = rule.Start;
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
    layout.Spacing = rule.Spacing;
    layout.FontHeight = rule.Height;
    for (int k = 0; k < letters; ++k)
        layout.LetterX.push_back(start + shift[k] + k * (rule.Spacing + 2));
    return layout;
}

LogoColours StartLogoColours()
{
    LogoColours c;
    c.C = {RGBColor(128, 0, 0),    RGBColor(0, 0, 255),    RGBColor(255, 255, 0), RGBColor(0, 128, 0),
           RGBColor(255, 0, 0),    RGBColor(0, 0, 128),    RGBColor(255, 128, 64), RGBColor(0, 255, 255),
           RGBColor(128, 0, 128),  RGBColor(0, 255, 0),    RGBColor(128, 128, 0), RGBColor(0, 128, 128),
           RGBColor(64, 128, 255), RGBColor(128, 0, 0)};
    c.Tick = 0;
    return c;
}

void StepLogoColours(LogoColours& colours)
{
    if (colours.Tick == 10) {
        for (int j = 0; j < 13; ++j)
            colours.C[j] = colours.C[j + 1];
        colours.C[13] = colours.C[0];
        colours.Tick = 0;
    }
    ++colours.Tick;
}

TColor LetterColour(const LogoColours& colours, int k)
{
    return colours.C[14 - k]; // c(15 - k), counted from 1
}

std::array<SquarePos, 9> StartSquares()
{
    return {{{179, 164}, {333, 164}, {487, 164}, {634, 170}, {634, 324},
             {557, 398}, {403, 398}, {249, 398}, {179, 315}}};
}

namespace {

bool AtCorner(SquarePos p)
{
    return (p.X == SquareLeft || p.X == SquareRight) && (p.Y == SquareTop || p.Y == SquareBottom);
}

// One pixel along the edge the square is on; at a corner, along the edge that leaves it clockwise.
SquarePos StepAlongEdge(SquarePos p)
{
    if (p.Y == SquareTop && p.X < SquareRight)
        ++p.X;
    else if (p.X == SquareRight && p.Y < SquareBottom)
        ++p.Y;
    else if (p.Y == SquareBottom && p.X > SquareLeft)
        --p.X;
    else if (p.X == SquareLeft && p.Y > SquareTop)
        --p.Y;
    return p;
}

} // namespace

SquarePos StepSquare(SquarePos p)
{
    const bool wasAtCorner = AtCorner(p);
    p = StepAlongEdge(p);
    if (!wasAtCorner && AtCorner(p))
        p = StepAlongEdge(p);
    return p;
}
