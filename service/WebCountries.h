#pragma once
// The game's country directory as the web pages show it: a country code of the tables and the
// club ("c-nnn", continent digit and index) to its names and its flag picture.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace MoxService {

struct WebCountry {
    const char* english; // UTF-8
    const char* russian; // UTF-8
};

struct CountryOfCode {
    WebCountry names;
    std::string flag; // the flag picture's file name, "Euro01.png"
};

// The country of a well-formed code whose index lies in its continent; nothing otherwise.
std::optional<CountryOfCode> countryOfCode(std::string_view code);

} // namespace MoxService
