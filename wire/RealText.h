#pragma once
// Reals in service text, independent of the local number format.
#include <optional>
#include <string>
#include <string_view>

namespace MoxOnline {

// Reads a real: the first character that is not a space, "-" or a digit is taken as the
// decimal separator, so "12.5" and "12,5" both give twelve and a half, and "1.5e3" gives
// 1500. An empty text gives defaultValue; a text that does not convert fails.
std::optional<double> TextToReal(std::string_view text, double defaultValue = 0.0);

// Writes a real: 0 when its magnitude is below 0.00001, else the shortest form of up to 15
// significant digits with a "." as separator (523.333333333333, 1234.5). Never an exponent,
// which TextToReal could not read back.
std::string RealToText(double value);

} // namespace MoxOnline
