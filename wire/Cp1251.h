#pragma once
// Windows-1251, the 8-bit code page of every text the game stores and sends, and its
// conversion to and from UTF-8. Pure: no Qt, no locale.
#include <optional>
#include <string>
#include <string_view>

namespace MoxOnline {

// Each Windows-1251 byte as UTF-8. The one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view ansi);

// UTF-8 to Windows-1251; fails on malformed UTF-8 or on a character the code page lacks.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// True when the byte is a Russian letter: А..Я, а..я, Ё or ё.
bool isRussianLetter(unsigned char c);

} // namespace MoxOnline
