/*
 * Turns plain bytes into text over the Base64 alphabet and back. HideString mixes each byte with a
 * running key and then packs the result six bits at a time; RevealString unpacks and then unmixes.
 * The running key moves on from each mixed byte, so one wrong hidden byte can change every plain
 * byte after it.
 */
#include "wire/HiddenStrings.h"

#include <algorithm>

namespace Hidden {
namespace {

constexpr std::string_view HiddenAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint16_t MixMultiplier = 0x6F2B;
constexpr std::uint16_t MixAddend = 0x3A95;

unsigned digitValue(char c)
{
    const auto pos = HiddenAlphabet.find(c);
    return pos == std::string_view::npos ? 0u : unsigned(pos);
}

std::uint16_t nextKey(std::uint16_t r, unsigned char hidden)
{
    return std::uint16_t((unsigned(hidden) + r) * MixMultiplier + MixAddend);
}

} // namespace

std::string Pack64(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Up to three bytes, the first lowest, fill v; a full group gives four characters, lowest
        // six bits first, and a final group of 1 or 2 bytes gives 2 or 3, so 4 bytes become 6
        // characters.
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (std::size_t j = 0; j < n; ++j)
            v |= unsigned(static_cast<unsigned char>(bytes[i + j])) << (8 * j);
        for (std::size_t k = 0; k < n + 1; ++k)
            out += HiddenAlphabet[(v >> (6 * k)) & 63];
    }
    return out;
}

std::string Unpack64(std::string_view hidden)
{
    std::string out;
    out.reserve(hidden.size() * 3 / 4);
    for (std::size_t i = 0; i < hidden.size(); i += 4) {
        const std::size_t n = std::min<std::size_t>(4, hidden.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < n; ++k)
            v |= digitValue(hidden[i + k]) << (6 * k);
        // n characters carry n - 1 bytes: 4 give 3, 2 give 1, a lone character gives none.
        for (std::size_t j = 0; j + 1 < n; ++j)
            out += char((v >> (8 * j)) & 0xFF);
    }
    return out;
}

std::string MixBytes(std::string_view plain, std::uint16_t key)
{
    std::string out(plain.size(), '\0');
    std::uint16_t r = key;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ (r >> 8));
        out[i] = char(c);
        r = nextKey(r, c);
    }
    return out;
}

std::string UnmixBytes(std::string_view mixed, std::uint16_t key)
{
    std::string out(mixed.size(), '\0');
    std::uint16_t r = key;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        const auto c = static_cast<unsigned char>(mixed[i]);
        out[i] = char(c ^ (r >> 8));
        // The key moves on from the mixed byte read here, the same byte MixBytes fed after writing
        // it, so both sides keep the same key.
        r = nextKey(r, c);
    }
    return out;
}

std::string RevealString(std::string_view hidden, std::uint16_t key)
{
    return UnmixBytes(Unpack64(hidden), key);
}

std::string HideString(std::string_view plain, std::uint16_t key)
{
    return Pack64(MixBytes(plain, key));
}

} // namespace Hidden
