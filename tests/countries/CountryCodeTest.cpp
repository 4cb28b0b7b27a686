/*
 * Tests the country code helpers on codes written as a continent digit, a separator and a
 * three-digit index. The readers give 0 or -1 for a part they cannot read. The editors rebuild a
 * readable code even from malformed input when given a valid choice, and return the code unchanged
 * otherwise. A generated set of odd strings checks these rules for any input.
 */
#include "countries/Continents.h"
#include "countries/CountryCode.h"
#include <vector>
#include <gtest/gtest.h>

namespace {

TEST(CountryCode, ReadingTakesTheDigitAndTheThreeDigitIndex)
{
    struct Case {
        const char* code;
        int continent;
        int index;
    };
    // A continent digit outside 1..6 reads as 0 but the index is still read, and any index not
    // made of three digits reads as -1. The separator itself is not checked, so "5_012" still
    // reads as 5 and 12.
    const Case cases[] = {
        {"1-001", 1, 1},   {"6-054", 6, 54},  {"4-020", 4, 20},   {"2-999", 2, 999},
        {"", 0, -1},       {"7-001", 0, 1},   {"0-001", 0, 1},    {"x-001", 0, 1},
        {"1-0x1", 1, -1},  {"1- 01", 1, -1},  {"1-0", 1, -1},     {"1", 1, -1},
        {"5_012", 5, 12},  {"#", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codeContinent(c.code), c.continent) << '"' << c.code << '"';
        EXPECT_EQ(codeCountryIndex(c.code), c.index) << '"' << c.code << '"';
    }
}

TEST(CountryCode, AnIndexIsWrittenInThreeDigits)
{
    EXPECT_EQ(formatCountryIndex(0), "000");
    EXPECT_EQ(formatCountryIndex(7), "007");
    EXPECT_EQ(formatCountryIndex(10), "010");
    EXPECT_EQ(formatCountryIndex(54), "054");
    EXPECT_EQ(formatCountryIndex(999), "999");
    EXPECT_EQ(formatCountryIndex(-1), "");
    EXPECT_EQ(formatCountryIndex(1000), "");
}

TEST(CountryCode, ChoosingAContinentStartsAtItsEntryZero)
{
    struct Case {
        const char* code;
        int position;
        const char* result;
    };
    // Positions count from 0, so position 5 is digit 6. The index is reset to 000 whatever the old
    // code held, and positions -1 and 6 leave the code alone.
    const Case cases[] = {
        {"1-001", 5, "6-000"},
        {"3-017", 0, "1-000"},
        {"6-054", 3, "4-000"},
        // Malformed codes from the service come out whole.
        {"", 5, "6-000"},
        {"7-0", 1, "2-000"},
        {"9-abc", 2, "3-000"},
        // Not a continent position: unchanged.
        {"1-001", 6, "1-001"},
        {"1-001", -1, "1-001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeWithContinent(c.code, c.position), c.result) << c.code << " " << c.position;
}

TEST(CountryCode, ChoosingACountryWritesItsIndex)
{
    struct Case {
        const char* code;
        int index;
        const char* result;
    };
    // The first character is kept as the continent and the rest is rewritten, so "3" becomes
    // "3-007". An empty code gets "0" and becomes "0-003". Index -1 means no selection.
    const Case cases[] = {
        {"6-000", 10, "6-010"},
        {"6-000", 54, "6-054"},
        {"1-001", 0, "1-000"},
        {"2-0x1", 5, "2-005"},
        {"3", 7, "3-007"},
        {"", 3, "0-003"},
        // No selection: unchanged.
        {"1-001", -1, "1-001"},
        {"", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeWithCountry(c.code, c.index), c.result) << c.code << " " << c.index;
}

TEST(CountryCode, TheDefaultCodeIsRussia)
{
    const CountryNames names = countryOfCode(DefaultCountryCode);
    EXPECT_EQ(names.english, "Russia");
    EXPECT_EQ(names.shortName, "Russia");
}

TEST(CountryCode, AnUnreadableOrPastTheEndCodeNamesUnknown)
{
    for (const char* code : {"4-020", "7-001", "0-001", "", "1-0x1", "1-0"})
        EXPECT_EQ(countryOfCode(code).shortName, "Unknown") << '"' << code << '"';
    EXPECT_EQ(countryOfCode("6-054").english, "Zimbabwe");
}

// Every code of up to five characters over an alphabet of digits, dashes and stray bytes.
std::vector<std::string> oddCodes()
{
    // Digits that are valid and invalid as continents, the separator, a letter, a blank and one
    // byte with the high bit set.
    const std::string alphabet = {'0', '1', '6', '7', '-', 'x', ' ', char(0xC0)};
    std::vector<std::string> codes = {""};
    // Each pass extends by one character every code of the previous length, which are kept in
    // [begin, end). Eight characters give 1 + 8 + 64 + 512 + 4096 + 32768 = 37449 codes.
    for (std::size_t length = 1, begin = 0; length <= 5; ++length) {
        // end is taken before the loop because push_back grows codes during it.
        const std::size_t end = codes.size();
        for (std::size_t i = begin; i < end; ++i)
            for (char c : alphabet)
                codes.push_back(codes[i] + c);
        begin = end;
    }
    return codes;
}

TEST(CountryCode, AnyCodeIsReadAndEditedIntoAWholeCode)
{
    for (const std::string& code : oddCodes()) {
        const int continent = codeContinent(code);
        EXPECT_TRUE(continent == 0 || isContinentDigit(continent));
        const CountryNames names = countryOfCode(code);
        EXPECT_FALSE(names.shortName.empty());

        // Choosing Africa and then country 54 must give a readable code from any start.
        const std::string africa = codeWithContinent(code, 5);
        ASSERT_EQ(africa.size(), 5u) << code;
        EXPECT_EQ(codeContinent(africa), 6);
        EXPECT_EQ(codeCountryIndex(africa), 0);
        const std::string chosen = codeWithCountry(africa, 54);
        EXPECT_EQ(codeContinent(chosen), 6);
        EXPECT_EQ(codeCountryIndex(chosen), 54);
        EXPECT_EQ(codeCountryIndex(codeWithCountry(code, 7)), 7) << code;
    }
}

} // namespace
