// Slide geometry, panel digit places and the moving parts of the splash, as plain values.
#include "app/PanelLayout.h"
#include "app/Slide.h"
#include "app/SplashLayout.h"

#include <gtest/gtest.h>

TEST(PlanSlideTest, RectangleAndOffsetsForEachDirection)
{
    // Figure at column 2, row 3 of a board with origin 53.
    struct Case { MoveDirection d; int left, top, width, height; bool sideways; int first, last; };
    // Cell origins are origin + (index - 1) * 42, so column 2 starts at x 95 and row 3 at y 137.
    const int x2 = 53 + 42, y3 = 53 + 84;
    // The rectangle spans the figure's cell and its target cell, so it starts one cell earlier for
    // Left and Up. The offset then runs from 45 down to 3 instead of from 3 up to 45.
    for (const Case k : {Case{MoveDirection::Right, x2, y3, 84, 42, true, 3, 45},
                         Case{MoveDirection::Left, x2 - 42, y3, 84, 42, true, 45, 3},
                         Case{MoveDirection::Down, x2, y3, 42, 84, false, 3, 45},
                         Case{MoveDirection::Up, x2, y3 - 42, 42, 84, false, 45, 3}}) {
        const SlidePlan p = planSlide(2, 3, k.d, 53);
        EXPECT_EQ(p.left, k.left);
        EXPECT_EQ(p.top, k.top);
        EXPECT_EQ(p.width, k.width);
        EXPECT_EQ(p.height, k.height);
        EXPECT_EQ(p.sideways, k.sideways);
        // The 43 offsets are 45 - 3 + 1: the figure advances one pixel per frame.
        ASSERT_EQ(p.offsets.size(), 43u);
        EXPECT_EQ(p.offsets.front(), k.first);
        EXPECT_EQ(p.offsets.back(), k.last);
        for (size_t i = 1; i < p.offsets.size(); ++i)
            EXPECT_EQ(std::abs(p.offsets[i] - p.offsets[i - 1]), 1);
    }
    // With no direction there is nothing to slide, so no frames are planned.
    EXPECT_TRUE(planSlide(2, 3, MoveDirection::None, 53).offsets.empty());
}

// Each digit's left edge steps 20 px, and the first sits at 90 minus 10 per digit: four digits
// start at 90 - 40 = 50, five at 40.
TEST(PanelDigitsTest, NumbersAreCentredOnX90)
{
    struct Case { int number; std::vector<int> digits; std::vector<int> xs; };
    for (const Case& k : {Case{0, {0}, {80}}, Case{7, {7}, {80}}, Case{42, {4, 2}, {70, 90}},
                          Case{1963, {1, 9, 6, 3}, {50, 70, 90, 110}}, Case{10000, {1, 0, 0, 0, 0}, {40, 60, 80, 100, 120}}}) {
        const auto placed = panelDigits(k.number);
        ASSERT_EQ(placed.size(), k.digits.size()) << k.number;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].digit, k.digits[i]) << k.number;
            EXPECT_EQ(placed[i].x, k.xs[i]) << k.number;
        }
    }
}

TEST(LayoutLogoTest, MoxalineHasEightLettersAndANarrowI)
{
    const LogoLayout en = layoutLogo(QStringLiteral("MOXALINE"));
    EXPECT_EQ(en.spacing, 40);
    EXPECT_EQ(en.fontHeight, 50);
    // Start 262 + 5 for the "I"; the letters after the "I" move 12 pixels left.
    const std::vector<int> expected = {267, 309, 351, 393, 435, 477, 519 - 12, 561 - 12};
    EXPECT_EQ(en.letterX, expected);

    // The Cyrillic word of the same length gets no narrow-I correction: it starts at 262 and steps
    // 42 throughout.
    const LogoLayout ru = layoutLogo(QStringLiteral("МОКСАЛИН"));
    const std::vector<int> plain = {262, 304, 346, 388, 430, 472, 514, 556};
    EXPECT_EQ(ru.letterX, plain);
}

// Start, spacing and font height depend only on the letter count. Counts up to 7 keep spacing 42,
// and from 14 letters on the values stop changing.
TEST(LayoutLogoTest, StartSpacingAndHeightByLength)
{
    struct Case { int letters, start, spacing, height; };
    for (const Case k : {Case{1, 407, 42, 54}, Case{6, 294, 42, 54}, Case{7, 275, 42, 54}, Case{9, 253, 38, 46},
                         Case{10, 243, 36, 44}, Case{14, 243, 25, 30}, Case{20, 243, 25, 30}}) {
        const LogoLayout l = layoutLogo(QString(k.letters, QLatin1Char('M')));
        // Names longer than 14 letters are cut to 14 positions.
        ASSERT_EQ(int(l.letterX.size()), std::min(k.letters, 14));
        EXPECT_EQ(l.letterX.front(), k.start) << k.letters;
        EXPECT_EQ(l.spacing, k.spacing) << k.letters;
        EXPECT_EQ(l.fontHeight, k.height) << k.letters;
        // Neighbouring letters sit spacing + 2 apart, for example 42 + 2 = 44 for a short word. A
        // single letter has no step to check.
        if (l.letterX.size() > 1)
            EXPECT_EQ(l.letterX[1] - l.letterX[0], k.spacing + 2);
    }
}

TEST(LayoutLogoTest, WideShaPushesLaterLettersRight)
{
    // Here the step is 44 from a start of 345, and every letter after the wide first one is pushed
    // a further 8 px right.
    const LogoLayout l = layoutLogo(QStringLiteral("ШАРМ"));
    const std::vector<int> expected = {345, 345 + 44 + 8, 345 + 88 + 8, 345 + 132 + 8};
    EXPECT_EQ(l.letterX, expected);
}

TEST(LogoColoursTest, ColoursMoveOneLetterEveryTenFrames)
{
    LogoColours c = startLogoColours();
    const LogoColours start = c;
    // Letter 1 takes the last slot, C[13], which mirrors C[0], so the cycle closes on itself.
    EXPECT_EQ(letterColour(c, 1), c.C[13]);
    EXPECT_EQ(c.C[13], c.C[0]);
    // The first ten steps only count frames and leave the colours as they are.
    for (int frame = 1; frame <= 10; ++frame) {
        stepLogoColours(c);
        EXPECT_EQ(c.C, start.C) << "frame " << frame;
    }
    // On the eleventh step the array shifts down one slot, and C[13] is refreshed to equal the new
    // C[0].
    stepLogoColours(c); // frame 11: the cycle moves on
    for (int j = 0; j < 13; ++j)
        EXPECT_EQ(c.C[j], start.C[j + 1]);
    EXPECT_EQ(c.C[13], c.C[0]);
    // The colours moved one letter to the right.
    EXPECT_EQ(letterColour(c, 2), letterColour(start, 1));
    // Ten frames later, at frame 21, the next shift comes, so the colours turn once every ten
    // frames.
    for (int frame = 12; frame <= 20; ++frame)
        stepLogoColours(c);
    const auto before = c.C;
    stepLogoColours(c); // frame 21
    EXPECT_NE(c.C, before);
}

TEST(SquaresTest, TravelClockwiseAndTurnAtCorners)
{
    // The frame runs x 179..634 and y 164..398. Each step moves one pixel along an edge, while a
    // corner is cut by a diagonal step, for example (633,164) to (634,165).
    struct Case { SquarePos from, to; };
    for (const Case k : {
             Case{{300, 164}, {301, 164}}, Case{{634, 200}, {634, 201}},
             Case{{400, 398}, {399, 398}}, Case{{179, 300}, {179, 299}},
             Case{{633, 164}, {634, 165}}, Case{{634, 397}, {633, 398}},
             Case{{180, 398}, {179, 397}}, Case{{179, 165}, {180, 164}},
             Case{{179, 164}, {180, 164}},
         }) {
        const SquarePos p = stepSquare(k.from);
        EXPECT_EQ(p, k.to) << k.from.x << "," << k.from.y;
    }
}

TEST(SquaresTest, StayOnTheFrameAndComeBackAround)
{
    // The frame measures 2 * 455 + 2 * 234 = 1378 pixels around. Corner cuts make the actual loop
    // shorter, so a square returns to its start within this many steps.
    const int perimeter = 2 * (634 - 179) + 2 * (398 - 164);
    for (SquarePos start : startSquares()) {
        SquarePos p = start;
        bool returned = false;
        for (int i = 0; i < perimeter && !returned; ++i) {
            p = stepSquare(p);
            ASSERT_TRUE(p.x == 179 || p.x == 634 || p.y == 164 || p.y == 398);
            ASSERT_TRUE(p.x >= 179 && p.x <= 634 && p.y >= 164 && p.y <= 398);
            returned = p == start;
        }
        // No step lands on (179,164), since (179,165) jumps straight to (180,164). A square that
        // starts there therefore never comes back to it.
        EXPECT_TRUE(returned || start.x == 179 && start.y == 164) << start.x << "," << start.y;
    }
}
