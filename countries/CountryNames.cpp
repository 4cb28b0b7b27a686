#include "countries/CountryNames.h"
#include "countries/CountryTable.h"
#include "platform/TextCodec.h"
#include <algorithm>

namespace {

std::string ShortNameByRule(std::string english)
{
    std::replace(english.begin(), english.end(), ' ', '_');
    return english;
}

TCountryNames NamesOf(const CountryRow& row)
{
    TCountryNames names;
    names.English = row.English;
    names.Russian = ToAnsi(QString::fromUtf8(row.Russian));
    names.Short = row.Short ? std::string(row.Short) : ShortNameByRule(row.English);
    return names;
}

} // namespace

TCountryNames CountryLookup(int digit, int index)
{
    const std::span<const CountryRow> rows = CountryRows(digit);
    const CountryRow& unknown = CountryRows(1).front();
    if (index < 0 || std::size_t(index) >= rows.size())
        return NamesOf(unknown);
    return NamesOf(rows[std::size_t(index)]);
}

TCountryNames CountryEuro(std::uint8_t index) { return CountryLookup(1, index); }
TCountryNames CountryAsia(std::uint8_t index) { return CountryLookup(2, index); }
TCountryNames CountryNAme(std::uint8_t index) { return CountryLookup(3, index); }
TCountryNames CountrySAme(std::uint8_t index) { return CountryLookup(4, index); }
TCountryNames CountryOcea(std::uint8_t index) { return CountryLookup(5, index); }
TCountryNames CountryAfri(std::uint8_t index) { return CountryLookup(6, index); }
