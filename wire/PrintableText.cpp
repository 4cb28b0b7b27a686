/*
 * Drops the bytes 0..31 and 127 from text; every other byte, including 128..255, stays as it is.
 */
#include "wire/PrintableText.h"

namespace MoxOnline {

bool isControlCharacter(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

std::string withoutControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (!isControlCharacter(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

} // namespace MoxOnline
