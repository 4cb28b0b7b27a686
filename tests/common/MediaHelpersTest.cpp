// The media helpers: exact frame, line and panel pixels, text placement, shadows, PNG resizing.
#include "../platform/PngTestFiles.h"
#include "common/MediaHelpers.h"
#include "platform/JpegPicture.h"
#include "platform/PngPicture.h"

#include "tests/support/PaintedPixels.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace Media;

namespace {

using namespace testpaper;

} // namespace

TEST(DrawFrame, OutlinesEveryBorderPixelCornersIncluded)
{
    QImage img = paper();
    Canvas c(&img);
    c.pen.color = clr::White;
    // Both corners are inclusive, so the frame spans x 3 to 9 and y 4 to 8: 7 by 5 pixels, 20 of
    // them on the border.
    DrawFrame(3, 4, 9, 8, c);
    std::set<std::pair<int, int>> expected;
    for (int x = 3; x <= 9; ++x)
        expected.insert({x, 4}), expected.insert({x, 8});
    for (int y = 4; y <= 8; ++y)
        expected.insert({3, y}), expected.insert({9, y});
    EXPECT_EQ(paintedPixels(img), expected);
}

TEST(DrawLineInclusive, PaintsTheEndPixelToo)
{
    QImage img = paper();
    Canvas c(&img);
    c.pen.color = clr::White;
    // From x 0 to 10 both ends are painted, which makes 11 pixels.
    DrawLineInclusive(0, 5, 10, 5, c);
    std::set<std::pair<int, int>> expected;
    for (int x = 0; x <= 10; ++x)
        expected.insert({x, 5});
    EXPECT_EQ(paintedPixels(img), expected);

    QImage v = paper();
    Canvas cv(&v);
    // The canvas keeps its default pen here; paintedPixels counts every pixel that differs from
    // the paper, whatever its colour.
    DrawLineInclusive(4, 1, 4, 3, cv);
    EXPECT_EQ(paintedPixels(v), (std::set<std::pair<int, int>>{{4, 1}, {4, 2}, {4, 3}}));
}

TEST(DrawBevelPanel, RaisedRimAndSunkenGroove)
{
    QImage img = paper(60, 40);
    Canvas c(&img);
    c.pen.color = clr::Black;
    // The panel covers 0..50 by 0..30 inclusive, so pixels at x 51 or y 31 must stay paper.
    DrawBevelPanel(0, 0, 50, 30, c);
    struct P {
        int x, y;
        Color want;
    };
    // The rim is two pixels wide, light at the top and left and dark at the bottom and right; the
    // face is silver, and the groove runs from 5 to 45 and 5 to 25, dark on top and left, light on
    // bottom and right.
    const P pixels[] = {
        {0, 0, clr::White},    {25, 0, clr::White},  {0, 15, clr::White},  {1, 1, clr::White},
        {25, 1, clr::White},   {1, 15, clr::White},  // light outer rim at top and left
        {50, 30, clr::Black},  {25, 30, clr::Black}, {50, 15, clr::Black}, {49, 15, clr::Black},
        {25, 29, clr::Black},  {1, 30, clr::Black},  {50, 0, clr::Black},  // dark bottom and right
        {0, 30, clr::White},   {1, 29, clr::White},  // bottom-left corners stay light
        {2, 2, clr::Silver},   {4, 4, clr::Silver},  {25, 15, clr::Silver}, {47, 27, clr::Silver},
        {5, 5, clr::Black},    {25, 5, clr::Black},  {6, 6, clr::Black},   {6, 15, clr::Black}, // dark groove top/left
        {45, 25, clr::White},  {25, 25, clr::White}, {44, 24, clr::White}, {45, 15, clr::White},
        {44, 15, clr::White},  {7, 24, clr::White},  // light groove bottom/right
        {6, 24, clr::Black},   {5, 25, clr::Black},
        {51, 31, kPaper},      {55, 10, kPaper},
    };
    for (const P& p : pixels)
        EXPECT_EQ(c.pixel(p.x, p.y), p.want) << p.x << "," << p.y;
    // The call leaves a white pen and a silver brush behind, so whatever is drawn next on the
    // canvas inherits them.
    EXPECT_EQ(c.pen.color, clr::White);
    EXPECT_EQ(c.brush.color, clr::Silver);

    // A clear brush left by earlier text still gives a filled plate.
    QImage again = paper(60, 40);
    Canvas c2(&again);
    // With the brush cleared, the result must still match the first panel pixel for pixel, so
    // DrawBevelPanel sets a solid brush itself.
    c2.brush.style = BrushStyle::Clear;
    DrawBevelPanel(0, 0, 50, 30, c2);
    EXPECT_EQ(again, img);
    EXPECT_EQ(c2.brush.style, BrushStyle::Solid);
}

class TextHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        img = paper(300, 60);
        canvas = std::make_unique<Canvas>(&img);
        canvas->font.name = "Tahoma";
        canvas->font.height = 18;
        canvas->font.color = clr::White;
        canvas->brush.style = BrushStyle::Clear;
    }
    // What textOut alone draws at (x, y).
    QImage reference(int x, int y, const QString& text, Color color)
    {
        QImage ref = paper(300, 60);
        Canvas c(&ref);
        c.font = canvas->font;
        c.font.color = color;
        c.brush.style = BrushStyle::Clear;
        c.textOut(x, y, text);
        return ref;
    }
    QImage img;
    std::unique_ptr<Canvas> canvas;
};

TEST_F(TextHelpers, CentredTextWiderThanItsSpanMovesLeftByHalfTheExcessCutTowardZero)
{
    const QString text = "Wide text";
    const int w = canvas->textWidth(text);
    // Here the span is 3 pixels narrower than the text; half of −3, cut toward zero, is −1, so the
    // text starts at 99.
    TextOutCentered(text, 100, 100 + w - 3, 10, *canvas); // excess 3: one pixel left
    EXPECT_EQ(img, reference(99, 10, text, clr::White));

    // Calling SetUp again gives fresh paper and a fresh canvas, so the second placement is
    // compared on its own.
    SetUp();
    // With 7 pixels to spare, 7 / 2 cut toward zero is 3, so the text starts at 103.
    TextOutCentered(text, 100, 100 + w + 7, 10, *canvas); // 7 to spare: 3 right
    EXPECT_EQ(img, reference(103, 10, text, clr::White));
}

TEST_F(TextHelpers, RightAlignedTextEndsAtX)
{
    const QString text = "Score";
    TextOutRight(text, 200, 5, *canvas);
    // The text ends at x 200, so it starts at 200 minus its width.
    EXPECT_EQ(img, reference(200 - canvas->textWidth(text), 5, text, clr::White));
}

TEST(TextOutShadowed, ShadowIsHalfTheColourRoundedToEven)
{
    // Each channel is halved and .5 rounds to even: 255 gives 127.5, then 128 (0x80); 253 gives
    // 126.5, then 126 (0x7E); 1 gives 0; 3 gives 1.5, then 2.
    EXPECT_EQ(shadowColor(hexColor(0xFFFFFF)), hexColor(0x808080));
    EXPECT_EQ(shadowColor(clr::Black), clr::Black);
    EXPECT_EQ(shadowColor(hexColor(0xFDFDFD)), hexColor(0x7E7E7E));
    EXPECT_EQ(shadowColor(hexColor(0x010203)), hexColor(0x000102));
    EXPECT_EQ(shadowColor(hexColor(0xFF0001)), hexColor(0x800000));
}

TEST_F(TextHelpers, ShadowedTextIsTheShadowThenTheTextForEachAlignment)
{
    const QString text = "Moxaline";
    const int w = canvas->textWidth(text);
    struct Case {
        char align;
        int x; // where the text itself starts
    };
    // Centred text starts at 20 plus half of (180 − w), cut toward zero; right-aligned text ends
    // at 200.
    const Case cases[] = {{'l', 20}, {'c', 20 + (200 - 20 - w) / 2}, {'r', 200 - w}};
    for (const Case& k : cases) {
        SetUp();
        TextOutShadowed(text, 20, 200, 10, *canvas, clr::White, k.align);
        QImage ref = paper(300, 60);
        Canvas c(&ref);
        c.font = canvas->font;
        c.brush.style = BrushStyle::Clear;
        c.font.color = hexColor(0x808080);
        // The shadow is drawn first, one pixel right and one down, so the text itself covers it
        // where the two overlap.
        c.textOut(k.x + 1, 11, text);
        c.font.color = clr::White;
        c.textOut(k.x, 10, text);
        EXPECT_EQ(img, ref) << k.align;
        // After drawing, the font colour is left at the text colour rather than the shadow colour.
        EXPECT_EQ(canvas->font.color, clr::White);
    }
}

TEST_F(TextHelpers, ShadowedTextWithAnUnknownAlignmentDrawsNothing)
{
    // Only the lower-case letters 'l', 'c' and 'r' are accepted; 'x' and even 'L' leave the paper
    // untouched.
    TextOutShadowed("Nothing", 0, 200, 10, *canvas, clr::Yellow, 'x');
    EXPECT_TRUE(paintedPixels(img).empty());
    TextOutShadowed("Nothing", 0, 200, 10, *canvas, clr::Yellow, 'L');
    EXPECT_TRUE(paintedPixels(img).empty());
}

namespace {

// Gives a varied, repeatable pattern in every channel; without alpha the image is RGB32 with every
// alpha at 255, so it loads as COLOR_RGB.
PngPicture gradient(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 37 + y * 11) % 256, (x * 5 + 200) % 256, (y * 23) % 256, alpha ? (x * 9 + y) % 256 : 255));
    return PngPicture::fromImage(img);
}

} // namespace

TEST(ResizePng, KeepsTheTopLeftPixelExactlyAndHasTheNewSize)
{
    PngPicture png = gradient(36, 36, true);
    const QRgb topLeft = png.toImage().pixel(0, 0);
    // A downscale from 36 to 27; the result must come out as RGBA even though the pixels are
    // blended.
    ResizePng(png, 27, 27);
    EXPECT_EQ(png.width(), 27);
    EXPECT_EQ(png.height(), 27);
    EXPECT_EQ(png.headerColorType(), PngPicture::COLOR_RGBALPHA);
    EXPECT_EQ(png.toImage().pixel(0, 0), topLeft);
}

TEST(ResizePng, BlendsTheFourNeighboursBilinearly)
{
    // 3 x 2 source to 4 x 2: target column 1 sits at source x = 0.5, row 1 at y = 0.5.
    QImage img(3, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(0, 0, 0, 0));
    img.setPixel(1, 0, qRgba(100, 10, 255, 255));
    img.setPixel(2, 0, qRgba(0, 0, 0, 255));
    img.setPixel(0, 1, qRgba(200, 30, 1, 100));
    img.setPixel(1, 1, qRgba(50, 50, 50, 50));
    img.setPixel(2, 1, qRgba(0, 0, 0, 255));
    PngPicture png = PngPicture::fromImage(img);
    ResizePng(png, 4, 2);
    const QImage out = png.toImage();
    // (1, 1): x = 0.5, y = 0.5: the mean of the four; 87.5 rounds to 88, 22.5 to 22, 76.5 to 76, 101.25 to 101.
    EXPECT_EQ(out.pixel(1, 1), qRgba(88, 22, 76, 101));
    // (1, 0): mean of (0,0) and (1,0): 50, 5, 127.5 -> 128, 127.5 -> 128.
    EXPECT_EQ(out.pixel(1, 0), qRgba(50, 5, 128, 128));
    // (0, 1): mean of the first column's rows: 100, 15, 0.5 -> 0, 50.
    EXPECT_EQ(out.pixel(0, 1), qRgba(100, 15, 0, 50));
}

TEST(ResizePng, ScalesAndSumsInSinglePrecision)
{
    // Two pixels where double precision would part from single: it would give red 92 and alpha 233.
    PngPicture png = gradient(32, 32, true);
    // An upscale from 32 to 48, where sums in single precision give values one apart from double
    // precision at the two pixels checked below.
    ResizePng(png, 48, 48);
    const QImage out = png.toImage();
    EXPECT_EQ(qRed(out.pixel(25, 1)), 93);
    EXPECT_EQ(qAlpha(out.pixel(40, 0)), 232);
}

TEST(ResizePng, AnRgbSourceGivesAnOpaqueResultAndOnePixelSourcesRepeat)
{
    PngPicture rgb = gradient(5, 4, false);
    ASSERT_EQ(rgb.headerColorType(), PngPicture::COLOR_RGB);
    // An RGB source has no alpha, so every blended pixel stays fully opaque.
    ResizePng(rgb, 9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(qAlpha(rgb.toImage().pixel(x, y)), 255);

    PngPicture column = gradient(1, 3, true);
    const QImage before = column.toImage();
    // A source one pixel wide has no right neighbour, so every target column in row 0 repeats the
    // source's only column.
    ResizePng(column, 4, 3);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(column.toImage().pixel(x, 0), before.pixel(0, 0)) << x;

    PngPicture dot = gradient(1, 1, true);
    const QRgb only = dot.toImage().pixel(0, 0);
    // A 1 by 1 source repeats its one pixel at every target position, down to the far corner (2,
    // 1).
    ResizePng(dot, 3, 2);
    EXPECT_EQ(dot.toImage().pixel(2, 1), only);
}

TEST(ResizePng, RefusesPaletteAndGreyPicturesAndLeavesThemAlone)
{
    // Palette, grey and grey-with-alpha PNGs together cover the colour types other than RGB and
    // RGBA.
    const QByteArray files[] = {pngtest::palettePng(), pngtest::greyPng(), pngtest::greyAlphaPng()};
    for (const QByteArray& f : files) {
        PngPicture png;
        ASSERT_TRUE(png.loadFromBytes(f));
        const QImage before = png.toImage();
        try {
            ResizePng(png, 8, 8);
            ADD_FAILURE() << "no error for colour type " << png.headerColorType();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
        }
        // After the throw, the picture must still hold its original pixels.
        EXPECT_EQ(png.toImage(), before);
    }
}

TEST(LoadJpegResource, AMissingResourceGivesFalseAndTheDecodersMessage)
{
    JpegPicture jpeg;
    QString error;
    // For a resource that does not exist, the call returns false, leaves the picture empty and
    // fills the error text.
    EXPECT_FALSE(LoadJpegResource("NoSuchBackground", jpeg, &error));
    EXPECT_TRUE(jpeg.empty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(PlayResourceSound, AMissingSoundReturnsQuietly)
{
    // The test passes as long as neither call throws or stops the program; nothing about the sound
    // itself is checked.
    PlayResourceSound("NoSuchSound");
    PlayResourceSound("wclick");
    SUCCEED();
}

TEST(ExeFolder, EndsInOneSlash)
{
    // The folder ends in exactly one slash, so a file name can be appended to it directly.
    const QString folder = ExeFolder();
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_FALSE(folder.endsWith("//"));
}
