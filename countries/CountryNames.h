#pragma once
// The country directory: the English, Russian and short name of every entry of the six
// continents. Entry 0 of each continent is "Unknown", the entry for no particular country.
#include <cstdint>
#include <string>

// The result of one lookup.
struct TCountryNames {
    // The name shown in the country lists.
    std::string English;
    // The Russian name as Windows-1251 bytes; no window shows it.
    std::string Russian;
    // At most 15 characters and no blanks: the English name with each blank written as
    // "_", or an abbreviation of a long name. The club keeps it as an account's country text.
    std::string Short;
};

// One lookup per continent (digits 1 to 6). An index past the continent's last entry
// gives entry 0's texts ("Unknown", "Неизвестная", "Unknown").
TCountryNames CountryEuro(std::uint8_t index);
TCountryNames CountryAsia(std::uint8_t index);
TCountryNames CountryNAme(std::uint8_t index);
TCountryNames CountrySAme(std::uint8_t index);
TCountryNames CountryOcea(std::uint8_t index);
TCountryNames CountryAfri(std::uint8_t index);

// The lookup of continent digit 1..6; any other digit, and any index outside the
// continent, gives entry 0's texts.
TCountryNames CountryLookup(int digit, int index);
