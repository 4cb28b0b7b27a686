/*
 * Sorts a nick or town into invalid, valid with Russian letters, or Latin-only, and decides which
 * bytes are allowed.
 */
#include "wire/CheckText.h"

#include "wire/Cp1251.h"

namespace MoxOnline {

bool isAllowedCharacter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '?': case '@': case '_':
        return true;
    default:
        return isRussianLetter(c);
    }
}

int CheckText(std::string_view text, int mode)
{
    if (text.empty())
        return 1;
    if ((mode == CheckNick && text.size() > 12) || (mode == CheckTown && text.size() > 15))
        return 1;
    if ((mode == CheckNick || mode == CheckTown) && text.size() == 1)
        return 1;
    // Lengths count bytes, one per Windows-1251 character. The disallowed scan runs last, so any
    // bad byte turns a 2 into 1: "Иван " gives 1 for its blank.
    int result = 3;
    for (const char ch : text)
        if (isRussianLetter(static_cast<unsigned char>(ch)))
            result = 2;
    for (const char ch : text)
        if (!isAllowedCharacter(static_cast<unsigned char>(ch)))
            result = 1;
    return result;
}

} // namespace MoxOnline
