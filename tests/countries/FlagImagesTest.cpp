/*
 * Tests the flag pictures: each continent's list holds one 14 x 12 image per directory entry with
 * no pure red pixel. Unknown's picture is shared, every country's picture differs, and lookups
 * outside a list give null. DrawFlag must copy the coded flag exactly at a point, and draw nothing
 * for an unreadable or past-the-end code.
 */
#include "countries/CountryNames.h"
#include "countries/DrawFlag.h"
#include "countries/FlagImageLists.h"
#include "platform/Canvas.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

const FlagImageLists& lists()
{
    // Built once on first use and shared by every test here.
    static const FlagImageLists lists;
    return lists;
}

TEST(FlagImages, EveryEntryHasAFourteenByTwelveFlagWithoutThePureRed)
{
    for (int digit = 1; digit <= ContinentCount; ++digit) {
        const FlagImageList* list = lists().forContinent(digit);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), continentSize(digit));
        for (int i = 0; i < list->count(); ++i) {
            SCOPED_TRACE(countryLookup(digit, i).english);
            const QImage* image = list->image(i);
            ASSERT_NE(image, nullptr);
            ASSERT_EQ(image->size(), QSize(FlagWidth, FlagHeight));
            for (int y = 0; y < FlagHeight; ++y)
                for (int x = 0; x < FlagWidth; ++x)
                    ASSERT_NE(image->pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
        }
    }
}

TEST(FlagImages, EveryCountryHasItsOwnPictureAndUnknownIsTheSameEverywhere)
{
    QSet<QByteArray> seen;
    const QImage* unknown = lists().ilEuro.image(0);
    for (int digit = 1; digit <= ContinentCount; ++digit) {
        const FlagImageList* list = lists().forContinent(digit);
        EXPECT_EQ(*list->image(0), *unknown);
        for (int i = 1; i < list->count(); ++i) {
            const QImage* image = list->image(i);
            // Each picture's raw bytes go into a set, so two countries with identical pixels are
            // caught even across continents.
            const QByteArray bits(reinterpret_cast<const char*>(image->constBits()), image->sizeInBytes());
            EXPECT_FALSE(seen.contains(bits)) << countryLookup(digit, i).english;
            EXPECT_NE(*image, *unknown) << countryLookup(digit, i).english;
            seen.insert(bits);
        }
    }
}

TEST(FlagImages, AnImageOutsideTheListIsNone)
{
    // South America has 15 entries, so 15 is one past the last.
    EXPECT_EQ(lists().ilsAme.image(15), nullptr);
    EXPECT_EQ(lists().ilsAme.image(-1), nullptr);
    EXPECT_EQ(lists().forContinent(0), nullptr);
    EXPECT_EQ(lists().forContinent(7), nullptr);
}

QImage blank()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    return image;
}

TEST(DrawFlag, DrawsTheCodesFlagAtThePoint)
{
    QImage target = blank();
    Canvas canvas(&target);
    DrawFlag(lists(), "3-009", 5, 7, canvas);
    const QImage& canada = *lists().ilnAme.image(9);
    for (int y = 0; y < FlagHeight; ++y)
        for (int x = 0; x < FlagWidth; ++x)
            ASSERT_EQ(target.pixel(5 + x, 7 + y), canada.pixel(x, y)) << x << "," << y;
    // The pixels just left of, right of and below the 14 x 12 flag keep the fill colour.
    EXPECT_EQ(target.pixel(4, 7), qRgb(10, 200, 30));
    EXPECT_EQ(target.pixel(5 + FlagWidth, 7), qRgb(10, 200, 30));
    EXPECT_EQ(target.pixel(5, 7 + FlagHeight), qRgb(10, 200, 30));
}

TEST(DrawFlag, DrawsNothingForAMalformedCode)
{
    // Bad continent digits, an empty code, a letter for the digit, non-digit or short indices, and
    // indices past South America's and Africa's ends.
    for (const char* code : {"7-001", "0-001", "", "x-001", "1-0x1", "1-0", "4-020", "6-055"}) {
        QImage target = blank();
        Canvas canvas(&target);
        DrawFlag(lists(), code, 5, 7, canvas);
        EXPECT_EQ(target, blank()) << '"' << code << '"';
    }
}

} // namespace
