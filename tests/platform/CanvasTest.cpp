// The canvas rules the game's drawing relies on: exact lines and rectangles, text cells.
#include "platform/Canvas.h"
#include "platform/Fonts.h"

#include <QFontInfo>
#include "tests/support/PaintedPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using namespace testpaper;

// Each case is a lineTo from (x0, y0) to (x1, y1) and the exact pixels it must set; the order of
// the list does not matter, since it is compared as a set.
struct LineCase {
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> pixels;
};

} // namespace

// Every case leaves the end pixel unset: (0,5) to (10,5) sets x 0..9, ten pixels; (5,5) to (6,4)
// sets only its start; a line to its own start sets nothing.
TEST(CanvasLineTo, LeavesOutTheEndPixelInEveryDirection)
{
    // Both horizontal directions, both vertical ones, a 45-degree diagonal, a one-step diagonal
    // and a zero-length line.
    const std::vector<LineCase> cases = {
        {0, 5, 10, 5, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {4, 5, 0, 5, {{4, 5}, {3, 5}, {2, 5}, {1, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {5, 5, 6, 4, {{5, 5}}},
        {2, 2, 2, 2, {}},
    };
    for (const LineCase& c : cases) {
        // Fresh paper for each case, so pixels from an earlier case are not counted again.
        QImage img = paper();
        Canvas canvas(&img);
        canvas.pen.color = clr::White;
        canvas.moveTo(c.x0, c.y0);
        canvas.lineTo(c.x1, c.y1);
        const std::set<std::pair<int, int>> expected(c.pixels.begin(), c.pixels.end());
        EXPECT_EQ(paintedPixels(img), expected) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        // The start pixel is painted exactly when the case expects any pixel, so the zero-length
        // line leaves even its start untouched.
        EXPECT_EQ(canvas.pixel(c.x0, c.y0) == clr::White, !c.pixels.empty());
    }
}

// Each segment skips its end, but the next segment starts on that pixel. The closing segment ends
// on (2,2), which the first segment already drew. The border of x 2..6 by y 2..5 is therefore
// whole: 5 + 5 top and bottom plus 2 + 2 on the sides, 14 pixels.
TEST(CanvasLineTo, ContinuesFromTheLastEndSoAClosedPathIsWhole)
{
    QImage img = paper();
    Canvas canvas(&img);
    canvas.pen.color = clr::Yellow;
    canvas.moveTo(2, 2);
    canvas.lineTo(6, 2);
    canvas.lineTo(6, 5);
    canvas.lineTo(2, 5);
    canvas.lineTo(2, 2);
    for (int x = 2; x <= 6; ++x) {
        EXPECT_EQ(canvas.pixel(x, 2), clr::Yellow) << x;
        EXPECT_EQ(canvas.pixel(x, 5), clr::Yellow) << x;
    }
    // lineTo only outlines, so the inside of the path stays paper.
    EXPECT_EQ(canvas.pixel(4, 3), kPaper);
    EXPECT_EQ(paintedPixels(img).size(), 14u);
}

// A clear pen paints nothing, but lineTo still moves the current point to (10,0). The next solid
// line then starts there, in the default black pen.
TEST(CanvasLineTo, ClearPenDrawsNothingButMovesThePen)
{
    QImage img = paper();
    Canvas canvas(&img);
    canvas.pen.style = PenStyle::Clear;
    canvas.moveTo(0, 0);
    canvas.lineTo(10, 0);
    EXPECT_TRUE(paintedPixels(img).empty());
    canvas.pen.style = PenStyle::Solid;
    canvas.lineTo(10, 3);
    EXPECT_EQ(canvas.pixel(10, 0), clr::Black);
}

// rectangle(2,3,8,7) treats right and bottom as exclusive. The border is at x 2 and 7 and at y 3
// and 6, and red fills x 3..6, y 4..5. The loop also checks the paper around it.
TEST(CanvasRectangle, BorderIsExclusiveOfRightAndBottomAndTheBrushFillsInside)
{
    QImage img = paper();
    Canvas canvas(&img);
    canvas.pen.color = clr::White;
    canvas.brush.color = clr::Red;
    canvas.rectangle(2, 3, 8, 7); // border x 2..7, y 3..6
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            Color want = kPaper;
            if (x >= 2 && x <= 7 && y >= 3 && y <= 6)
                want = (x == 2 || x == 7 || y == 3 || y == 6) ? clr::White : clr::Red;
            EXPECT_EQ(canvas.pixel(x, y), want) << x << "," << y;
        }
}

// With a clear pen the brush covers left..right-2 and top..bottom-2, 5 x 3 = 15 pixels. The second
// canvas keeps the default black pen with a clear brush: the border corners (2,3) and (7,6) are
// drawn, and the exclusive corner (8,7) is not.
TEST(CanvasRectangle, ClearPenFillsOnePixelLessAndClearBrushLeavesTheInside)
{
    QImage img = paper();
    Canvas canvas(&img);
    canvas.pen.style = PenStyle::Clear;
    canvas.brush.color = clr::Red;
    canvas.rectangle(2, 3, 8, 7); // fill x 2..6, y 3..5
    std::set<std::pair<int, int>> expected;
    for (int y = 3; y <= 5; ++y)
        for (int x = 2; x <= 6; ++x)
            expected.insert({x, y});
    EXPECT_EQ(paintedPixels(img), expected);

    QImage img2 = paper();
    Canvas c2(&img2);
    c2.brush.style = BrushStyle::Clear;
    c2.rectangle(2, 3, 8, 7);
    EXPECT_EQ(c2.pixel(4, 4), kPaper);
    EXPECT_EQ(c2.pixel(2, 3), clr::Black);
    EXPECT_EQ(c2.pixel(7, 6), clr::Black);
    EXPECT_EQ(c2.pixel(8, 7), kPaper);
}

// {1,1,4,3} fills x 1..3 and y 1..2, 3 x 2 = 6 pixels, even though the brush style is Clear.
TEST(CanvasFillRect, CoversLeftToRightMinusOne)
{
    QImage img = paper();
    Canvas canvas(&img);
    canvas.brush.color = clr::Lime;
    canvas.brush.style = BrushStyle::Clear; // fillRect fills whatever the style
    canvas.fillRect({1, 1, 4, 3});
    EXPECT_EQ(paintedPixels(img).size(), 6u);
    EXPECT_EQ(canvas.pixel(3, 2), clr::Lime);
    EXPECT_EQ(canvas.pixel(4, 2), kPaper);
}

// Between the straight runs, a 7 x 7 corner ellipse comes down to one diagonal pixel per corner:
// top and bottom run over x 4..17, the sides over y 4..10, plus (3,3), (18,3), (3,11) and (18,11).
TEST(CanvasRoundRect, OutlineStaysInsideLeftToRightMinusOne)
{
    QImage img = paper();
    Canvas canvas(&img);
    canvas.pen.color = clr::White;
    canvas.brush.style = BrushStyle::Clear;
    canvas.roundRect(2, 2, 20, 13, 7, 7); // outline x 2..19, y 2..12; corners of a 7 x 7 ellipse
    std::set<std::pair<int, int>> expected;
    for (int x = 4; x <= 17; ++x)
        expected.insert({x, 2}), expected.insert({x, 12});
    for (int y = 4; y <= 10; ++y)
        expected.insert({2, y}), expected.insert({19, y});
    for (const auto& [x, y] : {std::pair{3, 3}, {18, 3}, {3, 11}, {18, 11}})
        expected.insert({x, y});
    EXPECT_EQ(paintedPixels(img), expected);
}

TEST(CanvasRoundRect, AllFourCornersAreAlikeAndTheBrushFillsTheInside)
{
    // The button's focus outlines: 7 x 7, 9 x 9 and 11 x 11 corners.
    for (const int corner : {7, 9, 11}) {
        QImage img = paper();
        Canvas canvas(&img);
        canvas.pen.color = clr::White;
        canvas.brush.color = clr::Red;
        // Pixels mirror across x = 17.5 (35 - x maps 3 to 32) and across y = 15.5 (31 - y maps 4
        // to 27), which makes all four corners alike.
        canvas.roundRect(3, 4, 33, 28, corner, corner); // outline x 3..32, y 4..27
        for (int y = 0; y <= 31; ++y)
            for (int x = 0; x <= 35; ++x) {
                const Color c = canvas.pixel(x, y);
                ASSERT_EQ(c, canvas.pixel(35 - x, y)) << corner << ": " << x << "," << y;
                ASSERT_EQ(c, canvas.pixel(x, 31 - y)) << corner << ": " << x << "," << y;
            }
        // A round corner: the same across its diagonal.
        for (int i = 0; i < corner; ++i)
            for (int j = 0; j < corner; ++j)
                ASSERT_EQ(canvas.pixel(3 + i, 4 + j), canvas.pixel(3 + j, 4 + i)) << corner << ": " << i << "," << j;
        // Mid-edge points carry the pen, the centre carries the brush, and the outer corner point
        // lies outside the rounding.
        EXPECT_EQ(canvas.pixel(18, 4), clr::White);
        EXPECT_EQ(canvas.pixel(3, 16), clr::White);
        EXPECT_EQ(canvas.pixel(32, 16), clr::White);
        EXPECT_EQ(canvas.pixel(18, 16), clr::Red);
        EXPECT_EQ(canvas.pixel(3, 4), kPaper);
    }

    // A clear pen: the brush alone, one pixel less at the right and bottom.
    QImage img = paper();
    Canvas canvas(&img);
    canvas.pen.style = PenStyle::Clear;
    canvas.brush.color = clr::Red;
    // With a clear pen the fill reaches x 18 and y 11 but not 19 or 12, and the rounded corner
    // leaves (2,2) unpainted.
    canvas.roundRect(2, 2, 20, 13, 7, 7);
    const auto painted = paintedPixels(img);
    EXPECT_TRUE(painted.count({18, 7}));
    EXPECT_FALSE(painted.count({19, 7}));
    EXPECT_TRUE(painted.count({10, 11}));
    EXPECT_FALSE(painted.count({10, 12}));
    EXPECT_FALSE(painted.count({2, 2}));
}

// The picture lands on x 1..3 of a 4 x 1 strip: alpha 255 replaces, alpha 0 leaves paper, and
// alpha 128 white gives about the mean of the paper's red and 255. Pixel 0 lies outside the
// picture.
TEST(CanvasDraw, BlendsThePictureByItsAlpha)
{
    QImage img = paper(4, 1);
    QImage pic(3, 1, QImage::Format_ARGB32);
    pic.setPixel(0, 0, qRgba(255, 0, 0, 255));
    pic.setPixel(1, 0, qRgba(255, 0, 0, 0));
    pic.setPixel(2, 0, qRgba(255, 255, 255, 128));
    Canvas canvas(&img);
    canvas.draw(1, 0, pic);
    EXPECT_EQ(canvas.pixel(0, 0), kPaper);
    EXPECT_EQ(canvas.pixel(1, 0), clr::Red);
    EXPECT_EQ(canvas.pixel(2, 0), kPaper);
    const Color half = canvas.pixel(3, 0);
    EXPECT_NEAR(redOf(half), (redOf(kPaper) + 255) / 2, 2);
}

TEST(CanvasCopyRect, CopiesPixelsExactly)
{
    QImage src = paper(10, 10);
    Canvas s(&src);
    s.setPixel(2, 3, clr::Aqua);
    QImage dst = paper(10, 10);
    Canvas d(&dst);
    // Source origin (1,2) maps to (5,5), so the aqua pixel at (2,3) lands at (6,6). The rest of
    // the copied area is paper, so that pixel is the only one painted.
    d.copyRect({5, 5, 8, 8}, s, {1, 2, 4, 5});
    EXPECT_EQ(d.pixel(6, 6), clr::Aqua);
    EXPECT_EQ(paintedPixels(dst).size(), 1u);
}

// Each test draws white 20-pixel Tahoma on 200 x 60 paper and chooses its own brush.
class CanvasText : public ::testing::Test {
protected:
    void SetUp() override
    {
        img = paper(200, 60);
        canvas = std::make_unique<Canvas>(&img);
        canvas->font.name = "Tahoma";
        canvas->font.height = 20;
        canvas->font.color = clr::White;
    }
    QImage img;
    std::unique_ptr<Canvas> canvas;
};

// A solid brush paints the whole textWidth by textHeight cell from (10,5). Both corners of the
// cell are blue, and one pixel past it on each side is still paper.
TEST_F(CanvasText, SolidBrushFillsTheTextCellFirst)
{
    canvas->brush.color = clr::Blue;
    canvas->textOut(10, 5, "Hello");
    const int w = canvas->textWidth("Hello"), h = canvas->textHeight("Hello");
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 15);
    EXPECT_EQ(canvas->pixel(10, 5), clr::Blue);
    EXPECT_EQ(canvas->pixel(10 + w - 1, 5 + h - 1), clr::Blue);
    EXPECT_EQ(canvas->pixel(10 + w, 5), kPaper);
    EXPECT_EQ(canvas->pixel(9, 5), kPaper);
    EXPECT_EQ(canvas->pixel(10, 5 + h), kPaper);
}

TEST_F(CanvasText, ClearBrushWritesOnlyTheGlyphsInsideTheCell)
{
    canvas->brush.style = BrushStyle::Clear;
    canvas->textOut(10, 5, "Hello");
    const auto painted = paintedPixels(img);
    ASSERT_FALSE(painted.empty());
    const int w = canvas->textWidth("Hello"), h = canvas->textHeight("Hello");
    // Glyph ink may run one column past textWidth, but never above, left of or below the cell.
    for (const auto& [x, y] : painted) {
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 10 + w + 1);
        EXPECT_GE(y, 5);
        EXPECT_LT(y, 5 + h);
    }
    EXPECT_EQ(canvas->pixel(10, 5), kPaper);
}

TEST_F(CanvasText, TextRectCentresVerticallyAndHorizontallyAndClips)
{
    canvas->brush.style = BrushStyle::Clear;
    canvas->textRect({0, 0, 200, 60}, "Mid", DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (const auto& [x, y] : paintedPixels(img)) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The centre of the inked box must lie within 3 pixels of 100 across and within 4 pixels of 30
    // down.
    EXPECT_NEAR((minX + maxX) / 2.0, 100, 3);
    EXPECT_NEAR((minY + maxY) / 2.0, 30, 4);

    QImage small = paper(200, 60);
    Canvas c(&small);
    c.font = canvas->font;
    c.brush.style = BrushStyle::Clear;
    // A 12-pixel-wide rectangle must clip the long text, so no ink may appear at x 12 or beyond.
    c.textRect({0, 0, 12, 60}, "Clipped text", DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    for (const auto& [x, y] : paintedPixels(small))
        EXPECT_LT(x, 12);
}

// Renders text in a family, for comparing fonts.
static QImage render(const QString& family, const QString& text);

// The inked part of a rendering: the glyph shapes without their placement.
static QImage ink(const QImage& img)
{
    // The box grows over every non-white pixel, so it fits the white background render() paints.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return img.copy(box);
}

static QImage render(const QString& family, const QString& text)
{
    // RGB32 filled white, so ink() can tell ink from background by comparing with plain white.
    QImage img(220, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    Canvas c(&img);
    c.font.name = family;
    c.font.height = 24;
    c.brush.style = BrushStyle::Clear;
    c.textOut(2, 2, text);
    return img;
}

TEST(Fonts, ComicSansShowsCyrillicFromTheCyrillicFaceAndLatinFromComicNeue)
{
    // Letters only: punctuation and spaces come from Comic Neue itself.
    const QString russian = QString::fromUtf8("Приветмир");
    const QImage comic = render("Comic Sans MS", russian);
    // Saving these samples to the working directory lets a person look at them. It happens only
    // when the variable is set and has no effect on the checks.
    if (qEnvironmentVariableIsSet("MOX_SAVE_FONT_SAMPLES")) {
        comic.save("font-comic-cyrillic.png");
        render("Comic Sans MS", "Hello, world").save("font-comic-latin.png");
    }
    ASSERT_FALSE(ink(comic).isNull());
    // The glyphs are the Cyrillic face's (set on the Comic Neue baseline, so compared without
    // placement), not those of whatever face the system falls back to.
    EXPECT_EQ(ink(comic), ink(render(cyrillicFace(), russian)));
    // Comfortaa and DejaVu Sans must give different glyphs, so the equality above cannot come from
    // a fallback face.
    EXPECT_NE(ink(comic), ink(render("Comfortaa", russian)));
    EXPECT_NE(ink(comic), ink(render("DejaVu Sans", russian)));
    // Latin is compared whole, placement included: the mapped face must draw exactly as Comic Neue
    // does.
    EXPECT_EQ(render("Comic Sans MS", "Latin"), render("Comic Neue", "Latin"));
}

TEST(Fonts, DesignFamiliesMapToInstalledStandIns)
{
    EXPECT_EQ(mapFontFamily("Comic Sans MS"), "Comic Neue");
    EXPECT_EQ(mapFontFamily("MS Sans Serif"), "DejaVu Sans");
    EXPECT_EQ(mapFontFamily("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(mapFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(mapFontFamily("Times New Roman"), "Liberation Serif");
    Font f;
    f.name = "Times New Roman";
    f.height = 17;
    f.bold = true;
    // The height becomes a pixel size. QFontInfo reports the family actually resolved, so the last
    // check fails unless Liberation Serif is installed.
    const QFont q = makeQFont(f);
    EXPECT_EQ(q.pixelSize(), 17);
    EXPECT_TRUE(q.bold());
    EXPECT_EQ(QFontInfo(q).family(), "Liberation Serif");
}
