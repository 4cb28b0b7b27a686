// The local windows: the notice window's widening, the options dialog, the winner's name
// dialog, the champions and rules page and the about window. Pages are checked by their pixels.
#include "StorageTestHelpers.h"

#include "app/ChampionFiles.h"
#include "app/WinnerNameDialog.h"
#include "app/OptionsDialog.h"
#include "app/ProgramConfig.h"
#include "app/Settings.h"
#include "common/Texts.h"
#include "app/MainWindow.h"
#include "app/ChampionsWindow.h"
#include "app/GamePictures.h"
#include "common/NoticeWindow.h"
#include "common/FittedLabel.h"
#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "common/AboutWindow.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/PngPicture.h"
#include "platform/Resources.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test gets its own background picture and GameState. The language index is shared state:
// several tests switch it to 1 (Russian), so it is set to 0 both before and after every test,
// keeping English texts expected unless a test switches on purpose.
class WindowTest : public ::testing::Test {
protected:
    // Loads the JPEG resource "BGB" before any dialog is built, since each dialog is handed a
    // pointer to its image.
    void SetUp() override
    {
        Media::LoadJpegResource(QStringLiteral("BGB"), backgroundPicture);
        Texts::languageIndex = 0;
    }
    // Resets the language after the test as well, so a test that ends in Russian leaves English
    // for the next one.
    void TearDown() override { Texts::languageIndex = 0; }

    // Points into backgroundPicture, so it stays valid only as long as the fixture, which outlives
    // every dialog a test builds.
    const QImage* background() const { return &backgroundPicture.image(); }

    JpegPicture backgroundPicture;
    GameState game;
};

// Each of red, green and blue must lie within tolerance of the colour. With tolerance 40 and pure
// blue (0, 0, 255), a pixel (30, 10, 220) matches but (50, 0, 255) does not. The slack absorbs
// antialiased and blended edges.
bool isColour(QRgb pixel, Color colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - redOf(colour)) <= tolerance && std::abs(qGreen(pixel) - greenOf(colour)) <= tolerance
        && std::abs(qBlue(pixel) - blueOf(colour)) <= tolerance;
}

// The columns of a band of rows that hold a pixel of the colour (text is antialiased: roughly).
std::vector<int> columnsOf(const QImage& image, Color colour, int top, int bottom, int left = 0, int right = -1)
{
    // A negative right means the last column. Both the row band and the column range are
    // inclusive.
    if (right < 0)
        right = image.width() - 1;
    std::vector<int> columns;
    // Columns are scanned left to right, so the result is ascending: front() is the leftmost
    // matching column and back() the rightmost.
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (isColour(image.pixel(x, y), colour)) {
                columns.push_back(x);
                // One matching pixel is enough, so a column is recorded once however many of its
                // rows match.
                break;
            }
    return columns;
}

} // namespace

using GameDialogs = WindowTest;

// Every dialog but the notice paints the game's background at its own (0, 0), and Escape closes
// every one of them wherever the focus is, but the winner's name dialog, which only Enter and
// "Ok" close.
TEST_F(GameDialogs, PaintTheBackgroundAndCloseOnEscape)
{
    OptionsDialog options(game, background());
    ChampionsWindow champions(game, background());
    // The champions window is put in Rules mode, so its rules page is what gets painted and
    // grabbed.
    champions.mode = ChampionsWindow::Mode::Rules;
    AboutWindow about(aboutSettingsOf(defaultProgramConfig()), background());
    WinnerNameDialog name(background());
    NoticeWindow notice({"Headline"});
    // focus is the child that holds the keyboard when Escape is sent, showing Escape works from
    // inside the dialog. background says whether the corner pixels must equal the game's
    // background.
    struct Case { const char* what; QDialog* window; QWidget* focus; bool background; bool escapeCloses; };
    const Case cases[] = {
        {"options", &options, options.languageList, true, true},
        {"champions", &champions, champions.okButton, true, true},
        {"about", &about, about.okButton, true, true},
        {"name", &name, name.nameEdit, true, false},
        {"notice", &notice, notice.okButton, false, true},
    };
    const QImage& picture = *background();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.window->show();
        const QImage shot = c.window->grab().toImage();
        // EXPECT_EQ on a bool checks both ways: the four painted dialogs must match the background
        // at (1, 1) and (2, 3), and the notice must differ there.
        for (const QPoint corner : {QPoint(1, 1), QPoint(2, 3)})
            EXPECT_EQ(shot.pixel(corner) == picture.pixel(corner), c.background) << corner.x() << "," << corner.y();
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_Escape);
        EXPECT_EQ(c.window->isVisible(), !c.escapeCloses);
    }
    // Escape left the name dialog open, so its Ok button must be what hides it.
    name.okButton->click();
    EXPECT_FALSE(name.isVisible());
}

using NoticeWindowTest = WindowTest;

// Fifty characters in all three texts keep the width at 400. Fifty-one in any single text gives
// 620. The button is always ten pixels narrower than the window, and the height stays 90.
TEST_F(NoticeWindowTest, AnyTextLongerThanFiftyCharactersWidensTheWindow)
{
    const QString fifty(50, u'x');
    const QString fiftyOne(51, u'x');
    struct Case { QString headline, second, link; int width; };
    // The last case's address is 25 characters plus 30 letters, 55 in all, so a long link alone
    // widens the window.
    const Case cases[] = {
        {fifty, fifty, fifty, 400},
        {fiftyOne, "", "", 620},
        {"short", fiftyOne, "", 620},
        {"", "", "https://moxaline.example/" + QString(30, u'a'), 620},
    };
    for (const Case& c : cases) {
        NoticeWindow form({c.headline, c.second, c.link});
        form.show();
        // The three lengths are streamed so a failure shows which case broke.
        EXPECT_EQ(form.width(), c.width) << c.headline.size() << " " << c.second.size() << " " << c.link.size();
        EXPECT_EQ(form.okButton->width(), c.width - 10);
        EXPECT_EQ(form.height(), 90);
    }
}

TEST_F(NoticeWindowTest, EmptyTextsShowOnlyThePictureAndTheButton)
{
    // All three texts are empty, so every text label must stay hidden.
    NoticeWindow form({});
    form.show();
    EXPECT_FALSE(form.headlineLabel->isVisible());
    EXPECT_FALSE(form.secondLineLabel->isVisible());
    EXPECT_FALSE(form.linkLabel->isVisible());
    EXPECT_TRUE(form.okButton->isVisible());
    const QImage sign = form.warningSign->picture();
    // The pixel at (24, 41) of the sign's picture lies on the triangle's red rim, within the
    // default tolerance of 40.
    EXPECT_TRUE(isColour(sign.pixel(24, 41), hexColor(0xC81010))) << "the red rim of the triangle";
    // A corner outside the triangle shows the window's palette colour, so the sign is not drawn on
    // an opaque square of another colour.
    EXPECT_EQ(QColor(sign.pixel(2, 2)), form.palette().color(QPalette::Window)) << "the window shows around it";
}

TEST_F(NoticeWindowTest, LinkIsBlueAndOnlyWebAddressesOpen)
{
    NoticeWindow form({"Headline", "", "https://moxaline.example/news"});
    form.show();
    ASSERT_TRUE(form.linkLabel->isVisible());
    // The link label sits at (59, 37). The blue scan below covers rows 37..52 and columns 59..200
    // from that corner.
    EXPECT_EQ(form.linkLabel->geometry().topLeft(), QPoint(59, 37));
    const QImage shot = form.grab().toImage();
    EXPECT_FALSE(columnsOf(shot, clr::Blue, 37, 52, 59, 200).empty());
    // A loopback http address with a port passes. A file URL, a bare path and the empty string are
    // all refused.
    EXPECT_TRUE(isWebAddress("http://127.0.0.1:8610/news"));
    EXPECT_FALSE(isWebAddress("file:///usr/bin/xterm"));
    EXPECT_FALSE(isWebAddress("/home/player/run.sh"));
    EXPECT_FALSE(isWebAddress(""));
}

using OptionsDialogTest = WindowTest;

TEST_F(OptionsDialogTest, ShowsTheBoardSizeAndAppliesAPickAtOnce)
{
    game.boardSize = 6;
    OptionsDialog form(game, background());
    form.show();
    EXPECT_EQ(form.boardSizeList->currentText(), "6x6");
    // activated is what a user's pick emits; setting the index in code would not emit it. The
    // game's board size changes while the dialog is still open.
    emit form.boardSizeList->activated(4);
    EXPECT_EQ(game.boardSize, 8);
}

TEST_F(OptionsDialogTest, PickingRussianSwitchesTheDialogAtOnce)
{
    OptionsDialog form(game, background());
    form.show();
    EXPECT_EQ(form.windowTitle(), "Options");
    EXPECT_EQ(form.boardSizeLabel->text(), "Field:");
    // copy() detaches the pixels, so the later comparison is against the English flag even if the
    // label's picture changes.
    const QImage englishFlag = form.languageFlag->picture().copy();
    // Index 1 is Russian. The global Texts::languageIndex changes, and the title, the labels and
    // the list's own item texts are expected to re-translate at once.
    emit form.languageList->activated(1);
    EXPECT_EQ(Texts::languageIndex, 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Настройки"));
    EXPECT_EQ(form.boardSizeLabel->text(), QStringLiteral("Поле:"));
    EXPECT_EQ(form.languageLabel->text(), QStringLiteral("Язык:"));
    EXPECT_EQ(form.languageList->itemText(0), QStringLiteral("Английский"));
    EXPECT_EQ(form.languageList->itemText(1), QStringLiteral("Русский"));
    EXPECT_EQ(form.languageList->currentIndex(), 1);
    EXPECT_NE(form.languageFlag->picture(), englishFlag) << "the flag follows";
}

using NameDialog = WindowTest;

TEST_F(NameDialog, ProposesTheLastNameTakesTwelveCharactersAndClosesOnEnter)
{
    WinnerNameDialog form(background());
    // ask proposes the given name before the dialog is shown.
    form.ask("Incognito");
    form.show();
    EXPECT_EQ(form.windowTitle(), "Congratulations!");
    EXPECT_EQ(form.nameEdit->text(), "Incognito");
    // close() is what the frame's close button sends, and the dialog refuses it.
    form.close();
    EXPECT_TRUE(form.isVisible()) << "the frame cannot close it";
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.nameEdit->clear();
    // Fifteen letters are typed and only the first twelve are kept.
    QTest::keyClicks(form.nameEdit, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(form.nameEdit->text(), "ABCDEFGHIJKL");
    QTest::keyClick(form.nameEdit, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.nameEntered());
    EXPECT_EQ(form.winnerName(), "ABCDEFGHIJKL");
}

using ChampionsWindowTest = WindowTest;

TEST_F(ChampionsWindowTest, RowsOfTheCurrentSizeEndAtTheirColumns)
{
    game.boardSize = 5;
    ChampionsWindow form(game, background());
    // The window reads its tables from the working directory; the path keeps a trailing slash.
    form.championFolder = QDir::currentPath() + u'/';
    form.show();
    EXPECT_EQ(form.windowTitle(), "Champions");
    const QImage page = form.page->picture();
    ASSERT_EQ(page.size(), QSize(740, 540));
    EXPECT_FALSE(columnsOf(page, clr::Maroon, 80, 120).empty()) << "the heading";
    for (int k = 1; k <= 10; ++k) {
        // Row k spans 25 pixel rows: for k = 1 that is 150..174, and for k = 10 it is 420..444.
        const int top = 120 + 30 * k, bottom = top + 24;
        const auto scores = columnsOf(page, clr::Blue, top, bottom, 400, 560);
        ASSERT_FALSE(scores.empty()) << k;
        // back() is the rightmost blue column, so scores are right-aligned at 540. Eight pixels of
        // slack allow for the last glyph's shape and antialiasing.
        EXPECT_LE(scores.back(), 540) << "the score ends at 540, row " << k;
        EXPECT_GE(scores.back(), 532) << k;
        const auto sizes = columnsOf(page, clr::Blue, top, bottom, 560, 700);
        ASSERT_FALSE(sizes.empty()) << k;
        // The size column "(5x5)" must end within 605..615 in every row.
        EXPECT_LE(sizes.back(), 615) << "\"(5x5)\" ends at 615, row " << k;
        EXPECT_GE(sizes.back(), 605) << k;
        const auto places = columnsOf(page, clr::Blue, top, bottom, 100, 175);
        ASSERT_FALSE(places.empty()) << k;
        // The place numbers must start no further left than column 120.
        EXPECT_GE(places.front(), 120) << k;
    }
}

TEST_F(ChampionsWindowTest, RulesFollowTheLanguage)
{
    Texts::languageIndex = 1;
    ChampionsWindow form(game, background());
    form.mode = ChampionsWindow::Mode::Rules;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Правила"));
    const QImage page = form.page->picture();
    const auto title = columnsOf(page, clr::Maroon, 80, 100);
    ASSERT_FALSE(title.empty());
    // Takes the midpoint of the title's leftmost and rightmost maroon columns: with columns 300
    // and 440 that is 370, half the 740-pixel page.
    EXPECT_NEAR((title.front() + title.back()) / 2.0, 370, 6) << "centred across the page";
    EXPECT_FALSE(columnsOf(page, clr::White, 120, 135).empty()) << "the body in white";
}

namespace {

// WCAG's relative luminance of a pixel.
double luminance(QRgb pixel)
{
    // Linearises an sRGB channel: for example 255 gives 1.0 and 0 gives 0, with the 0.04045
    // threshold separating the straight segment from the power curve.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

} // namespace

// The rules' white body text reads on the page: against the lightest paper under each line
// (the page as painted before the text) the contrast is at least 4.5:1, in both languages.
TEST_F(ChampionsWindowTest, TheRulesWhiteTextReadsOnItsPaper)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Texts::languageIndex = language;
        ChampionsWindow form(game, background());
        form.mode = ChampionsWindow::Mode::Rules;
        form.show();
        // Converted to RGB32 so its pixels compare directly with the paper, which is converted the
        // same way.
        const QImage page = form.page->picture().convertToFormat(QImage::Format_RGB32);
        form.close();
        // Rebuilds the page as painted before the text: the background's top-left corner at the
        // page's size, with the RulesPage picture drawn over it.
        QImage paper = background()->copy(0, 0, page.width(), page.height()).convertToFormat(QImage::Format_RGB32);
        const QImage rulesPage = resourcePicture(QStringLiteral("RulesPage"));
        ASSERT_FALSE(rulesPage.isNull());
        QPainter(&paper).drawImage(0, 0, rulesPage);
        int whiteLines = 0;
        // Bands of 20 rows start at 110 and run up to 430, which makes 17 bands.
        for (int top = 110; top < 440; top += 20) {
            // A line's box: the columns and rows where the text changed the page.
            QRect box;
            for (int y = top; y < top + 20; ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (page.pixel(x, y) != paper.pixel(x, y) && luminance(page.pixel(x, y)) > 0.8)
                        box |= QRect(x, y, 1, 1);
            if (box.isEmpty())
                continue;
            ++whiteLines;
            double lightest = 0;
            // Takes the worst case: the lightest paper anywhere under the line's box.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    lightest = std::max(lightest, luminance(paper.pixel(x, y)));
            // White has luminance 1, so the contrast ratio is 1.05 / (lightest + 0.05). Reaching
            // 4.5 requires lightest to be about 0.183 or less.
            EXPECT_GE(1.05 / (lightest + 0.05), 4.5) << "the line at y " << top;
        }
        // At least 12 of the 17 bands must hold white text, so an empty or dark page cannot pass.
        EXPECT_GE(whiteLines, 12);
    }
}

using AboutWindowTest = WindowTest;

// The town line hangs over the portrait's top rows: the portrait (the still picture and every
// frame of its animation) leaves those rows clear, so the town reads whole in both languages.
TEST_F(AboutWindowTest, ThePortraitLeavesTheTownLineClear)
{
    AboutWindow form(aboutSettingsOf(defaultProgramConfig()), background());
    // Counts the portrait rows covered by the town label: with a label bottom of 114 and a
    // portrait top of 100, rows 0..14 (15 rows) must stay clear.
    const int clearRows = form.townLabel->geometry().bottom() - form.portraitPicture->y() + 1;
    ASSERT_GT(clearRows, 0);
    PngPicture still;
    ASSERT_TRUE(still.loadFromResource(QStringLiteral("Author")));
    // The still picture comes first. The animation's frames follow, read until read() returns a
    // null image.
    std::vector<QImage> pictures{still.toImage()};
    QByteArray gif = loadResource(QStringLiteral("Author"), ResourceType::Gif);
    QBuffer gifBytes(&gif);
    QImageReader animation(&gifBytes, "gif");
    for (QImage frame = animation.read(); !frame.isNull(); frame = animation.read())
        pictures.push_back(frame);
    // More than two pictures means the still plus at least two frames, so the animation really
    // decoded.
    ASSERT_GT(pictures.size(), 2u);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (int y = 0; y < clearRows; ++y)
            for (int x = 0; x < pictures[i].width(); ++x)
                ASSERT_EQ(qAlpha(pictures[i].pixel(x, y)), 0) << "picture " << i << " at " << x << "," << y;
}

TEST_F(AboutWindowTest, MailLinkIsJoinedAsItStands)
{
    // The address is put in as given, and the subject's spaces and quotes stay unencoded, as the
    // expected string shows.
    EXPECT_EQ(aboutMailLink("zor@mox.example"),
              "mailto:zor@mox.example?subject=The Game \"Moxaline\" V 1.5&body=%0d");
}

TEST_F(AboutWindowTest, ShowsTheTextsOfTheLanguageAndOneOfTheTwoSites)
{
    const AboutSettings settings = aboutSettingsOf(defaultProgramConfig());
    AboutWindow form(settings, background());
    form.show();
    EXPECT_EQ(form.windowTitle(), "About");
    EXPECT_EQ(form.versionLabel->text(), "V 1.5");
    EXPECT_EQ(form.creditHeadingLabel->text(), settings.authorCreditHeading[0]);
    // Either site address may be shown; the test accepts both.
    EXPECT_TRUE(form.siteLink->text() == settings.siteAddresses[0] || form.siteLink->text() == settings.siteAddresses[1]);
    EXPECT_EQ(form.mailLink->text(), settings.contactMail);
    form.close();
    // The language changes while the window is closed, so the same window must re-read its texts
    // when shown again.
    Texts::languageIndex = 1;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form.dateLabel->text(), QStringLiteral("9 Мая, 2020"));
    EXPECT_EQ(form.townLabel->text(), settings.authorTown[1]);
    EXPECT_EQ(form.thanksLabel->text(), QStringLiteral("В  программе  было  использовано много графических и звуковых фрагментов. "
                                                   "Большое спасибо их авторам."));
    EXPECT_EQ(form.versionLabel->text(), "V 1.5");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

namespace {

QFont comicFont(int height, bool bold)
{
    Font font;
    font.name = QStringLiteral("Comic Sans MS");
    font.height = height;
    font.bold = bold;
    return makeQFont(font);
}

QString withoutBlanks(QString text)
{
    // Blanks are ignored in comparisons because wrapping may drop or move the spaces at line
    // breaks.
    return text.remove(u' ');
}

// The fitted text keeps every character, stays inside the box and condenses only when it must.
void expectInside(const QString& text, const QFont& font, const QSize& box, bool wordWrap)
{
    // fitText may return a condensed font, and it gives the lines, the line pitch and the baseline
    // within a pitch.
    const FittedText fitted = fitText(text, font, box, wordWrap);
    const QFontMetrics metrics(fitted.font);
    ASSERT_FALSE(fitted.lines.isEmpty());
    EXPECT_EQ(withoutBlanks(fitted.lines.join(QString())), withoutBlanks(text)) << "nothing elided";
    // For example, three lines at pitch 15 fill a 45-pixel box exactly.
    EXPECT_LE(fitted.lines.size() * fitted.pitch, box.height());
    // Ink taller than the pitch (close-set wrapped lines) overhangs it by half the excess each way.
    QRect allInk;
    for (const QString& line : fitted.lines)
        allInk |= metrics.tightBoundingRect(line);
    // If the ink is 19 pixels tall and the pitch is 15, then (19 - 15 + 1) / 2 = 2 pixels are
    // allowed above and below.
    const int overhang = std::max(0, (allInk.height() - fitted.pitch + 1) / 2);
    bool fitsUncondensed = true;
    for (const QString& line : fitted.lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
        const QRect ink = metrics.tightBoundingRect(line);
        // baseline plus the ink's top is where the ink begins within the line's cell, counted from
        // the cell's top.
        EXPECT_GE(fitted.baseline + ink.top(), -overhang) << line.toStdString();
        EXPECT_LT(fitted.baseline + ink.bottom(), fitted.pitch + overhang) << line.toStdString();
        // Records whether the unchanged font would already fit every line in width.
        fitsUncondensed = fitsUncondensed && QFontMetrics(font).horizontalAdvance(line) <= box.width();
    }
    // A single line must keep the font's stretch exactly when it fits uncondensed, and be
    // condensed only otherwise. Wrapped text is skipped because it can re-wrap instead.
    if (!wordWrap)
        EXPECT_EQ(fitted.font.stretch() == font.stretch(), fitsUncondensed) << text.toStdString();
}

} // namespace

TEST(FittedText, WholeTextStandsInsideTheBoxCondensedOnlyWhenTooWide)
{
    struct Case { const char* text; int height; bool bold; QSize box; bool wordWrap; };
    const Case cases[] = {
        {"E-Mail:", 16, true, {111, 15}, false},
        {"Электронная почта:", 16, true, {111, 15}, false},
        {"zor@mox.example", 16, false, {111, 15}, false},
        {"Idea and programming:", 16, true, {255, 15}, false},
        {"Идея и программирование:", 16, true, {255, 15}, false},
        {"9 May, 2020", 20, true, {170, 20}, false},
        {"Новосибирск", 20, true, {170, 20}, false},
        {"The program has been used by many graphics and sound fragments. Many thanks to their authors.", 16, false,
         {236, 45}, true},
        {"В  программе  было  использовано много графических и звуковых фрагментов. Большое спасибо их авторам.",
         16, false, {236, 45}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        expectInside(QString::fromUtf8(c.text), comicFont(c.height, c.bold), c.box, c.wordWrap);
    }
    // cases[7] is the English thanks text at 16 pixels in the 236x45 box.
    const FittedText thanks = fitText(QString::fromUtf8(cases[7].text), comicFont(16, false), {236, 45}, true);
    EXPECT_EQ(thanks.pitch, 15) << "three lines in the 45-pixel box";
    EXPECT_EQ(thanks.lines.size(), 3);
}

TEST_F(AboutWindowTest, EveryLabelShowsItsWholeTextInBothLanguages)
{
    AboutWindow form(aboutSettingsOf(defaultProgramConfig()), background());
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(language);
        // Switching language on the same window, which is shown again for each language, exercises
        // re-layout rather than a fresh build.
        Texts::languageIndex = std::uint8_t(language);
        form.show();
        for (QLabel* label : std::initializer_list<QLabel*>{form.versionLabel, form.dateLabel, form.townLabel, form.creditHeadingLabel, form.creditLabel, form.coAuthorHeadingLabel,
                              form.coAuthorLabel, form.thanksHeadingLabel, form.thanksLabel, form.siteHeadingLabel, form.siteLink, form.mailHeadingLabel,
                              form.mailLink}) {
            SCOPED_TRACE(label->text().toStdString());
            // Every one of the 13 labels must be a FittedLabel, otherwise expectInside would check
            // a fit the label never draws.
            ASSERT_TRUE(qobject_cast<FittedLabel*>(label)) << "draws its text fitted to its box";
            expectInside(label->text(), label->font(), label->size(), label->wordWrap());
        }
        // The town's lower edge runs over the portrait's top and stays in front of it.
        const QImage shot = form.grab().toImage();
        // Red in rows 108..114 across columns 4..173 shows the town text painted in front of the
        // portrait rather than hidden behind it.
        EXPECT_FALSE(columnsOf(shot, clr::Red, 108, 114, 4, 173).empty()) << "the town over the portrait";
        // Closing the window lets the next show lay it out again in the other language.
        form.close();
    }
}
