#pragma once
// The country code by which a player's country is stored and sent: five 8-bit characters
// c-nnn, the continent digit "1".."6", a dash, and the country's index in its continent as
// three decimal digits ("1-001" is Europe, Russia). Codes from the service arrive as they
// are; reading one never fails, a part that cannot be read is reported as such.
#include "countries/CountryNames.h"
#include <string>
#include <string_view>

constexpr std::string_view DefaultCountryCode = "1-001";

// The continent digit of character 1, or 0 when the code is empty or character 1 is not
// "1".."6".
int codeContinent(std::string_view code);

// The number written in characters 3 to 5, or -1 when the code is shorter or one of the
// three is not a decimal digit. The number may lie past the continent's last entry.
int codeCountryIndex(std::string_view code);

// An index in three digits with leading zeros: 10 -> "010", 54 -> "054"; an empty text
// for an index outside 0..999.
std::string formatCountryIndex(int index);

// The code after continent list position 0..5 is chosen: character 1 becomes the digit
// position + 1 and characters 3 to 5 "000". A code of another length than five is first
// rebuilt as "c-000". Any other position leaves the code as it is.
std::string codeWithContinent(std::string_view code, int position);

// The code after country list item `index` (0..999) is chosen: characters 3 to 5 become the
// index in three digits. A code of another length than five is first rebuilt from its first
// character (or "0") as "c-000". No selection (-1) or any other index leaves the code as it is.
std::string codeWithCountry(std::string_view code, int index);

// The names of the code's entry; entry 0's texts ("Unknown") for an unreadable continent
// or index and for an index past the continent's last entry.
CountryNames countryOfCode(std::string_view code);
