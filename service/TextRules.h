#pragma once
// Checks of every text and number that arrives, so that nothing stored can later carry one
// of the answers' separators ("$", "*", "~", "#", or a space inside space-separated tokens)
// into an answer. Texts are Windows-1251.
#include <cstdint>
#include <optional>
#include <string_view>

namespace MoxService {

// The highest score a game can reach: 1000 plus 200 for each of at most nine colours.
constexpr std::int64_t MaxScore = 2800;

// A nick of the club or the tournament: 2 to 12 Latin or Russian letters, digits, ! ( ) , - . ? @ _
bool isNick(std::string_view text);
// A town: the nick's characters, 2 to 15 of them.
bool isTown(std::string_view text);
// A country code: continent digit 1..6, "-", three digits.
bool isCountryCode(std::string_view text);
// "M" or "W".
bool isSexLetter(std::string_view text);
// 4 to 64 printable characters (kept only as a hash, never sent back).
bool isPassword(std::string_view text);
// An e-mail address: up to 30 Latin letters, digits and marks with "@" neither first nor last.
bool isEmail(std::string_view text);
// 1 to maxLength printable characters, none of them a space, "$", "*", "~" or "#".
bool isTokenText(std::string_view text, std::size_t maxLength);
// A reserved text the game carries back unread: "#" (its default) or a token text of up to 20.
bool isReservedText(std::string_view text);
// 0 to maxLength printable characters, spaces allowed, no "$" or "~".
bool isProfileText(std::string_view text, std::size_t maxLength);

// A decimal integer (optional sign) between low and high.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low, std::int64_t high);
// A rating as the game writes it (a point or a comma as separator), from 0 to 1e9.
std::optional<double> parseRating(std::string_view text);

} // namespace MoxService
