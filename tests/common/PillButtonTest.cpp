// The game's push button: colour schemes, the composed picture at each height, and its behaviour.
#include "common/PillButton.h"
#include "platform/PngPicture.h"

#include <QDialog>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every rendered picture starts from this colour, so pixels the button leaves untouched or only
// partly covers can be compared against one known base.
constexpr Color kBack = hexColor(0x123456);

// Builds a w by h ARGB32 picture filled with kBack; it serves as the canvas for the button and as
// the base under single resource pieces.
QImage back(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(toQColor(kBack));
    return img;
}

// A QColor built from a QRgb is always opaque, so alpha is dropped and every comparison made
// through this helper looks at red, green and blue only.
Color at(const QImage& img, int x, int y)
{
    return fromQColor(QColor(img.pixel(x, y)));
}

// The resource piece drawn over the background colour, as the button shows it.
Color pieceOver(const char* name, int x, int y)
{
    PngPicture png;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void; a missing resource still fails the test.
    EXPECT_TRUE(png.loadFromResource(name)) << name;
    // The piece is composed onto the same kBack base as the button, so semi-transparent pixels
    // blend the same way and compare equal to the button's.
    QImage img = back(png.width(), png.height());
    Canvas c(&img);
    c.draw(0, 0, png);
    return at(img, x, y);
}

// Paints the whole button through drawButton into a fresh background picture, without a paint
// event; state takes od flags, and 0 gives the plain look.
QImage render(PillButton& b, unsigned state = 0)
{
    QImage img = back(b.width(), b.height());
    b.drawButton(img, Rect{0, 0, b.width(), b.height()}, state);
    return img;
}

} // namespace

// At lightening 0 the schemes only move the red channel elsewhere, except orange, which also
// derives green: B stays 0, G = 0 + Round(0.4 x 200) = 80, giving 0xC85000.
TEST(TintColor, TurnsPureRedIntoEachScheme)
{
    const Color red = hexColor(0xC80000);
    const std::pair<ButtonScheme, std::uint32_t> cases[] = {
        {ZRed, 0xC80000}, {ZGreen, 0x00C800}, {ZBlue, 0x00C8C8}, {ZNavy, 0x0000C8},
        {ZYellow, 0xC8C800}, {ZViolet, 0xC800C8}, {ZOrang, 0xC85000},
    };
    // Streaming the scheme makes a failure name the case that broke.
    for (const auto& [scheme, want] : cases)
        EXPECT_EQ(TintColor(red, scheme, 0), hexColor(want)) << scheme;
}

// Each scheme rebuilds the channels from the original ones rather than only swapping two; blue,
// for example, gives R' = B, G' = R, B' = R, so (16, 32, 48) becomes (48, 16, 16).
TEST(TintColor, SwapsChannelsOfMixedColours)
{
    const Color c = hexColor(0x102030); // R 16, G 32, B 48
    EXPECT_EQ(TintColor(c, ZGreen, 0), hexColor(0x201030));
    EXPECT_EQ(TintColor(c, ZBlue, 0), hexColor(0x301010));
    EXPECT_EQ(TintColor(c, ZNavy, 0), hexColor(0x302010));
    EXPECT_EQ(TintColor(c, ZYellow, 0), hexColor(0x101030));
    EXPECT_EQ(TintColor(c, ZViolet, 0), hexColor(0x102010));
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
    // The source colour is streamed in hex so a failure can be matched to its row.
    for (const auto& [from, want] : cases)
        EXPECT_EQ(TintColor(hexColor(from), ZOrang, 0), hexColor(want)) << std::hex << from;
}

TEST(TintColor, LightensTowardWhiteRoundingTiesToEven)
{
    // (255 - 200) * 50 / 100 + 200 = 227.5 -> 228; 255 * 50 / 100 = 127.5 -> 128.
    EXPECT_EQ(TintColor(hexColor(0xC80000), ZRed, 50), hexColor(0xE48080));
    // 255 * 10 / 100 = 25.5 -> 26; (255 - 200) * 10 / 100 + 200 = 205.5 -> 206.
    EXPECT_EQ(TintColor(hexColor(0xC80000), ZRed, 10), hexColor(0xCE1A1A));
    // At 100 every channel reaches 255 whatever the source, so any scheme ends at white.
    EXPECT_EQ(TintColor(hexColor(0xC80000), ZGreen, 100), hexColor(0xFFFFFF));
    // Beyond 100 the channels stay at white instead of wrapping.
    EXPECT_EQ(TintColor(hexColor(0x800000), ZRed, 250), hexColor(0xFFFFFF));
}

TEST(TintPng, ChangesColourButNotAlpha)
{
    QImage img(2, 1, QImage::Format_ARGB32);
    // A partly transparent pixel checks that tinting leaves alpha alone even where it is neither 0
    // nor 255.
    img.setPixel(0, 0, qRgba(200, 0, 0, 77));
    img.setPixel(1, 0, qRgba(10, 20, 30, 255));
    PngPicture png = PngPicture::fromImage(img);
    // Green swaps red and green: 200, 0, 0 becomes 0, 200, 0 and 10, 20, 30 becomes 20, 10, 30,
    // with alphas 77 and 255 kept.
    TintPng(png, ZGreen, 0);
    EXPECT_EQ(png.toImage().pixel(0, 0), qRgba(0, 200, 0, 77));
    EXPECT_EQ(png.toImage().pixel(1, 0), qRgba(20, 10, 30, 255));
}

// The last entry per size class equals height minus 3 for the normal table and height minus 2 for
// the lit one (30 gives 27 and 28), matching the one extra body row the lit look paints.
TEST(BodyColors, TablesMatchTheirHeights)
{
    EXPECT_EQ(bodyColorsLast(1, false), 27);
    EXPECT_EQ(bodyColorsLast(1, true), 28);
    EXPECT_EQ(bodyColorsLast(2, false), 42);
    EXPECT_EQ(bodyColorsLast(2, true), 43);
    EXPECT_EQ(bodyColorsLast(3, false), 57);
    EXPECT_EQ(bodyColorsLast(3, true), 58);
    // Spot checks of single entries, including the last normal entry of class 3 and the last lit
    // entry of class 2.
    EXPECT_EQ(BodyColors(1, false, 2), hexColor(0x120000));
    EXPECT_EQ(BodyColors(2, true, 43), hexColor(0xFFC0C0));
    EXPECT_EQ(BodyColors(3, false, 57), hexColor(0xF60000));
    EXPECT_EQ(BodyColors(3, true, 6), hexColor(0xECEBEB));
}

// The counts match Round((width - 2 x end width) / 2) with ties to even: 5 / 2 = 2.5 gives 2, 7 /
// 2 = 3.5 gives 4, 6 / 2 = 3, and (240 - 52) / 2 = 94.
TEST(EdgeTiles, CountRoundsTiesToEven)
{
    EXPECT_EQ(edgeTileCount(2 * 16 + 5, 16), 2);
    EXPECT_EQ(edgeTileCount(2 * 16 + 7, 16), 4);
    EXPECT_EQ(edgeTileCount(2 * 26 + 6, 26), 3);
    EXPECT_EQ(edgeTileCount(240, 26), 94);
    // The size class boundaries lie between heights 30 and 31 and between 45 and 46.
    EXPECT_EQ(sizeClassForHeight(30), 1);
    EXPECT_EQ(sizeClassForHeight(31), 2);
    EXPECT_EQ(sizeClassForHeight(45), 2);
    EXPECT_EQ(sizeClassForHeight(46), 3);
}

// Each test gets a fresh 240 by 45 button with the shared look and caption "Play"; because it is a
// member, tests that give it a local parent must detach it before that parent is destroyed.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        applyGameButtonLook(&button);
        // Resizing to 45 high alone puts the button in the Z45 height class, as the next test
        // checks.
        button.resize(240, 45);
        button.setText("Play");
    }
    PillButton button;
};

TEST_F(ButtonTest, StartsAt100By30AndTakesTheSharedLook)
{
    // A button built without applyGameButtonLook shows the plain defaults.
    PillButton fresh;
    EXPECT_EQ(fresh.size(), QSize(100, 30));
    EXPECT_EQ(fresh.lightening(), 0);
    EXPECT_TRUE(fresh.focusOutline());
    EXPECT_EQ(fresh.heightClass(), Z30);
    // A glyph margin of -1 centres the caption, as the glyph test below shows through the caption
    // rectangle.
    EXPECT_EQ(fresh.glyphMargin(), -1);
    // Hover colour, caption colour and caption height come from applyGameButtonLook in SetUp.
    EXPECT_EQ(button.hoverColor(), clr::Lime);
    EXPECT_EQ(button.captionFont().color, clr::Yellow);
    EXPECT_EQ(button.captionFont().height, 16);
    EXPECT_EQ(button.heightClass(), Z45);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

// Ends are 26 wide here, and the right end starts at 240 - 1 - 26 = 213; the picture stops one
// pixel short of the right and bottom edges, the room the pressed look shifts into.
TEST_F(ButtonTest, At240By45TheEndsTilesAndBodyLieWhereTheyShould)
{
    const QImage img = render(button);
    // Left end over 0..25, right end over 213..238; the last column and row show the background.
    for (int y = 0; y < 44; y += 3) {
        EXPECT_EQ(at(img, 0, y), pieceOver("R44_Left", 0, y)) << y;
        EXPECT_EQ(at(img, 25, y), pieceOver("R44_Left", 25, y)) << y;
        EXPECT_EQ(at(img, 238, y), pieceOver("R44_Right", 25, y)) << y;
        // Column 239 is never painted in the normal look.
        EXPECT_EQ(at(img, 239, y), kBack) << y;
    }
    EXPECT_EQ(at(img, 120, 44), kBack);
    // Column 214 is the right end's column 1 (214 - 213), sampled below the top row where tiles
    // could overlap.
    for (int y = 1; y < 42; y += 3)
        EXPECT_EQ(at(img, 214, y), pieceOver("R44_Right", 1, y)) << y;
    // 94 top tiles from x = 26: the last covers 212 and 213.
    for (int x = 26; x <= 213; ++x)
        EXPECT_EQ(at(img, x, 0), pieceOver("R29_Telo1", (x - 26) % 2, 0)) << x;
    // At x = 214 in row 0 the right end is on top again, so the top tiles stop at 213.
    EXPECT_EQ(at(img, 214, 0), pieceOver("R44_Right", 1, 0));
    // Bottom tiles at y = 42..43.
    for (int x = 26; x <= 213; x += 7)
        EXPECT_EQ(at(img, x, 43), pieceOver("R44_Telo2", (x - 26) % 2, 1)) << x;
    // Body rows 1..41 from x = 26 to 212, in the table's colours.
    for (int y = 1; y <= 41; ++y) {
        // The table index runs one ahead of the row: row 1 reads entry 2 and row 41 reads entry
        // 42, the last normal entry for size class 2.
        const Color body = BodyColors(2, false, y + 1);
        EXPECT_EQ(at(img, 26, y), body) << y;
        EXPECT_EQ(at(img, 212, y), body) << y;
        EXPECT_EQ(at(img, 60, y), body) << y;
    }
    // Nothing outside the pieces: the top-left corner lets the background through.
    EXPECT_EQ(at(img, 0, 0), pieceOver("R44_Left", 0, 0));
}

// odSelected draws the same picture moved down and right by one pixel, so every sampled normal
// pixel reappears one step diagonally.
TEST_F(ButtonTest, PressedLookShiftsEverythingOnePixel)
{
    const QImage normal = render(button);
    const QImage pressed = render(button, odSelected);
    // The loop bounds keep x + 1 and y + 1 inside the 240 by 45 picture.
    for (int y = 0; y < 43; y += 2)
        for (int x = 0; x < 239; x += 5)
            ASSERT_EQ(at(pressed, x + 1, y + 1), at(normal, x, y)) << x << "," << y;
    // Row 0 of the pressed picture keeps the background because everything moved down.
    EXPECT_EQ(at(pressed, 100, 0), kBack);
}

TEST_F(ButtonTest, LitLookUsesTheLitPiecesAndTable)
{
    // Sending the enter event directly sets mouseInside without moving a real cursor; render then
    // picks the lit look from that state.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    ASSERT_TRUE(button.mouseInside());
    const QImage img = render(button);
    EXPECT_EQ(at(img, 0, 20), pieceOver("R44_LeftL", 0, 20));
    EXPECT_EQ(at(img, 30, 0), pieceOver("R29_TeloL1", 0, 0));
    // In the lit look the bottom row uses the same lit tile as the top row, not a separate bottom
    // tile.
    EXPECT_EQ(at(img, 30, 43), pieceOver("R29_TeloL1", 0, 0));
    // The lit body covers rows 1 to 42, one more than the normal look, reading entries 2 to 43.
    for (int y = 1; y <= 42; ++y)
        EXPECT_EQ(at(img, 26, y), BodyColors(2, true, y + 1)) << y;
}

// Expected colours are built by passing the plain table entry through TintColor and the plain
// resource through TintPng with the same scheme and lightening.
TEST_F(ButtonTest, SchemeAndLighteningTintEveryPart)
{
    button.setColorScheme(ZBlue);
    button.setLightening(20);
    const QImage img = render(button);
    // Row 30 reads entry 31, one index ahead as everywhere else.
    EXPECT_EQ(at(img, 50, 30), TintColor(BodyColors(2, false, 31), ZBlue, 20));
    PngPicture left;
    ASSERT_TRUE(left.loadFromResource("R44_Left"));
    TintPng(left, ZBlue, 20);
    // A 26 by 44 base covers the left end's footprint at this height, columns 0 to 25 and rows 0
    // to 43.
    QImage expect = back(26, 44);
    Canvas(&expect).draw(0, 0, left);
    EXPECT_EQ(at(img, 10, 30), at(expect, 10, 30));
    // Lightening above 100 is stored as 100.
    button.setLightening(180);
    EXPECT_EQ(button.lightening(), 100);
}

// Height 38 still falls in size class 2, so the class 2 table is used; its 34 body rows (38 - 2 -
// 2) start at entry 2 and end at entry 42, the table's first and last used entries.
TEST_F(ButtonTest, OtherHeightsUseTheNearestPiecesAndSpreadTheBody)
{
    button.resize(120, 38);
    const QImage img = render(button);
    EXPECT_EQ(at(img, 26, 1), BodyColors(2, false, 2));
    EXPECT_EQ(at(img, 26, 34), BodyColors(2, false, 42));
    // The top row is still tiled with R29_Telo1 at this height.
    EXPECT_EQ(at(img, 30, 0), pieceOver("R29_Telo1", 0, 0));
}

// setHeightClass resizes straight away and leaves the width as it was.
TEST_F(ButtonTest, SettingHeightSBResizesAtOnce)
{
    button.setHeightClass(Z60);
    EXPECT_EQ(button.height(), 60);
    EXPECT_EQ(button.width(), 240);
    button.setHeightClass(Z30);
    EXPECT_EQ(button.height(), 30);
}

namespace {
// Counts paint events reaching the button; returning false passes each event on, so counting never
// changes what is drawn.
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

// The test relies on ZRed being the scheme already in effect after SetUp, so the first call
// changes nothing.
TEST_F(ButtonTest, SettingASchemeToItsOwnValueDoesNotRepaint)
{
    QWidget window;
    window.resize(300, 100);
    button.setParent(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    button.installEventFilter(&counter);
    // A short wait lets paints still queued from showing arrive; the count is then cleared so only
    // paints caused by the scheme calls are seen.
    QTest::qWait(20);
    counter.paints = 0;
    button.setColorScheme(ZRed);
    QTest::qWait(30);
    EXPECT_EQ(counter.paints, 0);
    // ZNavy differs from the current scheme, so at least one paint must arrive during the
    // following wait.
    button.setColorScheme(ZNavy);
    QTest::qWait(30);
    EXPECT_GT(counter.paints, 0);
    button.removeEventFilter(&counter);
    // Detaching keeps the local window from deleting the fixture's button as its child when the
    // window goes out of scope, which would destroy it twice.
    button.setParent(nullptr);
}

// Press, release, double-click event, release: the test expects the double-click event to act as
// the second press, so clicked fires twice.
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
    // QMouseEvent needs a global position as well; mapToGlobal gives the one that matches the
    // local point.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), button.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &dbl);
    // This release completes the second click begun by the double-click event.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 2);
    button.setParent(nullptr);
}

TEST_F(ButtonTest, EnterAndSpacePressTheFocusedButtonInAnyWindow)
{
    // A plain window, as the main window is, and a dialog: the keys work the same in both.
    QWidget window;
    QDialog dialog;
    // The cast gives both elements the type QWidget* so the initializer list can deduce one
    // element type.
    for (QWidget* parent : {&window, static_cast<QWidget*>(&dialog)}) {
        button.setParent(parent);
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent));
        button.setFocus();
        QSignalSpy clicks(&button, &QPushButton::clicked);
        QTest::keyClick(&button, Qt::Key_Return);
        // Keypad Enter is a separate key from Return and is sent with KeypadModifier, as it
        // arrives from a keypad.
        QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(&button, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 3) << parent->metaObject()->className();
        // With Control held, Return must not click, so the count stays at 3.
        QTest::keyClick(&button, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(clicks.count(), 3) << "Ctrl+Enter is not a press";
        // Hiding the current parent and detaching the button before the next pass leaves neither
        // window owning it when the test ends.
        parent->hide();
        button.setParent(nullptr);
    }
}

namespace {
// Counts pixels of exactly this colour in the caption area.
int count(const QImage& img, Color c)
{
    // The sampled area, x 60 to 179 and y 5 to 39, lies inside the body around the centred caption
    // of a 240 by 45 button; tests using it see nothing outside that area.
    int n = 0;
    for (int y = 5; y < 40; ++y)
        for (int x = 60; x < 180; ++x)
            n += at(img, x, y) == c;
    return n;
}
} // namespace

// A large bold caption of wide letters gives enough pixels in exactly the caption colour to count
// in every state.
TEST_F(ButtonTest, CaptionColourFollowsMouseAndDisabledState)
{
    Font f = button.captionFont();
    f.height = 28;
    f.bold = true;
    button.setCaptionFont(f);
    button.setText("MMMM");
    const QImage normal = render(button);
    EXPECT_GT(count(normal, clr::Yellow), 0);
    EXPECT_EQ(count(normal, clr::Lime), 0);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    const QImage hover = render(button);
    // After the enter event the caption is drawn wholly in the hover colour, with no yellow left.
    EXPECT_GT(count(hover, clr::Lime), 0);
    EXPECT_EQ(count(hover, clr::Yellow), 0);

    // Disabled without greyWhenDisabled: the normal colour even under the mouse.
    button.setGreyWhenDisabled(false);
    // The mouse is still inside from the enter event, yet the disabled state without
    // greyWhenDisabled keeps the normal caption colour.
    const QImage disabled = render(button, odDisabled);
    EXPECT_GT(count(disabled, clr::Yellow), 0);
    EXPECT_EQ(count(disabled, clr::Lime), 0);

    // With greyWhenDisabled on, the disabled caption turns silver and no yellow remains.
    button.setGreyWhenDisabled(true);
    const QImage gray = render(button, odDisabled);
    EXPECT_GT(count(gray, clr::Silver), 0);
    EXPECT_EQ(count(gray, clr::Yellow), 0);
}

// The outline appears only with lightRect off; setButtonStyle(true) is set for the outline checks
// here.
TEST_F(ButtonTest, FocusOutlineOnlyWithoutLightRect)
{
    button.setLightRect(false);
    button.setButtonStyle(true);
    const QImage focused = render(button, odFocus);
    EXPECT_EQ(at(focused, 20, 22), hexColor(0xFFC8C8)); // left side of the rounded outline
    // 219 = 240 - 20 - 1 mirrors x = 20; row 22 is the middle row, 45 / 2.
    EXPECT_EQ(at(focused, 219, 22), hexColor(0xFFC8C8));
    button.setColorScheme(ZGreen);
    EXPECT_EQ(at(render(button, odFocus), 20, 22), hexColor(0xC8C8FF));
    // Pressing moves the outline by one pixel each way, from (20, 22) to (21, 23).
    EXPECT_EQ(at(render(button, odFocus | odSelected), 21, 23), hexColor(0xC8C8FF));

    button.setFocusOutline(false);
    // With focusOutline off the same pixel no longer carries the outline colour.
    EXPECT_NE(at(render(button, odFocus), 20, 22), hexColor(0xC8C8FF));
    button.setFocusOutline(true);
    button.setLightRect(true); // lit instead of outlined
    const QImage lit = render(button, odFocus);
    // With lightRect on, focus gives the lit body instead: row 1 reads lit entry 2, tinted for
    // ZGreen.
    EXPECT_EQ(at(lit, 26, 1), TintColor(BodyColors(2, true, 2), ZGreen, 0));
}

// An opaque 10 by 10 blue glyph: the left layout puts its left edge at 18 for height 45, the right
// layout at 240 - 10 - 18 = 212.
TEST_F(ButtonTest, GlyphSitsByLayoutAndMarginMovesTheCaption)
{
    QImage glyph(10, 10, QImage::Format_ARGB32);
    glyph.fill(qRgba(0, 0, 255, 255));
    button.setGlyph(glyph);
    button.setGlyphLayout(blGlyphLeft);
    QImage img = render(button);
    // Top = Round((45 - 1 - 10) / 2) = 17; left 18 for height 45.
    EXPECT_EQ(at(img, 18, 17), clr::Blue);
    EXPECT_EQ(at(img, 27, 26), clr::Blue);
    // Column 17 is not blue, pinning the left edge at exactly 18; the pixel at (27, 26) confirms
    // the far corner.
    EXPECT_NE(at(img, 17, 17), clr::Blue);
    button.setGlyphLayout(blGlyphRight);
    img = render(button);
    EXPECT_EQ(at(img, 240 - 10 - 18, 17), clr::Blue);
    button.setGlyphLayout(blGlyphTop);
    img = render(button);
    // With the top layout no blue lands in the counted area; the check says nothing about pixels
    // outside it.
    EXPECT_EQ(count(img, clr::Blue), 0);

    // Captions are centred with Margin -1 and start after the glyph otherwise.
    Rect seen;
    // onDrawButton receives the caption rectangle the button computed, so the tests read the
    // layout directly.
    button.onDrawButton = [&seen](PillButton*, const Rect& r, unsigned) { seen = r; };
    button.setGlyphLayout(blGlyphLeft);
    render(button);
    EXPECT_EQ(seen.left, 0);
    button.setGlyphMargin(4);
    render(button, odSelected);
    // 1 for the press shift + 10 glyph width + 28 for height 45; the margin value does not enter
    // the sum, as margin 0 in the next test also gives 10 + 28.
    EXPECT_EQ(seen.left, 1 + 10 + 28);
    // Top is 1 only because the pressed state shifts everything down by one.
    EXPECT_EQ(seen.top, 1);
}

TEST_F(ButtonTest, GlyphAndCaptionRectangleByHeightAndLayout)
{
    // A glyph without alpha: its bottom-left colour is transparent wherever it stands.
    const QRgb key = qRgb(1, 2, 3);
    // RGB32 carries no alpha, so transparency comes from the key colour in the bottom-left pixel
    // (0, 7); pixel (5, 3) gets the same colour and must show the body through.
    QImage glyph(10, 8, QImage::Format_RGB32);
    glyph.fill(qRgb(0, 0, 255));
    glyph.setPixel(0, 7, key);
    glyph.setPixel(5, 3, key);
    button.setGlyph(glyph);
    // An empty caption keeps text away from the glyph, and margin 0 places the caption rectangle
    // beside it.
    button.setText("");
    button.setGlyphMargin(0);
    Rect seen;
    button.onDrawButton = [&seen](PillButton*, const Rect& r, unsigned) { seen = r; };
    struct Case {
        ButtonHeight height;
        GlyphLayout layout;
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
        button.setHeightClass(k.height);
        // setHeightClass sets the height; the resize then makes the width 241, whose odd remainder
        // 231 gives the tie 115.5 that rounds to 116 for the bottom layout.
        button.resize(241, button.height());
        button.setGlyphLayout(k.layout);
        const QImage img = render(button);
        const std::string where = std::to_string(button.height()) + " layout " + std::to_string(k.layout);
        EXPECT_EQ(at(img, k.x, k.top), clr::Blue) << where;
        EXPECT_EQ(at(img, k.x + 9, k.top + 6), clr::Blue) << where;
        // The four neighbours just outside the glyph must not be blue, pinning its size at 10 by
        // 8.
        EXPECT_NE(at(img, k.x - 1, k.top), clr::Blue) << where;
        EXPECT_NE(at(img, k.x + 10, k.top), clr::Blue) << where;
        EXPECT_NE(at(img, k.x, k.top - 1), clr::Blue) << where;
        EXPECT_NE(at(img, k.x + 1, k.top + 8), clr::Blue) << where;
        // The transparent pixel shows the body row under it.
        const int sizeClass = k.height + 1;
        // The key pixel at glyph (5, 3) shows body row top + 3, read from the table one index
        // ahead.
        EXPECT_EQ(at(img, k.x + 5, k.top + 3), BodyColors(sizeClass, false, k.top + 3 + 1)) << where;
        // The left layout starts the caption after the glyph width 10 plus 25, 28 or 30 by height
        // and runs to the full width; the right layout ends it that far from the right.
        EXPECT_EQ(seen.left, k.captionLeft) << where;
        EXPECT_EQ(seen.right, k.captionRight) << where;
    }
}

TEST_F(ButtonTest, FocusOutlineLiesByHeightAndMovesWhenPressed)
{
    button.setLightRect(false);
    button.setButtonStyle(true);
    button.setText("");
    // Outline colour for the default scheme, used at all three heights.
    const Color pen = hexColor(0xFFC8C8);
    struct Case {
        ButtonHeight height;
        int side, top; // how far the outline lies inside the left and right, and the top and bottom
    };
    // Inset of the outline per height: 10 and 4 at 30, 20 and 6 at 45, 25 and 7 at 60.
    const Case cases[] = {{Z30, 10, 4}, {Z45, 20, 6}, {Z60, 25, 7}};
    for (const Case& k : cases) {
        button.setHeightClass(k.height);
        const int W = button.width(), H = button.height();
        for (const int p : {0, 1}) {
            // p is 0 for the normal look and 1 for pressed, which moves the outline one pixel
            // right and down.
            const QImage img = render(button, odFocus | (p ? odSelected : 0u));
            const std::string where = std::to_string(H) + (p ? " pressed" : "");
            // The outline covers x side + p .. W - side + p - 1 and y top + p .. H - top + p - 1.
            EXPECT_EQ(at(img, k.side + p, H / 2), pen) << where;
            EXPECT_NE(at(img, k.side + p - 1, H / 2), pen) << where;
            EXPECT_EQ(at(img, W - k.side + p - 1, H / 2), pen) << where;
            EXPECT_NE(at(img, W - k.side + p, H / 2), pen) << where;
            EXPECT_EQ(at(img, W / 2, k.top + p), pen) << where;
            EXPECT_NE(at(img, W / 2, k.top + p - 1), pen) << where;
            EXPECT_EQ(at(img, W / 2, H - k.top + p - 1), pen) << where;
            EXPECT_NE(at(img, W / 2, H - k.top + p), pen) << where;
        }
    }
}

// Every height class and both looks are checked against the table length and entries.
TEST_F(ButtonTest, BodyRowsFollowTheirTableAtEveryHeightAndLook)
{
    button.setText("");
    for (const ButtonHeight height : {Z30, Z45, Z60}) {
        button.setHeightClass(height);
        // s is the end width per size class, 16, 26 or 34; at 45 the left end covers columns 0 to
        // 25.
        const int sizeClass = height + 1, s = sizeClass == 1 ? 16 : sizeClass == 2 ? 26 : 34;
        const int W = button.width(), H = button.height();
        for (const bool lit : {false, true}) {
            if (lit) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QApplication::sendEvent(&button, &enter);
            } else {
                // The leave event clears the lit state left by the previous pass so the normal
                // look is drawn.
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(&button, &leave);
            }
            const QImage img = render(button);
            // Rows 1 .. H - a - 2 (a = 2 normal, 1 lit), from x = s to W - s - 2.
            const int a = lit ? 1 : 2;
            // Ties the table length to the height: at 45, 42 normal entries and 43 lit ones.
            ASSERT_EQ(bodyColorsLast(sizeClass, lit), H - a - 1);
            for (int y = 1; y <= H - a - 2; ++y) {
                const Color row = BodyColors(sizeClass, lit, y + 1);
                EXPECT_EQ(at(img, s, y), row) << H << (lit ? " lit " : " ") << y;
                EXPECT_EQ(at(img, W / 2, y), row) << H << (lit ? " lit " : " ") << y;
                // W - s - 2 is the last body column, 212 at width 240.
                EXPECT_EQ(at(img, W - s - 2, y), row) << H << (lit ? " lit " : " ") << y;
            }
        }
    }
}

// The caption's position is taken from its leftmost yellow pixel.
TEST_F(ButtonTest, WithAMarginTheCaptionStartsAtItsRectangle)
{
    Font f = button.captionFont();
    f.height = 28;
    f.bold = true;
    button.setCaptionFont(f);
    button.setText("MMMM");
    QImage glyph(10, 10, QImage::Format_ARGB32);
    glyph.fill(qRgba(0, 0, 255, 255));
    button.setGlyph(glyph);
    // Scanning column by column makes the first hit the leftmost yellow pixel.
    const auto leftmostYellow = [](const QImage& img) {
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (at(img, x, y) == clr::Yellow)
                    return x;
        return -1;
    };
    const int centred = leftmostYellow(render(button));
    button.setGlyphMargin(2);
    const int beside = leftmostYellow(render(button)); // the caption rectangle starts at 10 + 28
    // Margin 2 starts the caption rectangle at 10 + 28 = 38; up to 42 allows blank space before
    // the first letter's ink.
    EXPECT_GE(beside, 38);
    EXPECT_LE(beside, 42);
    // The centred caption must start more than 10 pixels further right.
    EXPECT_GT(centred, beside + 10);
}
