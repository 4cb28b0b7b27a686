/*
 * Turns compiled-in UTF-8 rows into CountryNames. The English name is copied as it is, the Russian
 * name is converted to 8-bit text through toAnsi, and the short name is taken from the row or
 * built from the English name. Every out-of-range lookup falls back to Europe's row 0.
 */
#include "countries/CountryNames.h"
#include "countries/CountryTable.h"
#include "platform/TextCodec.h"
#include <algorithm>

namespace {

std::string shortNameByRule(std::string english)
{
    // Example: "New Zealand" becomes "New_Zealand".
    std::replace(english.begin(), english.end(), ' ', '_');
    return english;
}

CountryNames namesOf(const CountryRow& row)
{
    CountryNames names;
    names.english = row.english;
    names.russian = toAnsi(QString::fromUtf8(row.russian));
    names.shortName = row.shortName ? std::string(row.shortName) : shortNameByRule(row.english);
    return names;
}

} // namespace

CountryNames countryLookup(int digit, int index)
{
    const std::span<const CountryRow> rows = countryRows(digit);
    // Europe's entry 0 serves as the Unknown row for every continent, including invalid digits.
    const CountryRow& unknown = countryRows(1).front();
    // An invalid digit has an empty span, so every index misses and reaches the fallback.
    if (index < 0 || std::size_t(index) >= rows.size())
        return namesOf(unknown);
    return namesOf(rows[std::size_t(index)]);
}

// A uint8_t index can reach 255, past any continent's size; countryLookup then gives entry 0.
CountryNames countryEuro(std::uint8_t index) { return countryLookup(1, index); }
CountryNames countryAsia(std::uint8_t index) { return countryLookup(2, index); }
CountryNames countryNAme(std::uint8_t index) { return countryLookup(3, index); }
CountryNames countrySAme(std::uint8_t index) { return countryLookup(4, index); }
CountryNames countryOcea(std::uint8_t index) { return countryLookup(5, index); }
CountryNames countryAfri(std::uint8_t index) { return countryLookup(6, index); }
