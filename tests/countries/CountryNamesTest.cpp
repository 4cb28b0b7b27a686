/*
 * Tests the country directory. countryLookup and the per-continent functions give each entry's
 * English name, its Russian name held as Windows-1251 bytes, and a short name of at most 15 bytes.
 * Entry 0 of every continent is Unknown, and any continent or index outside the directory gives
 * the Unknown names. Expected Russian names are written here in UTF-8 and converted with toAnsi
 * before comparing. Short names replace each blank of the English name with "_", except for the
 * abbreviated rows listed below.
 */
#include "countries/Continents.h"
#include "countries/CountryNames.h"
#include "platform/TextCodec.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One expected row: the continent digit and index, then the three names that countryLookup
// returns, each compared byte for byte.
struct Abbreviated {
    int digit;
    int index;
    const char* english;
    const char* russian; // UTF-8 here; held as Windows-1251
    const char* shortName;
};

// Every entry whose short name is an abbreviation rather than its name with "_".
const Abbreviated AbbreviatedRows[] = {
    {1, 7, "Bosnia & Herzegovina", "Босния и Герцеговина", "Bosnia_Herz."},
    {1, 40, "Serbia-Montenegro", "Сербия-Черногория", "Serbia-Mont."},
    {2, 7, "British Indian Ocean Territory", "Британская территория Индийского океана", "B.I.O.T."},
    {2, 48, "United Arab Emirates", "ОАЭ", "UAE"},
    {3, 2, "Antigua and Barbuda", "Антигуа и Барбуда", "Antigua-Barbuda"},
    {3, 8, "British Virgin Islands", "Британские Виргинские острова", "BVI"},
    {3, 14, "Dominican Republic", "Доминиканская Республика", "Dominican_Rep."},
    {3, 28, "Saint Kitts and Nevis", "Сент-Китс и Невис", "Saint_Kitts_N."},
    {3, 30, "Saint Pierre and Miquelon", "Сен-Пьер и Микелон", "Saint_Pierre_M."},
    {3, 31, "Saint Vincent and the Grenadines", "Сент-Винсент и Гренадины", "S.V._Grenadines"},
    {3, 32, "Trinidad and Tobago", "Тринидад и Тобаго", "Trinidad_Tobago"},
    {3, 33, "Turks and Caicos Islands", "Острова Теркс и Кайкос", "Turks_Caicos_I."},
    {4, 7, "Falkland Islands", "Фолклендские острова", "Falkland_Isl."},
    {5, 5, "French Polynesia", "Французская Полинезия", "Fr._Polynesia"},
    {5, 8, "Marshall Islands", "Маршалловы острова", "Marshall_Isl."},
    {5, 14, "Northern Mariana Islands", "Северные Марианские острова", "N._Mariana_Isl."},
    {5, 16, "Papua New Guinea", "Папуа Новая Гвинея", "Papua_New_G."},
    {5, 17, "Pitcairn Islands", "Питкэрн острова", "Pitcairn_Isl."},
    {5, 23, "Wallis and Futuna", "Уоллис и Футуна", "Wallis-Futuna"},
    {6, 9, "Central African Republic", "Центрально-Африканская Республика", "CAR"},
    {6, 13, "Congo Democratic Republic", "Демократическая республика Конго", "Congo_DR"},
    {6, 16, "Equatorial Guinea", "Экваториальная Гвинея", "Eq._Guinea"},
    {6, 24, "Ivory Coast (Cote Divoire)", "Берег Слоновой Кости", "Cote_Divoire"},
    {6, 41, "Sao Tome and Principe", "Сан-Томе и Принсипи", "Sao_Tome_Pr."},
};

// Turns a UTF-8 literal into the Windows-1251 bytes the directory holds, so expected and stored
// Russian names compare as std::string.
std::string ansi(const char* utf8) { return toAnsi(QString::fromUtf8(utf8)); }

TEST(CountryNames, AbbreviatedRowsHoldTheirThreeNames)
{
    for (const Abbreviated& row : AbbreviatedRows) {
        SCOPED_TRACE(row.english);
        const CountryNames names = countryLookup(row.digit, row.index);
        EXPECT_EQ(names.english, row.english);
        EXPECT_EQ(names.russian, ansi(row.russian));
        EXPECT_EQ(names.shortName, row.shortName);
    }
}

TEST(CountryNames, EachContinentRunsFromUnknownToItsLastCountry)
{
    struct Case {
        int digit;
        // The per-continent lookups take a uint8_t index, so the last index is cast, and the
        // result must agree with countryLookup on that entry.
        CountryNames (*lookup)(std::uint8_t);
        int size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {1, countryEuro, 49, "Russia", "United Kingdom"},
        {2, countryAsia, 52, "Afghanistan", "Yemen"},
        {3, countryNAme, 36, "Anguilla", "Virgin Islands"},
        {4, countrySAme, 15, "Argentina", "Venezuela"},
        {5, countryOcea, 24, "American Samoa", "Wallis and Futuna"},
        {6, countryAfri, 55, "Algeria", "Zimbabwe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        // continentSize counts Unknown, so Europe's 49 entries are Unknown plus 48 countries, and
        // the last index is size - 1.
        EXPECT_EQ(continentSize(c.digit), c.size);
        EXPECT_EQ(c.lookup(0).english, "Unknown");
        // Unknown's Russian name is the same in every continent.
        EXPECT_EQ(c.lookup(0).russian, ansi("Неизвестная"));
        EXPECT_EQ(c.lookup(0).shortName, "Unknown");
        EXPECT_EQ(c.lookup(1).english, c.first);
        EXPECT_EQ(c.lookup(std::uint8_t(c.size - 1)).english, c.last);
        EXPECT_EQ(c.lookup(std::uint8_t(c.size - 1)).english, countryLookup(c.digit, c.size - 1).english);
    }
}

TEST(CountryNames, RussianNamesThatDifferFromTheEnglishForm)
{
    struct Case {
        int digit;
        int index;
        const char* english;
        const char* russian;
    };
    // Russian names that are other forms or abbreviations, each compared against its own
    // expectation.
    const Case cases[] = {
        {1, 1, "Russia", "Россия"},
        {1, 10, "Czech Republic", "Чехия"},
        {2, 31, "Myanmar", "Бирма"},
        {2, 24, "Kyrgyzstan", "Киргизия"},
        {3, 34, "USA", "США"},
        {6, 46, "South Africa", "ЮАР"},
        {6, 12, "Congo Republic", "Республика Конго"},
    };
    for (const Case& c : cases) {
        const CountryNames names = countryLookup(c.digit, c.index);
        EXPECT_EQ(names.english, c.english);
        EXPECT_EQ(names.russian, ansi(c.russian)) << c.english;
    }
}

TEST(CountryNames, EveryEntryHasARussianNameAndAShortNameOfAtMost15WithoutBlanks)
{
    // Walks every entry of digits 1 to ContinentCount, index 0 included.
    for (int digit = 1; digit <= ContinentCount; ++digit) {
        for (int index = 0; index < continentSize(digit); ++index) {
            const CountryNames names = countryLookup(digit, index);
            SCOPED_TRACE(names.english);
            EXPECT_FALSE(names.english.empty());
            EXPECT_FALSE(names.shortName.empty());
            // At most 15 bytes with no blank. "Saint_Pierre_M." is exactly 15.
            EXPECT_LE(names.shortName.size(), 15u);
            EXPECT_EQ(names.shortName.find(' '), std::string::npos);
            // Held as Windows-1251: it reads back unchanged and is written in Cyrillic.
            ASSERT_FALSE(names.russian.empty());
            EXPECT_EQ(names.russian.find('?'), std::string::npos);
            EXPECT_EQ(toAnsi(fromAnsi(names.russian)), names.russian);
            // The class lists Ё and ё separately because they fall outside the Unicode range А-я.
            EXPECT_TRUE(fromAnsi(names.russian).contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))));
        }
    }
}

TEST(CountryNames, ShortNamesFollowTheRuleOutsideTheAbbreviations)
{
    struct Case {
        int digit;
        int index;
        const char* shortName;
    };
    // Entries whose English name has blanks show the rule: each blank becomes "_", and
    // "Solomon_Islands" fills the 15 bytes exactly.
    const Case cases[] = {
        {1, 1, "Russia"},          {1, 10, "Czech_Republic"}, {1, 23, "Isle_of_Man"},
        {1, 47, "Vatican_City"},   {2, 14, "Hong_Kong"},      {3, 11, "Costa_Rica"},
        {4, 11, "South_Georgia"},  {5, 11, "New_Zealand"},    {6, 40, "Saint_Helena"},
        {5, 19, "Solomon_Islands"}, {6, 12, "Congo_Republic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countryLookup(c.digit, c.index).shortName, c.shortName);
}

TEST(CountryNames, AnIndexOrContinentOutsideTheDirectoryGivesUnknown)
{
    struct Case {
        int digit;
        int index;
    };
    // {4, 20} and {4, 15} pass South America's 15 entries. {1, 49} and {6, 55} are one past
    // Europe's and Africa's last entries. 255 and -1 are the extremes, and digits 0 and 7 lie
    // outside the six continents.
    const Case cases[] = {{4, 20}, {4, 15}, {1, 49}, {6, 55}, {1, 255}, {1, -1}, {0, 1}, {7, 1}};
    for (const Case& c : cases) {
        const CountryNames names = countryLookup(c.digit, c.index);
        EXPECT_EQ(names.english, "Unknown") << c.digit << " " << c.index;
        EXPECT_EQ(names.russian, ansi("Неизвестная"));
        EXPECT_EQ(names.shortName, "Unknown");
    }
    // The per-continent functions take a uint8_t, so 255 is their largest index. Both give Unknown
    // past the end.
    EXPECT_EQ(countrySAme(20).english, "Unknown");
    EXPECT_EQ(countryEuro(255).shortName, "Unknown");
}

} // namespace
