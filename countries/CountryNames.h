#pragma once
// The country directory: the English, Russian and short name of every entry of the six
// continents. Entry 0 of each continent is "Unknown", the entry for no particular country.
#include <cstdint>
#include <string>

// The result of one lookup.
struct CountryNames {
    // The name shown in the country lists.
    std::string english;
    // The Russian name as Windows-1251 bytes; no window shows it.
    std::string russian;
    // At most 15 characters and no blanks: the English name with each blank written as
    // "_", or an abbreviation of a long name. The club keeps it as an account's country text.
    std::string shortName;
};

// One lookup per continent (digits 1 to 6). An index past the continent's last entry
// gives entry 0's texts ("Unknown", "Неизвестная", "Unknown").
CountryNames countryEuro(std::uint8_t index);
CountryNames countryAsia(std::uint8_t index);
CountryNames countryNAme(std::uint8_t index);
CountryNames countrySAme(std::uint8_t index);
CountryNames countryOcea(std::uint8_t index);
CountryNames countryAfri(std::uint8_t index);

// The lookup of continent digit 1..6; any other digit, and any index outside the
// continent, gives entry 0's texts.
CountryNames countryLookup(int digit, int index);
