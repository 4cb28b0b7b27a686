// The painted pieces of the main window, checked by their pixels: the number panels, the
// splash's letters and squares, and the title picture in both languages.
#include "app/GamePictures.h"
#include "app/Panels.h"
#include "app/Splash.h"
#include "common/Texts.h"
#include "app/MainWindow.h"
#include "common/MediaHelpers.h"
#include "platform/ImageBox.h"
#include "tests/support/WindowControls.h"

#include <gtest/gtest.h>

namespace {

// What a picture control shows when pictures are drawn over the background behind it.
QImage composed(const QImage& background, QPoint at, QSize size, const std::vector<std::pair<QPoint, QString>>& pictures)
{
    QImage expected(size, QImage::Format_RGB32);
    Canvas canvas(&expected);
    canvas.draw(-at.x(), -at.y(), background);
    for (const auto& [where, name] : pictures)
        canvas.draw(where.x(), where.y(), resourcePicture(name));
    return expected;
}

class PaintedPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Texts::languageIndex = 0;
        form = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        Texts::languageIndex = 0;
        form.reset();
    }
    std::unique_ptr<MainWindow> form;
};

} // namespace

TEST_F(PaintedPanelsTest, DigitsSitCentredOnX90InTheLanguagesHeading)
{
    struct Case { int language; int moves, score; std::vector<std::pair<int, int>> moveDigits, scoreDigits; };
    // (digit, left edge) at y = 70: one digit starts at 80, four digits at 50.
    for (const Case& k : {Case{0, 0, 1963, {{0, 80}}, {{1, 50}, {9, 70}, {6, 90}, {3, 110}}},
                          Case{1, 37, 0, {{3, 70}, {7, 90}}, {{0, 80}}}}) {
        Texts::languageIndex = std::uint8_t(k.language);
        // Two panels where the window has its own.
        ImageBox movesPanel(form.get()), scorePanel(form.get());
        sizeImageBox(&movesPanel, 10, 80, 180, 130);
        sizeImageBox(&scorePanel, 660, 80, 180, 130);
        DrawMovesPanel(movesPanel, form->background(), k.moves);
        DrawScorePanel(scorePanel, form->background(), k.score);
        const bool en = k.language == 0;
        std::vector<std::pair<QPoint, QString>> moves = {{{0, 0}, "Svitok2"}, {{40, 30}, en ? "MOVESE" : "MOVESR"}};
        std::vector<std::pair<QPoint, QString>> score = {{{0, 0}, "Svitok2"}, {{40, 30}, en ? "SCOREE" : "SCORER"}};
        for (auto [digit, x] : k.moveDigits)
            moves.push_back({{x, 70}, QStringLiteral("N%1").arg(digit)});
        for (auto [digit, x] : k.scoreDigits)
            score.push_back({{x, 70}, QStringLiteral("N%1").arg(digit)});
        EXPECT_EQ(movesPanel.picture(), composed(form->background(), {10, 80}, {180, 130}, moves)) << k.moves;
        EXPECT_EQ(scorePanel.picture(), composed(form->background(), {660, 80}, {180, 130}, score)) << k.score;
    }
}

TEST_F(PaintedPanelsTest, TitlePictureFollowsTheLanguage)
{
    for (int language : {1, 0}) {
        Texts::languageIndex = std::uint8_t(language);
        form->retranslate();
        EXPECT_EQ(control<ImageBox>(*form, "titlePicture")->picture(),
                  composed(form->background(), {225, 5}, {400, 70}, {{{0, 0}, language == 0 ? "CAPTIONE" : "CAPTIONR"}}))
            << language;
    }
}

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DrawSplash(box, QSize(850, 600), {"9 May, 2020", "credit", "V 1.5"}, animation);
        for (int j = 1; j <= 9; ++j)
            squares.push_back(resourcePicture(QStringLiteral("Square%1").arg(j)));
    }
    // The leftmost and rightmost columns and the rows where a colour shows in the caption's band.
    QRect extent(Color colour)
    {
        QRect found;
        const QImage& image = box.picture();
        for (int y = 200; y < 300; ++y)
            for (int x = 225; x < 625; ++x)
                if (fromQColor(image.pixelColor(x, y)) == colour)
                    found = found.united(QRect(x, y, 1, 1));
        return found;
    }
    ImageBox box;
    std::vector<QImage> squares;
    SplashAnimation animation;
};

TEST_F(SplashTest, StillPartCoversTheClientArea)
{
    EXPECT_EQ(box.geometry(), QRect(0, 0, 850, 600));
    const QImage& image = box.picture();
    EXPECT_EQ(fromQColor(image.pixelColor(5, 5)), clr::Black);
    EXPECT_EQ(fromQColor(image.pixelColor(165, 150)), clr::White);    // outer bevel, light rim
    EXPECT_EQ(fromQColor(image.pixelColor(685, 450)), clr::Black);    // outer bevel, dark rim
    EXPECT_EQ(fromQColor(image.pixelColor(225, 210)), clr::White);    // inner bevel, light rim
    EXPECT_EQ(fromQColor(image.pixelColor(625, 390)), clr::Black);    // inner bevel, dark rim
    EXPECT_EQ(fromQColor(image.pixelColor(200, 200)), clr::Silver);
    const QImage logo = resourcePicture(QStringLiteral("Logo"));
    EXPECT_EQ(image.pixelColor(255 + 32, 300 + 32), logo.pixelColor(32, 32));
    EXPECT_EQ(image.pixelColor(530 + 32, 300 + 32), logo.pixelColor(32, 32));
}

TEST_F(SplashTest, DateCreditAndVersionAreCentredInTheirColours)
{
    // Between the two logos, each line in its own colour from its own top, centred on x = 425.
    struct Case { int top; Color colour; const char* what; };
    for (const Case k : {Case{290, clr::Red, "release date"}, Case{320, clr::Blue, "credit line"},
                         Case{350, rgbColor(0, 100, 100), "version"}}) {
        QRect ink;
        const QImage& image = box.picture();
        for (int y = 280; y < 390; ++y)
            for (int x = 320; x < 530; ++x)
                if (fromQColor(image.pixelColor(x, y)) == k.colour)
                    ink = ink.united(QRect(x, y, 1, 1));
        ASSERT_FALSE(ink.isNull()) << k.what;
        EXPECT_GE(ink.top(), k.top) << k.what;
        EXPECT_LT(ink.bottom(), k.top + 30) << k.what;
        // The ink's middle: within the side bearings of the first and last letter of the centre.
        EXPECT_NEAR(ink.left() + ink.right(), 2 * 425, 12) << k.what;
    }
}

TEST_F(SplashTest, MoxalineLettersStandWhereTheirLayoutPutsThem)
{
    AnimateSplash(box, QStringLiteral("MOXALINE"), squares, animation);
    // Letter k is written from x = 267, 309, ... with the "I" (letter 6) narrowing what follows.
    const int starts[] = {267, 309, 351, 393, 435, 477, 507, 549};
    for (int k = 1; k <= 8; ++k) {
        const QRect ink = extent(letterColour(startLogoColours(), k));
        ASSERT_FALSE(ink.isNull()) << "letter " << k;
        EXPECT_GE(ink.left(), starts[k - 1]) << "letter " << k;
        EXPECT_LE(ink.left(), starts[k - 1] + 8) << "letter " << k;
        EXPECT_LT(ink.right(), k < 8 ? starts[k] : 625) << "letter " << k;
        EXPECT_GE(ink.top(), 220) << "letter " << k;
        EXPECT_GE(ink.height(), 30) << "letter " << k << ": 50-pixel capitals";
        EXPECT_LE(ink.bottom(), 220 + 50) << "letter " << k;
    }
}

TEST_F(SplashTest, SquaresStartOnTheFrameAndTravel)
{
    AnimateSplash(box, QStringLiteral("MOXALINE"), squares, animation);
    const auto start = startSquares();
    for (int j = 0; j < 9; ++j) {
        QImage expected(38, 38, QImage::Format_RGB32);
        expected.fill(QColor(192, 192, 192)); // the squares are painted on silver
        Canvas(&expected).draw(0, 0, squares[j]);
        const QImage shown = box.picture().copy(start[j].x, start[j].y, 38, 38);
        EXPECT_EQ(shown.pixelColor(19, 19), expected.pixelColor(19, 19)) << "square " << j + 1;
        EXPECT_EQ(shown.pixelColor(5, 5), expected.pixelColor(5, 5)) << "square " << j + 1;
    }
    EXPECT_EQ(animation.squares[0], (SquarePos{180, 164}));
    EXPECT_EQ(animation.squares[3], (SquarePos{634, 171}));
    EXPECT_EQ(animation.squares[5], (SquarePos{556, 398}));
    EXPECT_EQ(animation.squares[8], (SquarePos{179, 314}));
}
