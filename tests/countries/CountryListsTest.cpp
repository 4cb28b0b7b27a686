/*
 * Tests FillCountries and fillContinents on a window's two combo boxes. Filling from a code
 * selects its continent, lists that continent's countries with flag bitmaps taken from the shared
 * flag lists, and selects the coded country. Filling must emit no change signals, and after a
 * malformed code the lists must still accept a valid choice.
 */
#include "countries/CountryCode.h"
#include "countries/CountryComboBox.h"
#include "countries/CountryLists.h"
#include "countries/FlagBitmaps.h"
#include "countries/FlagImageLists.h"
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// A window's two lists with its flag bitmaps, beside the main window's flag lists.
class CountryListsTest : public ::testing::Test {
protected:
    // Filled once. The cases below expect FillCountries to keep the six entries and change only
    // the selection.
    void SetUp() override { fillContinents(continents, 0); }

    void fill(std::string_view code) { FillCountries(code, continents, countries, flagLists, bitmaps); }

    // Static and defined once below, so every test of the fixture reads the same lists.
    static const FlagImageLists flagLists;
    QComboBox continents;
    CountryComboBox countries;
    FlagBitmaps bitmaps;
};

const FlagImageLists CountryListsTest::flagLists;

TEST_F(CountryListsTest, TheDefaultCodeListsEuropeWithRussiaSelected)
{
    fill(DefaultCountryCode);
    EXPECT_EQ(continents.currentIndex(), 0);
    // 49 entries: Unknown at 0 and Russia at 1.
    ASSERT_EQ(countries.count(), 49);
    EXPECT_EQ(countries.currentIndex(), 1);
    EXPECT_EQ(countries.currentText(), QStringLiteral("Russia"));
    EXPECT_EQ(countries.itemText(0), QStringLiteral("Unknown"));
    EXPECT_EQ(countries.itemText(48), QStringLiteral("United Kingdom"));
}

TEST_F(CountryListsTest, EachItemCarriesItsFlagBitmap)
{
    fill("3-009");
    ASSERT_EQ(countries.count(), 36);
    for (int i = 0; i < countries.count(); ++i) {
        // bitmaps is filled alongside the list: item i's FlagBitmapRole image equals bitmaps[i]
        // and matches entry i of the North America flag list.
        const QImage bitmap = countries.itemData(i, FlagBitmapRole).value<QImage>();
        ASSERT_EQ(bitmap.size(), QSize(FlagWidth, FlagHeight)) << i;
        EXPECT_EQ(bitmap.pixel(3, 5), flagLists.ilnAme.image(i)->pixel(3, 5)) << i;
        EXPECT_EQ(bitmap, bitmaps[i]);
    }
}

TEST_F(CountryListsTest, ChoosingAfricaListsItsFiftyFiveEntriesFromUnknown)
{
    fill("1-001");
    // Position 5 resets the code to "6-000", so the refilled list selects Unknown until a country
    // is chosen.
    const std::string code = codeWithContinent("1-001", 5);
    EXPECT_EQ(code, "6-000");
    fill(code);
    EXPECT_EQ(continents.currentIndex(), 5);
    ASSERT_EQ(countries.count(), 55);
    EXPECT_EQ(countries.itemText(0), QStringLiteral("Unknown"));
    EXPECT_EQ(countries.itemText(54), QStringLiteral("Zimbabwe"));
    EXPECT_EQ(countries.currentIndex(), 0);
    EXPECT_EQ(codeWithCountry(code, 54), "6-054");
}

TEST_F(CountryListsTest, FillingSendsNoChangeSignals)
{
    int changes = 0;
    // Both boxes' index signals are counted. Refilling with another continent and country must
    // emit neither of them.
    QObject::connect(&continents, &QComboBox::currentIndexChanged, [&] { ++changes; });
    QObject::connect(&countries, &QComboBox::currentIndexChanged, [&] { ++changes; });
    fill("2-010");
    fill("6-054");
    EXPECT_EQ(changes, 0);
}

TEST_F(CountryListsTest, AMalformedCodeSelectsNothingAndTheListsStayUsable)
{
    struct Case {
        const char* code;
        int continent;
        int countries;
    };
    // Columns: the code, then the expected continent selection and country count. An unreadable
    // continent clears the countries. A readable continent with a bad or past-the-end index lists
    // that continent but selects no country.
    const Case cases[] = {
        {"", -1, 0},
        {"7-001", -1, 0},
        {"0-001", -1, 0},
        {"#", -1, 0},
        {"1-0x1", 0, 49},
        {"1-0", 0, 49},
        {"4-020", 3, 15},
        {"6-055", 5, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        fill("2-010");
        fill(c.code);
        EXPECT_EQ(continents.currentIndex(), c.continent);
        EXPECT_EQ(countries.count(), c.countries);
        EXPECT_EQ(countries.currentIndex(), -1);
        EXPECT_EQ(continents.count(), 6);

        // The player can still choose a continent and a country.
        const std::string chosen = codeWithCountry(codeWithContinent(c.code, 1), 10);
        EXPECT_EQ(chosen, "2-010");
        fill(chosen);
        EXPECT_EQ(countries.count(), 52);
        EXPECT_EQ(countries.currentText(), QStringLiteral("China"));
    }
}

TEST_F(CountryListsTest, ContinentCaptionsFollowTheLanguage)
{
    fill("5-002");
    // Refilling the captions keeps the selection: "5-002" chose Oceania, position 4.
    fillContinents(continents, 1);
    const char* russian[] = {"Европа", "Азия", "Северная Америка", "Южная Америка", "Океания", "Африка"};
    ASSERT_EQ(continents.count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(continents.itemText(i), QString::fromUtf8(russian[i]));
    EXPECT_EQ(continents.currentIndex(), 4);
    fillContinents(continents, 0);
    EXPECT_EQ(continents.itemText(2), QStringLiteral("North America"));
}

} // namespace
