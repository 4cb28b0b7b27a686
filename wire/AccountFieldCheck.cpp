/*
 * Grades one typed account text by its length, its character set and, for an e-mail, the place of
 * its "@", returning the lamp code the header describes.
 */
#include "wire/AccountFieldCheck.h"

#include "wire/CheckText.h"
#include "wire/Cp1251.h"

namespace MoxOnline {
namespace {

bool tooLong(std::string_view text, int kind)
{
    switch (kind) {
    case NickField: return text.size() > 12;
    case CityField: return text.size() > 15;
    case PasswordField: return text.size() > 12 || text.size() < 4;
    case EMailField: return text.size() > 30;
    default: return false;
    }
}

} // namespace

int CheckAccountField(std::string_view text, int kind)
{
    if (text.empty() || tooLong(text, kind))
        return 1;
    // A single character is refused for the four fields, but a TypedCharacter of length 1 passes
    // this test.
    if (kind >= NickField && kind <= EMailField && text.size() == 1)
        return 1;
    int result = 3;
    for (const char ch : text)
        if (isRussianLetter(static_cast<unsigned char>(ch)))
            result = 2;
    // This pass runs after the Russian-letter pass, so any disallowed character turns even a
    // yellow result into a refusal.
    for (const char ch : text)
        if (!isAllowedCharacter(static_cast<unsigned char>(ch)))
            result = 1;
    if (result == 2 && (kind == NickField || kind == PasswordField || kind == EMailField))
        result = 1;
    if (result == 3 && kind == EMailField) {
        // For example, "a@" has its "@" at 1, and 1 + 1 is not below the length 2, so it is
        // refused.
        const std::size_t at = text.find('@');
        if (at == std::string_view::npos || at < 1 || at + 1 >= text.size())
            result = 1;
    }
    return result;
}

} // namespace MoxOnline
