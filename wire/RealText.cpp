/*
 * Reads and writes reals without the local number format: TextToReal turns the first character
 * that is not a space, minus or digit into "." and parses with from_chars; RealToText prints up to
 * 15 significant digits and redoes any exponent form in fixed notation.
 */
#include "wire/RealText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MoxOnline {
namespace {

std::string_view trimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string written(double value, std::chars_format format, int precision)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

void dropTrailingZeros(std::string& text)
{
    if (text.find('.') == std::string::npos)
        return;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
}

} // namespace

std::optional<double> TextToReal(std::string_view text, double defaultValue)
{
    if (text.empty())
        return defaultValue;
    std::string copy(text);
    for (char& c : copy) {
        if (c != ' ' && c != '-' && (c < '0' || c > '9')) {
            // Only that first character changes: "1,5e3" becomes "1.5e3" and parses as 1500.
            c = '.';
            break;
        }
    }
    const std::string_view number = trimSpaces(copy);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The parse must reach the end, so "12abc", read as "12.bc", fails rather than giving 12.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()
        || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string RealToText(double value)
{
    if (!std::isfinite(value) || std::fabs(value) < 0.00001)
        return "0";
    std::string text = written(value, std::chars_format::general, 15);
    if (text.find('e') != std::string::npos) {
        const int digitsBeforePoint = std::max(1, int(std::floor(std::log10(std::fabs(value)))) + 1);
        // 1e20 has 21 digits before the point, so 0 decimals; 1.5e-5 counts as 1, giving 14
        // decimals and, with zeros dropped, "0.000015".
        text = written(value, std::chars_format::fixed, std::max(0, 15 - digitsBeforePoint));
        dropTrailingZeros(text);
    }
    return text;
}

} // namespace MoxOnline
