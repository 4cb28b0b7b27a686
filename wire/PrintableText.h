#pragma once
// The control-character rule for every text that comes from outside and ends up in a line of
// a stored file or a painted line: a nick or town the player types, a table row or a nick the
// service sends. Line breaks and every other control character are dropped; the rest stays.
#include <string>
#include <string_view>

namespace MoxOnline {

// True for the bytes 0..31 and 127 of 8-bit text (Windows-1251 has no others).
bool isControlCharacter(unsigned char c);
// The text without its control characters.
std::string withoutControlCharacters(std::string_view text);

} // namespace MoxOnline
