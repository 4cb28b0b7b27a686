/*
 * Reads and edits five-character country codes with plain character arithmetic. Both editors pass
 * an odd-length code through fiveCharacters first, so the fixed offsets 2 to 4 can be overwritten
 * in place. countryOfCode joins the two readers to the directory lookup.
 */
#include "countries/CountryCode.h"
#include "countries/Continents.h"

namespace {

constexpr std::size_t CodeLength = 5;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The code as five characters: itself when it has five, else "c-000" with its first
// character (or "0") in front.
std::string fiveCharacters(std::string_view code)
{
    // A five-character code is kept as it is, even when its dash or digits are not valid; other
    // lengths keep only their first character: "12-5" becomes "1-000".
    if (code.size() == CodeLength)
        return std::string(code);
    std::string shaped = "0-000";
    if (!code.empty())
        shaped[0] = code[0];
    return shaped;
}

} // namespace

int codeContinent(std::string_view code)
{
    if (code.empty() || !isDigit(code[0]))
        return 0;
    const int digit = code[0] - '0';
    return isContinentDigit(digit) ? digit : 0;
}

int codeCountryIndex(std::string_view code)
{
    if (code.size() < CodeLength)
        return -1;
    int index = 0;
    // Only characters 2 to 4 are read, and the dash at 1 is never checked. A longer code is read
    // by its first five characters. Example: "1-054" gives 0, then 5, then 54.
    for (std::size_t i = 2; i < CodeLength; ++i) {
        if (!isDigit(code[i]))
            return -1;
        index = index * 10 + (code[i] - '0');
    }
    return index;
}

std::string formatCountryIndex(int index)
{
    if (index < 0 || index > 999)
        return {};
    std::string digits = std::to_string(index);
    // Pads to three digits: 7 gives "7", and "00" + "7" makes "007".
    return std::string(3 - digits.size(), '0') + digits;
}

std::string codeWithContinent(std::string_view code, int position)
{
    if (position < 0 || position >= ContinentCount)
        return std::string(code);
    std::string result = fiveCharacters(code);
    // Position 0 gives '1' and position 5 gives '6'. The country part is reset because the old
    // index would name an entry of another continent.
    result[0] = char('1' + position);
    result.replace(2, 3, "000");
    return result;
}

std::string codeWithCountry(std::string_view code, int index)
{
    const std::string digits = formatCountryIndex(index);
    if (digits.empty())
        return std::string(code);
    std::string result = fiveCharacters(code);
    result.replace(2, 3, digits);
    return result;
}

CountryNames countryOfCode(std::string_view code)
{
    // Continent 0 or index -1 reaches countryLookup unchanged, and countryLookup gives entry 0 for
    // either.
    return countryLookup(codeContinent(code), codeCountryIndex(code));
}
