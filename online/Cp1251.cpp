/*
 * Converts between Windows-1251 bytes and UTF-8 text. Each byte stands for one code point: bytes
 * below 0x80 as they are, 0xC0..0xFF as one run starting at U+0410, and 0x80..0xBF through the
 * UpperHalf table. Encoding looks each code point up the same way in reverse. Decoding bytes to
 * UTF-8 cannot fail, while encoding UTF-8 to bytes gives nothing as soon as one sequence is
 * malformed or one code point has no byte.
 */
#include "online/Cp1251.h"

#include <array>
#include <cstdint>

namespace MoxOnline {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<std::uint16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

std::uint32_t CodePointOf(unsigned char c)
{
    if (c < 0x80)
        return c;
    // Example: byte 0xC1 gives 0x0410 + 1 = U+0411.
    if (c >= 0xC0)
        return 0x0410 + (c - 0xC0);
    const std::uint32_t cp = UpperHalf[c - 0x80];
    // A zero slot in the table has no code point and decodes as U+FFFD; ByteOf has no byte for
    // U+FFFD, so such a byte does not survive a round trip.
    return cp == 0 ? 0xFFFD : cp;
}

std::optional<unsigned char> ByteOf(std::uint32_t cp)
{
    if (cp < 0x80)
        return static_cast<unsigned char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        if (UpperHalf[i] != 0 && UpperHalf[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void AppendUtf8(std::string& out, std::uint32_t cp)
{
    // Three bytes at most suffice here, because every code point CodePointOf returns is below
    // 0x10000. Example: U+0411 gives 0xC0|0x10 = 0xD0, then 0x80|0x11 = 0x91.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 sequence at text[pos]; advances pos. Overlong forms and surrogates fail.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& pos)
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
    // The last continuation byte sits at pos + extra, so that index must be inside the text.
    if (pos + extra >= text.size())
        return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Example: D0 91 gives (0x10 << 6) | 0x11 = 0x411, which is at least 0x80 and is kept; C0 80
    // gives 0, below 0x80, and is refused as overlong.
    static constexpr std::uint32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    // pos moves only on success, past the lead byte and all continuation bytes.
    pos += extra + 1;
    return cp;
}

} // namespace

std::string Cp1251ToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() * 2);
    for (const char c : ansi)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = NextCodePoint(utf8, pos);
        if (!cp)
            return std::nullopt;
        const auto byte = ByteOf(*cp);
        if (!byte)
            return std::nullopt;
        out += char(*byte);
    }
    return out;
}

bool IsRussianLetter(unsigned char c)
{
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

} // namespace MoxOnline
