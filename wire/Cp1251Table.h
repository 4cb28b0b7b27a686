#pragma once
// The Windows-1251 code page: the 8-bit text of every file the game keeps and every text it
// sends. One table for the game's text conversions and the service's. Pure: no Qt, no locale.
#include <optional>

namespace Cp1251 {

// The Unicode code point of a Windows-1251 byte; the one unassigned byte (0x98) gives U+FFFD.
char32_t cp1251ToCodePoint(unsigned char byte);
// The Windows-1251 byte of a code point, or nothing when the code page lacks the character.
std::optional<unsigned char> codePointToCp1251(char32_t codePoint);

} // namespace Cp1251
