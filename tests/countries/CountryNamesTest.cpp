#include "countries/Continents.h"
#include "countries/CountryNames.h"
#include "platform/TextCodec.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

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

std::string Ansi(const char* utf8) { return ToAnsi(QString::fromUtf8(utf8)); }

TEST(CountryNames, AbbreviatedRowsHoldTheirThreeNames)
{
    for (const Abbreviated& row : AbbreviatedRows) {
        SCOPED_TRACE(row.english);
        const TCountryNames names = CountryLookup(row.digit, row.index);
        EXPECT_EQ(names.English, row.english);
        EXPECT_EQ(names.Russian, Ansi(row.russian));
        EXPECT_EQ(names.Short, row.shortName);
    }
}

TEST(CountryNames, EachContinentRunsFromUnknownToItsLastCountry)
{
    struct Case {
        int digit;
        TCountryNames (*lookup)(std::uint8_t);
        int size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {1, CountryEuro, 49, "Russia", "United Kingdom"},
        {2, CountryAsia, 52, "Afghanistan", "Yemen"},
        {3, CountryNAme, 36, "Anguilla", "Virgin Islands"},
        {4, CountrySAme, 15, "Argentina", "Venezuela"},
        {5, CountryOcea, 24, "American Samoa", "Wallis and Futuna"},
        {6, CountryAfri, 55, "Algeria", "Zimbabwe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        EXPECT_EQ(ContinentSize(c.digit), c.size);
        EXPECT_EQ(c.lookup(0).English, "Unknown");
        EXPECT_EQ(c.lookup(0).Russian, Ansi("Неизвестная"));
        EXPECT_EQ(c.lookup(0).Short, "Unknown");
        EXPECT_EQ(c.lookup(1).English, c.first);
        EXPECT_EQ(c.lookup(std::uint8_t(c.size - 1)).English, c.last);
        EXPECT_EQ(c.lookup(std::uint8_t(c.size - 1)).English, CountryLookup(c.digit, c.size - 1).English);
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
        const TCountryNames names = CountryLookup(c.digit, c.index);
        EXPECT_EQ(names.English, c.english);
        EXPECT_EQ(names.Russian, Ansi(c.russian)) << c.english;
    }
}

TEST(CountryNames, EveryEntryHasARussianNameAndAShortNameOfAtMost15WithoutBlanks)
{
    for (int digit = 1; digit <= ContinentCount; ++digit) {
        for (int index = 0; index < ContinentSize(digit); ++index) {
            const TCountryNames names = CountryLookup(digit, index);
            SCOPED_TRACE(names.English);
            EXPECT_FALSE(names.English.empty());
            EXPECT_FALSE(names.Short.empty());
            EXPECT_LE(names.Short.size(), 15u);
            EXPECT_EQ(names.Short.find(' '), std::string::npos);
            // Held as Windows-1251: it reads back unchanged and is written in Cyrillic.
            ASSERT_FALSE(names.Russian.empty());
            EXPECT_EQ(names.Russian.find('?'), std::string::npos);
            EXPECT_EQ(ToAnsi(FromAnsi(names.Russian)), names.Russian);
            EXPECT_TRUE(FromAnsi(names.Russian).contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))));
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
    const Case cases[] = {
        {1, 1, "Russia"},          {1, 10, "Czech_Republic"}, {1, 23, "Isle_of_Man"},
        {1, 47, "Vatican_City"},   {2, 14, "Hong_Kong"},      {3, 11, "Costa_Rica"},
        {4, 11, "South_Georgia"},  {5, 11, "New_Zealand"},    {6, 40, "Saint_Helena"},
        {5, 19, "Solomon_Islands"}, {6, 12, "Congo_Republic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryLookup(c.digit, c.index).Short, c.shortName);
}

TEST(CountryNames, AnIndexOrContinentOutsideTheDirectoryGivesUnknown)
{
    struct Case {
        int digit;
        int index;
    };
    const Case cases[] = {{4, 20}, {4, 15}, {1, 49}, {6, 55}, {1, 255}, {1, -1}, {0, 1}, {7, 1}};
    for (const Case& c : cases) {
        const TCountryNames names = CountryLookup(c.digit, c.index);
        EXPECT_EQ(names.English, "Unknown") << c.digit << " " << c.index;
        EXPECT_EQ(names.Russian, Ansi("Неизвестная"));
        EXPECT_EQ(names.Short, "Unknown");
    }
    EXPECT_EQ(CountrySAme(20).English, "Unknown");
    EXPECT_EQ(CountryEuro(255).Short, "Unknown");
}

} // namespace
