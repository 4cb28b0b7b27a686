/*
 * Tests how drawCountryItem paints one list entry. It fills the item rectangle with the base or
 * highlight colour, puts the flag two pixels in from the top left and starts the text after it.
 * Pure red in a flag, and the transparent corner of a real flag, show the fill colour. Two further
 * tests use real flag lists filled by FillCountries, one of them rendering the closed box.
 */
#include "countries/CountryComboBox.h"
#include "countries/CountryLists.h"
#include "countries/FlagBitmaps.h"
#include "countries/FlagImageLists.h"
#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace {

// Distinct colours, so a pixel's exact colour shows which palette role painted it: Base or
// Highlight for the fill, Text or HighlightedText for the writing.
const QColor Background(0xF0, 0xF0, 0xD2);
const QColor Selection(0x00, 0x00, 0x80);
const QColor Writing(0xC0, 0x00, 0x00);
const QColor Chosen(0xFF, 0xFF, 0x00);

// A country list coloured as the game's windows colour theirs, with one item whose
// 14 x 12 bitmap is green with a pure red square at (3..6, 4..7).
class CountryItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QPalette palette = list.palette();
        palette.setColor(QPalette::Base, Background);
        palette.setColor(QPalette::Text, Writing);
        palette.setColor(QPalette::Highlight, Selection);
        palette.setColor(QPalette::HighlightedText, Chosen);
        list.setPalette(palette);
        QFont font = list.font();
        font.setPixelSize(16);
        font.setBold(true);
        list.setFont(font);

        // The bitmap has no alpha channel, so the red square can only show the fill through the
        // pure-red rule.
        QImage bitmap(14, 12, QImage::Format_RGB32);
        bitmap.fill(QColor(0, 128, 0));
        for (int y = 4; y < 8; ++y)
            for (int x = 3; x < 7; ++x)
                bitmap.setPixel(x, y, qRgb(255, 0, 0));
        list.addItem(QStringLiteral("Wwwww"));
        list.setItemData(0, bitmap, FlagBitmapRole);
        // The second item has no FlagBitmapRole data, to show where text starts without a flag.
        list.addItem(QStringLiteral("Wwwww"));
    }

    // Item `index` drawn into a 170 x 18 rectangle at (10, 5) of a grey picture.
    QImage render(int index, bool selected)
    {
        QImage image(200, 30, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        drawCountryItem(painter, list, index, QRect(10, 5, 170, 18), selected);
        return image;
    }

    // The leftmost column of the item that holds the text colour, or -1.
    static int firstTextColumn(const QImage& image, const QColor& text)
    {
        // The scan goes column by column, so the first hit is the leftmost column, measured from
        // the item's left edge at x = 10.
        for (int x = 10; x < 180; ++x)
            for (int y = 5; y < 23; ++y)
                if (image.pixelColor(x, y) == text)
                    return x - 10;
        return -1;
    }

    CountryComboBox list;
};

TEST_F(CountryItemTest, PureRedInTheFlagShowsTheListBackground)
{
    struct Case {
        bool selected;
        QColor brush;
    };
    for (const Case c : {Case{false, Background}, Case{true, Selection}}) {
        const QImage image = render(0, c.selected);
        // The flag sits at (left + 2, top + 2).
        EXPECT_EQ(image.pixelColor(12 + 4, 7 + 5), c.brush);
        EXPECT_EQ(image.pixelColor(12 + 0, 7 + 0), QColor(0, 128, 0));
        EXPECT_EQ(image.pixelColor(12 + 13, 7 + 11), QColor(0, 128, 0));
        EXPECT_EQ(image.pixelColor(12 + 14, 7 + 11), c.brush);
        // The whole rectangle is filled, and nothing outside it.
        EXPECT_EQ(image.pixelColor(10, 5), c.brush);
        // (179, 22) is the rectangle's last pixel: 10 + 170 - 1 and 5 + 18 - 1.
        EXPECT_EQ(image.pixelColor(179, 22), c.brush);
        EXPECT_EQ(image.pixelColor(9, 5), QColor(Qt::gray));
        EXPECT_EQ(image.pixelColor(180, 23), QColor(Qt::gray));
    }
}

TEST_F(CountryItemTest, TextStartsAfterTheFlagOrAtTheEdgeWithoutOne)
{
    // The flag covers item columns 2..15, so text from 22 to 24 leaves a gap after it. Selection
    // must not move the text.
    const int withFlag = firstTextColumn(render(0, false), Writing);
    EXPECT_GE(withFlag, 22);
    EXPECT_LE(withFlag, 24);
    const int selected = firstTextColumn(render(0, true), Chosen);
    EXPECT_EQ(selected, withFlag);
    const int withoutFlag = firstTextColumn(render(1, false), Writing);
    EXPECT_GE(withoutFlag, 0);
    EXPECT_LE(withoutFlag, 2);
}

TEST_F(CountryItemTest, AnIndexOutsideTheListDrawsTheBackgroundOnly)
{
    // -1 and 2 lie outside the two items, so the fill is painted but no flag and no text.
    for (int index : {-1, 2}) {
        const QImage image = render(index, false);
        for (int y = 5; y < 23; ++y)
            for (int x = 10; x < 180; ++x)
                ASSERT_EQ(image.pixelColor(x, y), Background) << index;
    }
}

TEST(CountryList, NepalsCutOutShowsTheBackgroundAndItemsAreEighteenHigh)
{
    const FlagImageLists flagLists;
    FlagBitmaps bitmaps;
    QComboBox continents;
    fillContinents(continents, 0);
    CountryComboBox countries;
    QPalette palette = countries.palette();
    palette.setColor(QPalette::Base, Background);
    countries.setPalette(palette);
    // "2-032" is Asia's entry 32, which FillCountries selects.
    FillCountries("2-032", continents, countries, flagLists, bitmaps);
    ASSERT_EQ(countries.currentText(), QStringLiteral("Nepal"));
    EXPECT_EQ(countries.view()->sizeHintForRow(0), 18);

    QImage image(170, 18, QImage::Format_RGB32);
    QPainter painter(&image);
    // The image is not filled first, because the item fill covers the whole rectangle.
    drawCountryItem(painter, countries, 32, image.rect(), false);
    // Nepal's flag is not rectangular: its top right corner is cut away.
    const QImage* nepal = flagLists.ilAsia.image(32);
    ASSERT_EQ(qAlpha(nepal->pixel(13, 0)), 0);
    EXPECT_EQ(image.pixelColor(2 + 13, 2 + 0), Background);
    EXPECT_EQ(image.pixel(2 + 2, 2 + 6), nepal->pixel(2, 6));
}

TEST(CountryList, TheClosedBoxShowsTheSelectedCountrysFlag)
{
    const FlagImageLists flagLists;
    FlagBitmaps bitmaps;
    QComboBox continents;
    fillContinents(continents, 0);
    CountryComboBox countries;
    countries.resize(170, 24);
    FillCountries("1-001", continents, countries, flagLists, bitmaps);

    // The edit field's rectangle is taken from the style rather than assumed, since the box is
    // rendered with its current style.
    QImage image(countries.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    countries.render(&image);
    QStyleOptionComboBox option;
    option.initFrom(&countries);
    option.rect = countries.rect();
    const QRect field = countries.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, &countries);
    const QImage* russia = flagLists.ilEuro.image(1);
    // Rows 0, 5 and 11 of column 6 of Russia's flag, Europe entry 1, must appear two pixels inside
    // the edit field.
    for (int y : {0, 5, 11})
        EXPECT_EQ(image.pixel(field.left() + 2 + 6, field.top() + 2 + y), russia->pixel(6, y)) << y;
}

} // namespace
