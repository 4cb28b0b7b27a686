#pragma once
// Hidden strings: short texts over the Base64 alphabet that stand for 8-bit plain text
// mixed with a 16-bit key. Addresses, the photo upload account and the stored password
// are kept only in this form and revealed just before use. Pure: no Qt, no state.
#include <cstdint>
#include <string>
#include <string_view>

namespace Hidden {

// Key of the service directory address and of the tournament and statistics addresses.
constexpr std::uint16_t PathKey = 0x5A3C;
// Key of the club address, the photo folder and upload account, and the stored password.
constexpr std::uint16_t PasswordKey = 0xC7E1;

// Six bits to a character of the standard Base64 alphabet, first character lowest, no fill.
std::string Pack64(std::string_view bytes);
// The reverse; a character outside the alphabet counts as 0, a lone final character is dropped.
std::string Unpack64(std::string_view hidden);
// XOR with the high byte of a running key that moves on with each hidden byte.
std::string MixBytes(std::string_view plain, std::uint16_t key);
std::string UnmixBytes(std::string_view mixed, std::uint16_t key);

std::string RevealString(std::string_view hidden, std::uint16_t key);
std::string HideString(std::string_view plain, std::uint16_t key);

} // namespace Hidden
