// The game's push button: colour schemes, the composed picture at each height, and its behaviour.
#include "common/ZorSuperButton.h"
#include "platform/PngPicture.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every rendered picture starts from this colour, so untouched or partly covered pixels can be
// compared against one known base.
constexpr TColor kBack = HexColor(0x123456);

// Makes a w by h ARGB32 picture filled with kBack, used under the button and under single resource
// pieces.
QImage Back(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(ToQColor(kBack));
    return img;
}

// QColor built from a QRgb is always opaque, so this compares red, green and blue only.
TColor At(const QImage& img, int x, int y)
{
    return FromQColor(QColor(img.pixel(x, y)));
}

// The resource piece drawn over the background colour, as the button shows it.
TColor PieceOver(const char* name, int x, int y)
{
    PngPicture png;
    // EXPECT is used because gtest's ASSERT macros need a function returning void; a missing
    // resource still fails the test.
    EXPECT_TRUE(png.LoadFromResource(name)) << name;
    // Composing the piece onto the same kBack base makes its translucent pixels blend exactly as
    // in the button.
    QImage img = Back(png.Width(), png.Height());
    Canvas c(&img);
    c.Draw(0, 0, png);
    return At(img, x, y);
}

// Draws the whole button into a fresh background picture through DrawButton; state takes od flags
// and 0 means the plain look.
QImage Render(TZorSuperButton& b, unsigned state = 0)
{
    QImage img = Back(b.width(), b.height());
    b.DrawButton(img, TRect{0, 0, b.width(), b.height()}, state);
    return img;
}

} // namespace

// For orange: B stays 0 and G = 0 + Round(0.4 x 200) = 80, giving 0xC85000; the other schemes only
// move red elsewhere.
TEST(TintColor, TurnsPureRedIntoEachScheme)
{
    const TColor red = HexColor(0xC80000);
    const std::pair<TColorSB, std::uint32_t> cases[] = {
        {ZRed, 0xC80000}, {ZGreen, 0x00C800}, {ZBlue, 0x00C8C8}, {ZNavy, 0x0000C8},
        {ZYellow, 0xC8C800}, {ZViolet, 0xC800C8}, {ZOrang, 0xC85000},
    };
    for (const auto& [scheme, want] : cases)
        EXPECT_EQ(TintColor(red, scheme, 0), HexColor(want)) << scheme;
}

// The schemes rebuild channels from the originals; navy, for example, exchanges red and blue, so
// (16, 32, 48) becomes (48, 32, 16).
TEST(TintColor, SwapsChannelsOfMixedColours)
{
    const TColor c = HexColor(0x102030); // R 16, G 32, B 48
    EXPECT_EQ(TintColor(c, ZGreen, 0), HexColor(0x201030));
    EXPECT_EQ(TintColor(c, ZBlue, 0), HexColor(0x301010));
    EXPECT_EQ(TintColor(c, ZNavy, 0), HexColor(0x302010));
    EXPECT_EQ(TintColor(c, ZYellow, 0), HexColor(0x101030));
    EXPECT_EQ(TintColor(c, ZViolet, 0), HexColor(0x102010));
    EXPECT_EQ(TintColor(c, ZOrang, 0), c); // red not dominant: unchanged
}

TEST(TintColor, OrangeRoundsTheExactProductsTiesToEven)
{
    // B := Round(0.7 x B), then G := B + Round(0.4 x abs(R - B)) with the new B.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0xC80A32, 0xC86523}, // B 50 -> 35; G 35 + Round(66.0)
        {0x935555, 0x935F3C}, // B 85 -> Round(59.5) = 60; G 60 + Round(34.8) = 95 (a body colour of height 45)
        {0xC8002D, 0xC86320}, // B 45 -> Round(31.5) = 32; G 32 + Round(67.2) = 99
        {0xFF00A5, 0xFFAC74}, // B 165 -> Round(115.5) = 116; G 116 + Round(55.6) = 172
        {0xC80005, 0xC85204}, // B 5 -> Round(3.5) = 4; G 4 + Round(78.4) = 82
    };
    // The source colour is printed in hex on failure.
    for (const auto& [from, want] : cases)
        EXPECT_EQ(TintColor(HexColor(from), ZOrang, 0), HexColor(want)) << std::hex << from;
}

TEST(TintColor, LightensTowardWhiteRoundingTiesToEven)
{
    // (255 - 200) * 50 / 100 + 200 = 227.5 -> 228; 255 * 50 / 100 = 127.5 -> 128.
    EXPECT_EQ(TintColor(HexColor(0xC80000), ZRed, 50), HexColor(0xE48080));
    // 255 * 10 / 100 = 25.5 -> 26; (255 - 200) * 10 / 100 + 200 = 205.5 -> 206.
    EXPECT_EQ(TintColor(HexColor(0xC80000), ZRed, 10), HexColor(0xCE1A1A));
    // Full lightening drives every channel to 255 whatever the scheme.
    EXPECT_EQ(TintColor(HexColor(0xC80000), ZGreen, 100), HexColor(0xFFFFFF));
    // Beyond 100 the channels stay at white instead of wrapping.
    EXPECT_EQ(TintColor(HexColor(0x800000), ZRed, 250), HexColor(0xFFFFFF));
}

TEST(TintPng, ChangesColourButNotAlpha)
{
    QImage img(2, 1, QImage::Format_ARGB32);
    // A partly transparent pixel shows alpha survives tinting even between 0 and 255.
    img.setPixel(0, 0, qRgba(200, 0, 0, 77));
    img.setPixel(1, 0, qRgba(10, 20, 30, 255));
    PngPicture png = PngPicture::FromImage(img);
    // Green exchanges red and green in both pixels; alphas 77 and 255 stay.
    TintPng(png, ZGreen, 0);
    EXPECT_EQ(png.ToImage().pixel(0, 0), qRgba(0, 200, 0, 77));
    EXPECT_EQ(png.ToImage().pixel(1, 0), qRgba(20, 10, 30, 255));
}

// Last entries equal height minus 3 for normal tables and minus 2 for lit ones, since the lit look
// paints one more body row.
TEST(BodyColors, TablesMatchTheirHeights)
{
    EXPECT_EQ(BodyColorsLast(1, false), 27);
    EXPECT_EQ(BodyColorsLast(1, true), 28);
    EXPECT_EQ(BodyColorsLast(2, false), 42);
    EXPECT_EQ(BodyColorsLast(2, true), 43);
    EXPECT_EQ(BodyColorsLast(3, false), 57);
    EXPECT_EQ(BodyColorsLast(3, true), 58);
    EXPECT_EQ(BodyColors(1, false, 2), HexColor(0x120000));
    EXPECT_EQ(BodyColors(2, true, 43), HexColor(0xFFC0C0));
    EXPECT_EQ(BodyColors(3, false, 57), HexColor(0xF60000));
    EXPECT_EQ(BodyColors(3, true, 6), HexColor(0xECEBEB));
}

// Counts match Round((width - 2 x end width) / 2) with ties to even: 2.5 gives 2, 3.5 gives 4, 3
// stays 3, and 188 / 2 = 94.
TEST(EdgeTiles, CountRoundsTiesToEven)
{
    EXPECT_EQ(EdgeTileCount(2 * 16 + 5, 16), 2);
    EXPECT_EQ(EdgeTileCount(2 * 16 + 7, 16), 4);
    EXPECT_EQ(EdgeTileCount(2 * 26 + 6, 26), 3);
    EXPECT_EQ(EdgeTileCount(240, 26), 94);
    // Class boundaries fall between 30 and 31 and between 45 and 46.
    EXPECT_EQ(SizeClassForHeight(30), 1);
    EXPECT_EQ(SizeClassForHeight(31), 2);
    EXPECT_EQ(SizeClassForHeight(45), 2);
    EXPECT_EQ(SizeClassForHeight(46), 3);
}

// The button is a fixture member, so tests that give it a local parent detach it before the parent
// is destroyed.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplyGameButtonLook(&button);
        // Resizing to 45 high alone puts the button in Z45.
        button.resize(240, 45);
        button.setText("Play");
    }
    TZorSuperButton button;
};

TEST_F(ButtonTest, StartsAt100By30AndTakesTheSharedLook)
{
    // Without ApplyGameButtonLook the button shows the plain defaults.
    TZorSuperButton fresh;
    EXPECT_EQ(fresh.size(), QSize(100, 30));
    EXPECT_EQ(fresh.KLightSB(), 0);
    EXPECT_TRUE(fresh.Kontur());
    EXPECT_EQ(fresh.HeightSB(), Z30);
    EXPECT_EQ(fresh.Margin(), -1);
    // These values come from ApplyGameButtonLook in SetUp.
    EXPECT_EQ(button.ColorMouse(), clr::Lime);
    EXPECT_EQ(button.Font().Color, clr::Yellow);
    EXPECT_EQ(button.Font().Height, 16);
    EXPECT_EQ(button.HeightSB(), Z45);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

// Right end starts at 240 - 1 - 26 = 213; the last column and row stay free for the pressed shift.
TEST_F(ButtonTest, At240By45TheEndsTilesAndBodyLieWhereTheyShould)
{
    const QImage img = Render(button);
    // Left end over 0..25, right end over 213..238; the last column and row show the background.
    for (int y = 0; y < 44; y += 3) {
        EXPECT_EQ(At(img, 0, y), PieceOver("R44_Left", 0, y)) << y;
        EXPECT_EQ(At(img, 25, y), PieceOver("R44_Left", 25, y)) << y;
        EXPECT_EQ(At(img, 238, y), PieceOver("R44_Right", 25, y)) << y;
        EXPECT_EQ(At(img, 239, y), kBack) << y;
    }
    EXPECT_EQ(At(img, 120, 44), kBack);
    // Column 214 is the right end's column 1, sampled below the tiled top row.
    for (int y = 1; y < 42; y += 3)
        EXPECT_EQ(At(img, 214, y), PieceOver("R44_Right", 1, y)) << y;
    // 94 top tiles from x = 26: the last covers 212 and 213.
    for (int x = 26; x <= 213; ++x)
        EXPECT_EQ(At(img, x, 0), PieceOver("R29_Telo1", (x - 26) % 2, 0)) << x;
    // At x = 214 the right end covers row 0 again, so the tiles end at 213.
    EXPECT_EQ(At(img, 214, 0), PieceOver("R44_Right", 1, 0));
    // Bottom tiles at y = 42..43.
    for (int x = 26; x <= 213; x += 7)
        EXPECT_EQ(At(img, x, 43), PieceOver("R44_Telo2", (x - 26) % 2, 1)) << x;
    // Body rows 1..41 from x = 26 to 212, in the table's colours.
    for (int y = 1; y <= 41; ++y) {
        // Row y reads entry y + 1: row 41 reads 42, the last normal entry for class 2.
        const TColor body = BodyColors(2, false, y + 1);
        EXPECT_EQ(At(img, 26, y), body) << y;
        EXPECT_EQ(At(img, 212, y), body) << y;
        EXPECT_EQ(At(img, 60, y), body) << y;
    }
    // Nothing outside the pieces: the top-left corner lets the background through.
    EXPECT_EQ(At(img, 0, 0), PieceOver("R44_Left", 0, 0));
}

// Pressed draws the picture moved one pixel down and right.
TEST_F(ButtonTest, PressedLookShiftsEverythingOnePixel)
{
    const QImage normal = Render(button);
    const QImage pressed = Render(button, odSelected);
    for (int y = 0; y < 43; y += 2)
        for (int x = 0; x < 239; x += 5)
            ASSERT_EQ(At(pressed, x + 1, y + 1), At(normal, x, y)) << x << "," << y;
    // Row 0 shows background because everything moved down.
    EXPECT_EQ(At(pressed, 100, 0), kBack);
}

TEST_F(ButtonTest, LitLookUsesTheLitPiecesAndTable)
{
    // The enter event alone sets MouseInPos; Render then draws the lit look.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    ASSERT_TRUE(button.MouseInPos());
    const QImage img = Render(button);
    EXPECT_EQ(At(img, 0, 20), PieceOver("R44_LeftL", 0, 20));
    EXPECT_EQ(At(img, 30, 0), PieceOver("R29_TeloL1", 0, 0));
    // Top and bottom rows both use the lit tile in this look.
    EXPECT_EQ(At(img, 30, 43), PieceOver("R29_TeloL1", 0, 0));
    // The lit body reaches row 42, reading entries 2 to 43.
    for (int y = 1; y <= 42; ++y)
        EXPECT_EQ(At(img, 26, y), BodyColors(2, true, y + 1)) << y;
}

// Expected values apply TintColor and TintPng to the plain entry and resource.
TEST_F(ButtonTest, SchemeAndLighteningTintEveryPart)
{
    button.SetColorSB(ZBlue);
    button.SetKLightSB(20);
    const QImage img = Render(button);
    // Row 30 reads entry 31.
    EXPECT_EQ(At(img, 50, 30), TintColor(BodyColors(2, false, 31), ZBlue, 20));
    PngPicture left;
    ASSERT_TRUE(left.LoadFromResource("R44_Left"));
    TintPng(left, ZBlue, 20);
    // 26 by 44 covers the left end's footprint at this height.
    QImage expect = Back(26, 44);
    Canvas(&expect).Draw(0, 0, left);
    EXPECT_EQ(At(img, 10, 30), At(expect, 10, 30));
    // Values above 100 are stored as 100.
    button.SetKLightSB(180);
    EXPECT_EQ(button.KLightSB(), 100);
}

// Height 38 stays in class 2; its 34 body rows start at entry 2 and end at entry 42.
TEST_F(ButtonTest, OtherHeightsUseTheNearestPiecesAndSpreadTheBody)
{
    button.resize(120, 38);
    const QImage img = Render(button);
    EXPECT_EQ(At(img, 26, 1), BodyColors(2, false, 2));
    EXPECT_EQ(At(img, 26, 34), BodyColors(2, false, 42));
    EXPECT_EQ(At(img, 30, 0), PieceOver("R29_Telo1", 0, 0));
}

// SetHeightSB resizes at once and keeps the width.
TEST_F(ButtonTest, SettingHeightSBResizesAtOnce)
{
    button.SetHeightSB(Z60);
    EXPECT_EQ(button.height(), 60);
    EXPECT_EQ(button.width(), 240);
    button.SetHeightSB(Z30);
    EXPECT_EQ(button.height(), 30);
}

namespace {
// Returning false lets each paint event through, so counting changes nothing.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// Relies on ZRed already being in effect after SetUp.
TEST_F(ButtonTest, SettingASchemeToItsOwnValueDoesNotRepaint)
{
    QWidget window;
    window.resize(300, 100);
    button.setParent(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    button.installEventFilter(&counter);
    // Waiting lets paints queued by showing arrive before the count is cleared.
    QTest::qWait(20);
    counter.paints = 0;
    button.SetColorSB(ZRed);
    QTest::qWait(30);
    EXPECT_EQ(counter.paints, 0);
    // ZNavy differs, so a paint must arrive within the wait.
    button.SetColorSB(ZNavy);
    QTest::qWait(30);
    EXPECT_GT(counter.paints, 0);
    button.removeEventFilter(&counter);
    // Detaching stops the window from deleting its child button, which the fixture destroys too.
    button.setParent(nullptr);
}

// The double-click event is expected to act as the second press, giving two clicked signals.
TEST_F(ButtonTest, ADoubleClickGivesTwoClicks)
{
    QWidget window;
    button.setParent(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    const QPoint at(50, 20);
    QTest::mousePress(&button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
    // QMouseEvent also needs the global position of the same point.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), button.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &dbl);
    // This release finishes the second click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 2);
    button.setParent(nullptr);
}

namespace {
// Counts pixels of exactly this colour in the caption area.
int Count(const QImage& img, TColor c)
{
    // Samples x 60 to 179 and y 5 to 39, around the centred caption.
    int n = 0;
    for (int y = 5; y < 40; ++y)
        for (int x = 60; x < 180; ++x)
            n += At(img, x, y) == c;
    return n;
}
} // namespace

// A large bold caption of wide letters gives enough pixels in exactly the caption colour to count.
TEST_F(ButtonTest, CaptionColourFollowsMouseAndDisabledState)
{
    TFont f = button.Font();
    f.Height = 28;
    f.Bold = true;
    button.SetFont(f);
    button.setText("MMMM");
    const QImage normal = Render(button);
    EXPECT_GT(Count(normal, clr::Yellow), 0);
    EXPECT_EQ(Count(normal, clr::Lime), 0);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    const QImage hover = Render(button);
    EXPECT_GT(Count(hover, clr::Lime), 0);
    EXPECT_EQ(Count(hover, clr::Yellow), 0);

    // Disabled without GrayDis: the normal colour even under the mouse.
    button.SetGrayDis(false);
    // Still under the mouse, yet without GrayDis the disabled caption keeps yellow.
    const QImage disabled = Render(button, odDisabled);
    EXPECT_GT(Count(disabled, clr::Yellow), 0);
    EXPECT_EQ(Count(disabled, clr::Lime), 0);

    // With GrayDis on, the caption turns silver.
    button.SetGrayDis(true);
    const QImage gray = Render(button, odDisabled);
    EXPECT_GT(Count(gray, clr::Silver), 0);
    EXPECT_EQ(Count(gray, clr::Yellow), 0);
}

// Outline only with SetLightRect(false); SetButtonStyle(true) is set for these checks.
TEST_F(ButtonTest, FocusOutlineOnlyWithoutLightRect)
{
    button.SetLightRect(false);
    button.SetButtonStyle(true);
    const QImage focused = Render(button, odFocus);
    EXPECT_EQ(At(focused, 20, 22), HexColor(0xFFC8C8)); // left side of the rounded outline
    // 219 mirrors x = 20 in a 240 wide button; row 22 is 45 / 2.
    EXPECT_EQ(At(focused, 219, 22), HexColor(0xFFC8C8));
    button.SetColorSB(ZGreen);
    EXPECT_EQ(At(Render(button, odFocus), 20, 22), HexColor(0xC8C8FF));
    // Pressing moves the outline one pixel right and down.
    EXPECT_EQ(At(Render(button, odFocus | odSelected), 21, 23), HexColor(0xC8C8FF));

    button.SetKontur(false);
    // With Kontur off the pixel loses the outline colour.
    EXPECT_NE(At(Render(button, odFocus), 20, 22), HexColor(0xC8C8FF));
    button.SetKontur(true);
    button.SetLightRect(true); // lit instead of outlined
    const QImage lit = Render(button, odFocus);
    // With light rect on, focus gives the lit body tinted for ZGreen.
    EXPECT_EQ(At(lit, 26, 1), TintColor(BodyColors(2, true, 2), ZGreen, 0));
}

// Left layout puts the glyph at 18 for height 45, right layout at 212.
TEST_F(ButtonTest, GlyphSitsByLayoutAndMarginMovesTheCaption)
{
    QImage glyph(10, 10, QImage::Format_ARGB32);
    glyph.fill(qRgba(0, 0, 255, 255));
    button.SetGlyph(glyph);
    button.SetLayout(blGlyphLeft);
    QImage img = Render(button);
    // Top = Round((45 - 1 - 10) / 2) = 17; left 18 for height 45.
    EXPECT_EQ(At(img, 18, 17), clr::Blue);
    EXPECT_EQ(At(img, 27, 26), clr::Blue);
    // Column 17 not blue pins the left edge at 18.
    EXPECT_NE(At(img, 17, 17), clr::Blue);
    button.SetLayout(blGlyphRight);
    img = Render(button);
    EXPECT_EQ(At(img, 240 - 10 - 18, 17), clr::Blue);
    button.SetLayout(blGlyphTop);
    img = Render(button);
    // Top layout leaves the counted area free of blue; nothing is said outside it.
    EXPECT_EQ(Count(img, clr::Blue), 0);

    // Captions are centred with Margin -1 and start after the glyph otherwise.
    TRect seen;
    // OnDrawButton hands out the computed caption rectangle for direct checks.
    button.OnDrawButton = [&seen](TZorSuperButton*, const TRect& r, unsigned) { seen = r; };
    button.SetLayout(blGlyphLeft);
    Render(button);
    EXPECT_EQ(seen.Left, 0);
    button.SetMargin(4);
    Render(button, odSelected);
    // 1 press shift + 10 glyph width + 28 for height 45; margin 0 in the next test gives 10 + 28
    // too.
    EXPECT_EQ(seen.Left, 1 + 10 + 28);
    // Top 1 comes only from the pressed shift.
    EXPECT_EQ(seen.Top, 1);
}

TEST_F(ButtonTest, GlyphAndCaptionRectangleByHeightAndLayout)
{
    // A glyph without alpha: its bottom-left colour is transparent wherever it stands.
    const QRgb key = qRgb(1, 2, 3);
    // RGB32 has no alpha, so the bottom-left colour at (0, 7) becomes transparent, and so does (5,
    // 3).
    QImage glyph(10, 8, QImage::Format_RGB32);
    glyph.fill(qRgb(0, 0, 255));
    glyph.setPixel(0, 7, key);
    glyph.setPixel(5, 3, key);
    button.SetGlyph(glyph);
    // An empty caption and margin 0 put the caption rectangle beside the glyph.
    button.setText("");
    button.SetMargin(0);
    TRect seen;
    button.OnDrawButton = [&seen](TZorSuperButton*, const TRect& r, unsigned) { seen = r; };
    struct Case {
        THeightSB height;
        TButtonLayout layout;
        int x, top; // where the glyph stands
        int captionLeft, captionRight;
    };
    // Width 241. Top = Round((H - 1 - 8) / 2): 10.5 -> 10, 18, 25.5 -> 26. Bottom: Round(231 / 2) = 116.
    const Case cases[] = {
        {Z30, blGlyphLeft, 15, 10, 10 + 25, 241},
        {Z45, blGlyphLeft, 18, 18, 10 + 28, 241},
        {Z60, blGlyphLeft, 20, 26, 10 + 30, 241},
        {Z30, blGlyphRight, 241 - 10 - 15, 10, 0, 241 - 10 - 25},
        {Z45, blGlyphRight, 241 - 10 - 18, 18, 0, 241 - 10 - 28},
        {Z60, blGlyphRight, 241 - 10 - 20, 26, 0, 241 - 10 - 30},
        {Z45, blGlyphBottom, 116, 18, 0, 241},
    };
    for (const Case& k : cases) {
        button.SetHeightSB(k.height);
        // Width 241 leaves 231, whose half 115.5 rounds to 116 for the bottom layout.
        button.resize(241, button.height());
        button.SetLayout(k.layout);
        const QImage img = Render(button);
        const std::string where = std::to_string(button.height()) + " layout " + std::to_string(k.layout);
        EXPECT_EQ(At(img, k.x, k.top), clr::Blue) << where;
        EXPECT_EQ(At(img, k.x + 9, k.top + 6), clr::Blue) << where;
        // Neighbours outside each edge must not be blue, pinning the glyph at 10 by 8.
        EXPECT_NE(At(img, k.x - 1, k.top), clr::Blue) << where;
        EXPECT_NE(At(img, k.x + 10, k.top), clr::Blue) << where;
        EXPECT_NE(At(img, k.x, k.top - 1), clr::Blue) << where;
        EXPECT_NE(At(img, k.x + 1, k.top + 8), clr::Blue) << where;
        // The transparent pixel shows the body row under it.
        const int sizeClass = k.height + 1;
        // The key pixel shows body row top + 3, read one index ahead.
        EXPECT_EQ(At(img, k.x + 5, k.top + 3), BodyColors(sizeClass, false, k.top + 3 + 1)) << where;
        // Left layout starts after 10 plus 25, 28 or 30 by height; right layout ends that far from
        // the right.
        EXPECT_EQ(seen.Left, k.captionLeft) << where;
        EXPECT_EQ(seen.Right, k.captionRight) << where;
    }
}

TEST_F(ButtonTest, FocusOutlineLiesByHeightAndMovesWhenPressed)
{
    button.SetLightRect(false);
    button.SetButtonStyle(true);
    button.setText("");
    // Outline colour for the default scheme.
    const TColor pen = HexColor(0xFFC8C8);
    struct Case {
        THeightSB height;
        int side, top; // how far the outline lies inside the left and right, and the top and bottom
    };
    // Insets per height: 10/4, 20/6, 25/7.
    const Case cases[] = {{Z30, 10, 4}, {Z45, 20, 6}, {Z60, 25, 7}};
    for (const Case& k : cases) {
        button.SetHeightSB(k.height);
        const int W = button.width(), H = button.height();
        // p = 1 adds odSelected and shifts the outline by one.
        for (const int p : {0, 1}) {
            const QImage img = Render(button, odFocus | (p ? odSelected : 0u));
            const std::string where = std::to_string(H) + (p ? " pressed" : "");
            // The outline covers x side + p .. W - side + p - 1 and y top + p .. H - top + p - 1.
            EXPECT_EQ(At(img, k.side + p, H / 2), pen) << where;
            EXPECT_NE(At(img, k.side + p - 1, H / 2), pen) << where;
            EXPECT_EQ(At(img, W - k.side + p - 1, H / 2), pen) << where;
            EXPECT_NE(At(img, W - k.side + p, H / 2), pen) << where;
            EXPECT_EQ(At(img, W / 2, k.top + p), pen) << where;
            EXPECT_NE(At(img, W / 2, k.top + p - 1), pen) << where;
            EXPECT_EQ(At(img, W / 2, H - k.top + p - 1), pen) << where;
            EXPECT_NE(At(img, W / 2, H - k.top + p), pen) << where;
        }
    }
}

TEST_F(ButtonTest, BodyRowsFollowTheirTableAtEveryHeightAndLook)
{
    button.setText("");
    for (const THeightSB height : {Z30, Z45, Z60}) {
        button.SetHeightSB(height);
        // s is the end width per class: 16, 26 or 34.
        const int sizeClass = height + 1, s = sizeClass == 1 ? 16 : sizeClass == 2 ? 26 : 34;
        const int W = button.width(), H = button.height();
        for (const bool lit : {false, true}) {
            if (lit) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QApplication::sendEvent(&button, &enter);
            } else {
                // Leave clears the lit state from the previous pass.
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(&button, &leave);
            }
            const QImage img = Render(button);
            // Rows 1 .. H - a - 2 (a = 2 normal, 1 lit), from x = s to W - s - 2.
            const int a = lit ? 1 : 2;
            // Ties table length to height: normal H - 3, lit H - 2.
            ASSERT_EQ(BodyColorsLast(sizeClass, lit), H - a - 1);
            // W - s - 2 is the last body column, 212 at width 240.
            for (int y = 1; y <= H - a - 2; ++y) {
                const TColor row = BodyColors(sizeClass, lit, y + 1);
                EXPECT_EQ(At(img, s, y), row) << H << (lit ? " lit " : " ") << y;
                EXPECT_EQ(At(img, W / 2, y), row) << H << (lit ? " lit " : " ") << y;
                EXPECT_EQ(At(img, W - s - 2, y), row) << H << (lit ? " lit " : " ") << y;
            }
        }
    }
}

TEST_F(ButtonTest, WithAMarginTheCaptionStartsAtItsRectangle)
{
    TFont f = button.Font();
    f.Height = 28;
    f.Bold = true;
    button.SetFont(f);
    button.setText("MMMM");
    QImage glyph(10, 10, QImage::Format_ARGB32);
    glyph.fill(qRgba(0, 0, 255, 255));
    button.SetGlyph(glyph);
    // Scans columns first so the first hit is leftmost.
    const auto leftmostYellow = [](const QImage& img) {
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (At(img, x, y) == clr::Yellow)
                    return x;
        return -1;
    };
    const int centred = leftmostYellow(Render(button));
    button.SetMargin(2);
    const int beside = leftmostYellow(Render(button)); // the caption rectangle starts at 10 + 28
    // Caption rectangle starts at 38; up to 42 allows space before the first ink.
    EXPECT_GE(beside, 38);
    EXPECT_LE(beside, 42);
    // Centred text must start more than 10 pixels further right.
    EXPECT_GT(centred, beside + 10);
}
