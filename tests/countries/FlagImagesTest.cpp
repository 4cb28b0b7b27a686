#include "countries/CountryNames.h"
#include "countries/DrawFlag.h"
#include "countries/FlagImageLists.h"
#include "platform/Canvas.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

const TFlagImageLists& Lists()
{
    static const TFlagImageLists lists;
    return lists;
}

TEST(FlagImages, EveryEntryHasAFourteenByTwelveFlagWithoutThePureRed)
{
    for (int digit = 1; digit <= ContinentCount; ++digit) {
        const TFlagImageList* list = Lists().ForContinent(digit);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), ContinentSize(digit));
        for (int i = 0; i < list->Count(); ++i) {
            SCOPED_TRACE(CountryLookup(digit, i).English);
            const QImage* image = list->Image(i);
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
    const QImage* unknown = Lists().ILEuro.Image(0);
    for (int digit = 1; digit <= ContinentCount; ++digit) {
        const TFlagImageList* list = Lists().ForContinent(digit);
        EXPECT_EQ(*list->Image(0), *unknown);
        for (int i = 1; i < list->Count(); ++i) {
            const QImage* image = list->Image(i);
            const QByteArray bits(reinterpret_cast<const char*>(image->constBits()), image->sizeInBytes());
            EXPECT_FALSE(seen.contains(bits)) << CountryLookup(digit, i).English;
            EXPECT_NE(*image, *unknown) << CountryLookup(digit, i).English;
            seen.insert(bits);
        }
    }
}

TEST(FlagImages, AnImageOutsideTheListIsNone)
{
    EXPECT_EQ(Lists().ILSAme.Image(15), nullptr);
    EXPECT_EQ(Lists().ILSAme.Image(-1), nullptr);
    EXPECT_EQ(Lists().ForContinent(0), nullptr);
    EXPECT_EQ(Lists().ForContinent(7), nullptr);
}

QImage Blank()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    return image;
}

TEST(DrawFlag, DrawsTheCodesFlagAtThePoint)
{
    QImage target = Blank();
    Canvas canvas(&target);
    DrawFlag(Lists(), "3-009", 5, 7, canvas);
    const QImage& canada = *Lists().ILNAme.Image(9);
    for (int y = 0; y < FlagHeight; ++y)
        for (int x = 0; x < FlagWidth; ++x)
            ASSERT_EQ(target.pixel(5 + x, 7 + y), canada.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(target.pixel(4, 7), qRgb(10, 200, 30));
    EXPECT_EQ(target.pixel(5 + FlagWidth, 7), qRgb(10, 200, 30));
    EXPECT_EQ(target.pixel(5, 7 + FlagHeight), qRgb(10, 200, 30));
}

TEST(DrawFlag, DrawsNothingForAMalformedCode)
{
    for (const char* code : {"7-001", "0-001", "", "x-001", "1-0x1", "1-0", "4-020", "6-055"}) {
        QImage target = Blank();
        Canvas canvas(&target);
        DrawFlag(Lists(), code, 5, 7, canvas);
        EXPECT_EQ(target, Blank()) << '"' << code << '"';
    }
}

} // namespace
