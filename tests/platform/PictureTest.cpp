// PNG and JPEG pictures: colour types kept, BGR scan lines, alpha, and refusal of bad bytes.
#include "PngTestFiles.h"
#include "platform/JpegPicture.h"
#include "platform/PngPicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

#include <vector>

using namespace pngtest;

// makePng(2, 1, 8, 6, ...) is a 2 by 1, 8-bit RGBA picture with pixels (10,20,30,40) and
// (200,100,50,255). The colour scan line holds three bytes per pixel in blue, green, red order, so
// it reads 30,20,10 then 50,100,200. The alpha values 40 and 255 sit in their own line.
TEST(PngPicture, RgbaScanLinesAreBlueGreenRedWithASeparateAlphaLine)
{
    const QByteArray bytes = makePng(2, 1, 8, 6, {byteArray({10, 20, 30, 40, 200, 100, 50, 255})});
    PngPicture png;
    ASSERT_TRUE(png.loadFromBytes(bytes));
    EXPECT_EQ(png.headerColorType(), PngPicture::COLOR_RGBALPHA);
    const std::uint8_t* line = png.scanLine(0);
    EXPECT_EQ(line[0], 30); // blue first
    EXPECT_EQ(line[1], 20);
    EXPECT_EQ(line[2], 10);
    EXPECT_EQ(line[3], 50);
    EXPECT_EQ(line[5], 200);
    ASSERT_NE(png.alphaScanLine(0), nullptr);
    EXPECT_EQ(png.alphaScanLine(0)[0], 40);
    EXPECT_EQ(png.alphaScanLine(0)[1], 255);
    // toImage puts colour and alpha back together into one ARGB pixel.
    EXPECT_EQ(png.toImage().pixel(0, 0), qRgba(10, 20, 30, 40));
}

TEST(PngPicture, OtherColourTypesKeepTheirHeaderTypeAndBecomeBgrRows)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int type;
        bool alpha;
        QRgb first;
    };
    // Each case gives the header type that must survive loading, whether an alpha line exists, and
    // the first pixel after conversion. The 16-bit case expects only the high byte of each sample:
    // 0x12, 0x56 and 0x9A.
    const Case cases[] = {
        {"palette with tRNS", palettePng(), PngPicture::COLOR_PALETTE, true, qRgba(255, 0, 0, 255)},
        {"grey", greyPng(), PngPicture::COLOR_GRAYSCALE, false, qRgb(0x40, 0x40, 0x40)},
        {"grey with alpha", greyAlphaPng(), PngPicture::COLOR_GRAYSCALEALPHA, true, qRgba(0x80, 0x80, 0x80, 0x20)},
        {"16-bit RGB", makePng(1, 1, 16, 2, {byteArray({0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC})}), PngPicture::COLOR_RGB,
         false, qRgb(0x12, 0x56, 0x9A)},
    };
    for (const Case& c : cases) {
        PngPicture png;
        ASSERT_TRUE(png.loadFromBytes(c.bytes)) << c.name;
        EXPECT_EQ(png.headerColorType(), c.type) << c.name;
        EXPECT_EQ(png.hasAlpha(), c.alpha) << c.name;
        EXPECT_EQ(png.toImage().pixel(0, 0), c.first) << c.name;
    }
    PngPicture pal;
    ASSERT_TRUE(pal.loadFromBytes(palettePng()));
    // The palette's second entry is blue, so at offset 3, the first byte of pixel two, the scan
    // line holds 255.
    EXPECT_EQ(pal.scanLine(0)[3], 255); // second pixel blue: B first
    // The tRNS value 64 for the second palette index becomes that pixel's alpha.
    EXPECT_EQ(pal.alphaScanLine(0)[1], 64);
}

TEST(PngPicture, SaveAndLoadKeepPixelsAndColourType)
{
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(qRgba(1, 2, 3, 4));
    img.setPixel(2, 1, qRgba(250, 128, 0, 200));
    // An ARGB32 image comes back as RGBA and an RGB32 image as RGB without alpha; the round trip
    // through save and load must be exact.
    const PngPicture rgba = PngPicture::fromImage(img);
    PngPicture back;
    ASSERT_TRUE(back.loadFromBytes(rgba.save()));
    EXPECT_EQ(back.headerColorType(), PngPicture::COLOR_RGBALPHA);
    EXPECT_EQ(back.toImage(), img);

    QImage rgb(2, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(9, 8, 7));
    PngPicture back2;
    ASSERT_TRUE(back2.loadFromBytes(PngPicture::fromImage(rgb).save()));
    EXPECT_EQ(back2.headerColorType(), PngPicture::COLOR_RGB);
    EXPECT_FALSE(back2.hasAlpha());
    EXPECT_EQ(back2.toImage().pixel(1, 1), qRgb(9, 8, 7));
}

TEST(PngPicture, SetSizeMakesATransparentBlankOfTheSameType)
{
    PngPicture png;
    // The lower-case name still finds the resource. setSize then replaces the picture with a 7 by
    // 3 blank whose alpha is zero, checked at the last pixel of the last row.
    ASSERT_TRUE(png.loadFromResource("gfree"));
    png.setSize(7, 3);
    EXPECT_EQ(png.width(), 7);
    EXPECT_EQ(png.height(), 3);
    EXPECT_EQ(png.headerColorType(), PngPicture::COLOR_RGBALPHA);
    ASSERT_TRUE(png.hasAlpha());
    EXPECT_EQ(png.alphaScanLine(2)[6], 0);
}

TEST(PngPicture, RefusesBytesThatAreNotAWholePng)
{
    const QByteArray good = makePng(2, 1, 8, 6, {byteArray({1, 2, 3, 4, 5, 6, 7, 8})});
    // good.left(20) ends inside the IHDR data (8 signature bytes plus 12 chunk bytes). Cutting 20
    // bytes from the end removes IEND and part of IDAT. The last entry is a valid signature
    // followed by 40 bytes of 0xFF.
    const QByteArray bad[] = {QByteArray(), QByteArray("hello world"), good.left(20), good.left(good.size() - 20),
                              QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, '\xff')};
    for (const QByteArray& b : bad) {
        PngPicture png;
        QString error;
        EXPECT_FALSE(png.loadFromBytes(b, &error)) << b.size();
        // A refused load leaves the picture empty and fills the error text.
        EXPECT_TRUE(png.empty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(JpegPicture, DecodesAJpeg)
{
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpg");
    // Qt's JPEG writer makes the sample, so without that plugin the test is skipped.
    if (!writer.canWrite())
        GTEST_SKIP() << "no JPEG writer to make a sample";
    ASSERT_TRUE(writer.write(img));
    JpegPicture jpeg;
    QString error;
    ASSERT_TRUE(jpeg.loadFromBytes(bytes, &error)) << error.toStdString();
    EXPECT_EQ(jpeg.width(), 16);
    EXPECT_EQ(jpeg.height(), 8);
    const QRgb p = jpeg.image().pixel(4, 4);
    // JPEG is lossy, hence a tolerance of 8 on each channel checked.
    EXPECT_NEAR(qRed(p), 200, 8);
    EXPECT_NEAR(qGreen(p), 30, 8);

    // A JPEG cut short still gives a picture or a clean failure, never a crash.
    JpegPicture cut;
    // The result is ignored; only a return without a crash is checked.
    cut.loadFromBytes(bytes.left(bytes.size() / 2));
}

TEST(JpegPicture, RefusesAnythingThatIsNotAJpegWithAMessage)
{
    // The explicit lengths 33 and 2 keep the marker bytes, covering a start marker with junk after
    // it and a start marker alone.
    const QByteArray bad[] = {QByteArray(), QByteArray("GIF89a....."), pngtest::greyPng(),
                              QByteArray("\xFF\xD8\xFF\xE0garbage-after-the-start-marker", 33),
                              QByteArray("\xFF\xD8", 2)};
    for (const QByteArray& b : bad) {
        JpegPicture jpeg;
        QString error;
        EXPECT_FALSE(jpeg.loadFromBytes(b, &error)) << b.toHex().toStdString();
        EXPECT_TRUE(jpeg.empty());
        EXPECT_FALSE(error.isEmpty());
    }
    JpegPicture missing;
    QString error;
    EXPECT_FALSE(missing.loadFromFile("/nonexistent/photo.jpg", &error));
    EXPECT_FALSE(error.isEmpty());
}

namespace {
// Copies of good bytes with a few bytes overwritten or the tail cut, from a fixed seed.
std::vector<QByteArray> damaged(const QByteArray& good, int count)
{
    std::vector<QByteArray> out;
    std::uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed yields the same damaged copies on every
    // run, so any failure can be reproduced.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < count; ++i) {
        QByteArray b = good;
        // Each copy gets 1 to 4 bytes overwritten at positions taken modulo the size, so good must
        // not be empty. Each new value is the generator's top 8 bits.
        const int hits = 1 + int(next() % 4);
        for (int h = 0; h < hits; ++h)
            b[qsizetype(next() % std::uint32_t(b.size()))] = char(next() >> 24);
        // One copy in three is also cut to a length below its size, possibly to nothing.
        if (next() % 3 == 0)
            b.truncate(qsizetype(next() % std::uint32_t(b.size())));
        out.push_back(b);
    }
    return out;
}
} // namespace

TEST(PngPicture, DamagedFilesGiveAPictureOrAFailureNeverACrash)
{
    // Varied pixels give a non-trivial deflate stream to damage; each of the three samples yields
    // 400 copies.
    QImage img(13, 7, QImage::Format_ARGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            img.setPixel(x, y, qRgba(x * 19, y * 30, 90, 200));
    const QByteArray samples[] = {PngPicture::fromImage(img).save(), pngtest::palettePng(), pngtest::greyPng()};
    for (const QByteArray& good : samples)
        for (const QByteArray& b : damaged(good, 400)) {
            PngPicture png;
            // A load that succeeds must give a picture with width and a convertible image; one
            // that fails must leave the picture empty.
            if (png.loadFromBytes(b)) {
                EXPECT_GT(png.width(), 0);
                EXPECT_FALSE(png.toImage().isNull());
            } else {
                EXPECT_TRUE(png.empty());
            }
        }
}

TEST(JpegPicture, DamagedFilesGiveAPictureOrAFailureNeverACrash)
{
    QImage img(24, 16, QImage::Format_RGB32);
    img.fill(qRgb(20, 120, 220));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpg");
    if (!writer.canWrite() || !writer.write(img))
        GTEST_SKIP() << "no JPEG writer to make a sample";
    for (const QByteArray& b : damaged(bytes, 400)) {
        JpegPicture jpeg;
        QString error;
        // Only failures are checked here: they must leave the picture empty and give a message.
        if (!jpeg.loadFromBytes(b, &error)) {
            EXPECT_TRUE(jpeg.empty());
            EXPECT_FALSE(error.isEmpty());
        }
    }
}
