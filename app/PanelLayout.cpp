/*
 * Places a number's decimal digits left to right, with the whole run centred on PanelCentreX.
 */
#include "app/PanelLayout.h"

#include <string>

std::vector<PanelDigit> panelDigits(int number)
{
    const std::string text = std::to_string(number < 0 ? 0 : number);
    const int count = int(text.size());
    std::vector<PanelDigit> digits;
    for (int i = 0; i < count; ++i)
        digits.push_back({text[i] - '0', PanelCentreX - PanelDigitWidth / 2 * count + PanelDigitWidth * i});
    return digits;
}
