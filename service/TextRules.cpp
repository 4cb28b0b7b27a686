/*
 * Implements the header's checks of incoming texts and numbers as predicates that only read their
 * input. The character classes of nicks, towns and e-mail addresses come from the wire core's
 * CheckText. Lengths, separators and printable bytes are checked here byte by byte. Numbers go
 * through the wire core's parsers and are then held to a range.
 */
#include "service/TextRules.h"

#include "wire/AnswerShapes.h"
#include "wire/CheckText.h"
#include "wire/RealText.h"


namespace MoxService {
namespace {

bool isPrintable(unsigned char c)
{
    // Bytes are compared as unsigned, so every byte from 0x80 up passes except the one excluded
    // here, which lets Cyrillic letters through.
    return c >= 0x20 && c != 0x7F && c != 0x98;
}

bool allPrintable(std::string_view text)
{
    // An empty text passes, which is what lets isProfileText accept an empty profile field.
    for (const char c : text)
        if (!isPrintable(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool isNick(std::string_view text)
{
    return MoxOnline::CheckText(text, MoxOnline::CheckNick) >= 2;
}

bool isTown(std::string_view text)
{
    return MoxOnline::CheckText(text, MoxOnline::CheckTown) >= 2;
}

bool isCountryCode(std::string_view text)
{
    // For example, "3-007" passes, "7-123" fails on its continent digit and "3-07" fails on its
    // length.
    return text.size() == 5 && text[0] >= '1' && text[0] <= '6' && text[1] == '-' && isDigit(text[2])
        && isDigit(text[3]) && isDigit(text[4]);
}

bool isSexLetter(std::string_view text)
{
    return text == "M" || text == "W";
}

bool isPassword(std::string_view text)
{
    return text.size() >= 4 && text.size() <= 64 && allPrintable(text);
}

bool isEmail(std::string_view text)
{
    const std::size_t at = text.find('@');
    // Only the first "@" is found. "a@b" passes (at 1, at + 1 = 2 < 3), while "@b" and "a@" fail.
    return text.size() <= 30 && MoxOnline::CheckText(text, MoxOnline::CheckCharacter) == 3
        && at != std::string_view::npos && at >= 1 && at + 1 < text.size();
}

bool isTokenText(std::string_view text, std::size_t maxLength)
{
    return !text.empty() && text.size() <= maxLength && allPrintable(text)
        && text.find_first_of(" $*~#") == std::string_view::npos;
}

bool isReservedText(std::string_view text)
{
    // "#" is let through here although isTokenText itself refuses any "#".
    return text == "#" || isTokenText(text, 20);
}

bool isProfileText(std::string_view text, std::size_t maxLength)
{
    return text.size() <= maxLength && allPrintable(text) && text.find_first_of("$~") == std::string_view::npos;
}

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low, std::int64_t high)
{
    const auto value = MoxOnline::tokenToInt(text);
    // Both bounds are inclusive, and a text tokenToInt cannot read gives nothing.
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

std::optional<double> parseRating(std::string_view text)
{
    // An empty text is refused before it reaches TextToReal.
    if (text.empty())
        return std::nullopt;
    const auto value = MoxOnline::TextToReal(text);
    // Both 0 and 1e9 themselves are accepted.
    if (!value || *value < 0.0 || *value > 1e9)
        return std::nullopt;
    // Kept as the game will read it back, so that a rating sent again finds its own place.
    return MoxOnline::TextToReal(MoxOnline::RealToText(*value));
}

} // namespace MoxService
