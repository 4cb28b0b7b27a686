/*
 * Converts between Windows-1251 and UTF-8 through the byte table in Cp1251Table.h. Going out, each
 * byte maps to a code point that appendUtf8 writes as UTF-8. Coming in, nextCodePoint decodes one
 * UTF-8 sequence at a time, and the table maps it to a byte.
 */
#include "wire/Cp1251.h"

#include "wire/Cp1251Table.h"

#include <cstdint>

namespace MoxOnline {
namespace {

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // Example: U+0410 gives 0xC0|0x10 = 0xD0, then 0x80|0x10 = 0x90.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 sequence at text[pos]; advances pos. Overlong forms and surrogates fail.
std::optional<std::uint32_t> nextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // The lead and its extra continuation bytes must all lie before the end; pos + extra is the
    // index of the last one.
    if (pos + extra >= text.size())
        return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr std::uint32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Smallest rejects overlong forms: C0 80 decodes to 0, which is below 0x80. pos moves only
    // after all checks pass.
    if (cp < Smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += extra + 1;
    return cp;
}

} // namespace

std::string Cp1251ToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() * 2);
    for (const char c : ansi)
        appendUtf8(out, Cp1251::cp1251ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = nextCodePoint(utf8, pos);
        // One bad sequence or unmapped character discards the whole text rather than returning
        // part of it.
        if (!cp)
            return std::nullopt;
        const auto byte = Cp1251::codePointToCp1251(*cp);
        if (!byte)
            return std::nullopt;
        out += char(*byte);
    }
    return out;
}

bool isRussianLetter(unsigned char c)
{
    // 0xC0..0xFF is the block А..я; 0xA8 and 0xB8 are Ё and ё.
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

} // namespace MoxOnline
