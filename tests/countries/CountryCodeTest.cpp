#include "countries/CountryCode.h"
#include <gtest/gtest.h>

namespace {

TEST(CountryCode, ReadingTakesTheDigitAndTheThreeDigitIndex)
{
    struct Case {
        const char* code;
        int continent;
        int index;
    };
    const Case cases[] = {
        {"1-001", 1, 1},   {"6-054", 6, 54},  {"4-020", 4, 20},   {"2-999", 2, 999},
        {"", 0, -1},       {"7-001", 0, 1},   {"0-001", 0, 1},    {"x-001", 0, 1},
        {"1-0x1", 1, -1},  {"1- 01", 1, -1},  {"1-0", 1, -1},     {"1", 1, -1},
        {"5_012", 5, 12},  {"#", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodeContinent(c.code), c.continent) << '"' << c.code << '"';
        EXPECT_EQ(CodeCountryIndex(c.code), c.index) << '"' << c.code << '"';
    }
}

TEST(CountryCode, AnIndexIsWrittenInThreeDigits)
{
    EXPECT_EQ(FormatCountryIndex(0), "000");
    EXPECT_EQ(FormatCountryIndex(7), "007");
    EXPECT_EQ(FormatCountryIndex(10), "010");
    EXPECT_EQ(FormatCountryIndex(54), "054");
    EXPECT_EQ(FormatCountryIndex(999), "999");
    EXPECT_EQ(FormatCountryIndex(-1), "");
    EXPECT_EQ(FormatCountryIndex(1000), "");
}

TEST(CountryCode, ChoosingAContinentStartsAtItsEntryZero)
{
    struct Case {
        const char* code;
        int position;
        const char* result;
    };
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
        EXPECT_EQ(CodeWithContinent(c.code, c.position), c.result) << c.code << " " << c.position;
}

TEST(CountryCode, ChoosingACountryWritesItsIndex)
{
    struct Case {
        const char* code;
        int index;
        const char* result;
    };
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
        EXPECT_EQ(CodeWithCountry(c.code, c.index), c.result) << c.code << " " << c.index;
}

TEST(CountryCode, TheDefaultCodeIsRussia)
{
    const TCountryNames names = CountryOfCode(DefaultCountryCode);
    EXPECT_EQ(names.English, "Russia");
    EXPECT_EQ(names.Short, "Russia");
}

TEST(CountryCode, AnUnreadableOrPastTheEndCodeNamesUnknown)
{
    for (const char* code : {"4-020", "7-001", "0-001", "", "1-0x1", "1-0"})
        EXPECT_EQ(CountryOfCode(code).Short, "Unknown") << '"' << code << '"';
    EXPECT_EQ(CountryOfCode("6-054").English, "Zimbabwe");
}

} // namespace
