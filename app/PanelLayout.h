#pragma once
// Where the moves and score panels put their pieces: the heading and the picture digits,
// the number centred on x = 90. Free of widgets.
#include <vector>

constexpr int PanelWidth = 180;
constexpr int PanelHeight = 130;
constexpr int PanelHeadingX = 40;
constexpr int PanelHeadingY = 30;
constexpr int PanelDigitY = 70;
constexpr int PanelDigitWidth = 20;
constexpr int PanelCentreX = 90;

struct PanelDigit {
    int digit = 0; // 0..9: picture N0..N9
    int x = 0;     // left edge; the top is PanelDigitY
};

// The digits of a number that is never negative, in decimal without leading zeros:
// with L digits, digit i from the left sits at x = 90 - 10 L + 20 i.
std::vector<PanelDigit> panelDigits(int number);
