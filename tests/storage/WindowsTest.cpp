// The local windows: the notice window's widening, the options dialog, the winner's name
// dialog, the champions and rules page and the about window. Pages are checked by their pixels.
#include "StorageTestHelpers.h"

#include "app/ChampionFiles.h"
#include "app/FName.h"
#include "app/FOpt.h"
#include "app/ProgramConfig.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "common/FLink.h"
#include "common/FittedLabel.h"
#include "common/UGames.h"
#include "common/ZorSuperButton.h"
#include "common/Zor_FAbout.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Unit1::Background.Empty())
            UGames::LoadJpegResource(QStringLiteral("BGB"), Unit1::Background);
        Texts::LanguageIndex = 0;
        Unit1::BoardSize = 4;
    }
    void TearDown() override { Texts::LanguageIndex = 0; }
};

bool IsColour(QRgb pixel, TColor colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - RedOf(colour)) <= tolerance && std::abs(qGreen(pixel) - GreenOf(colour)) <= tolerance
        && std::abs(qBlue(pixel) - BlueOf(colour)) <= tolerance;
}

// The columns of a band of rows that hold a pixel of the colour (text is antialiased: roughly).
std::vector<int> ColumnsOf(const QImage& image, TColor colour, int top, int bottom, int left = 0, int right = -1)
{
    if (right < 0)
        right = image.width() - 1;
    std::vector<int> columns;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (IsColour(image.pixel(x, y), colour)) {
                columns.push_back(x);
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
    Unit1::ChampionsWindowMode = "helps";
    TFormOpt options;
    TFormCh champions;
    TFormAbout about(AboutSettingsOf(DefaultProgramConfig()), &Unit1::Background.Image());
    TFormName name;
    FLink::Headline = "Headline";
    TFormLink notice;
    struct Case { const char* what; QDialog* window; QWidget* focus; bool background; bool escapeCloses; };
    const Case cases[] = {
        {"options", &options, options.ComboBox2, true, true},
        {"champions", &champions, champions.Button1, true, true},
        {"about", &about, about.Button1, true, true},
        {"name", &name, name.Edit1, true, false},
        {"notice", &notice, notice.Button1, false, true},
    };
    const QImage& background = Unit1::Background.Image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.window->show();
        const QImage shot = c.window->grab().toImage();
        for (const QPoint corner : {QPoint(1, 1), QPoint(2, 3)})
            EXPECT_EQ(shot.pixel(corner) == background.pixel(corner), c.background) << corner.x() << "," << corner.y();
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_Escape);
        EXPECT_EQ(c.window->isVisible(), !c.escapeCloses);
    }
    name.Button1->click();
    EXPECT_FALSE(name.isVisible());
}

using NoticeWindow = WindowTest;

TEST_F(NoticeWindow, AnyTextLongerThanFiftyCharactersWidensTheWindow)
{
    const QString fifty(50, u'x');
    const QString fiftyOne(51, u'x');
    struct Case { QString headline, second, link; int width; };
    const Case cases[] = {
        {fifty, fifty, fifty, 400},
        {fiftyOne, "", "", 620},
        {"short", fiftyOne, "", 620},
        {"", "", "https://moxaline.example/" + QString(30, u'a'), 620},
    };
    for (const Case& c : cases) {
        FLink::Headline = c.headline;
        FLink::Second = c.second;
        FLink::Link = c.link;
        TFormLink form;
        form.show();
        EXPECT_EQ(form.width(), c.width) << c.headline.size() << " " << c.second.size() << " " << c.link.size();
        EXPECT_EQ(form.Button1->width(), c.width - 10);
        EXPECT_EQ(form.height(), 90);
    }
}

TEST_F(NoticeWindow, EmptyTextsShowOnlyThePictureAndTheButton)
{
    FLink::Headline.clear();
    FLink::Second.clear();
    FLink::Link.clear();
    TFormLink form;
    form.show();
    EXPECT_FALSE(form.Label1->isVisible());
    EXPECT_FALSE(form.Label2->isVisible());
    EXPECT_FALSE(form.Label3->isVisible());
    EXPECT_TRUE(form.Button1->isVisible());
    const QImage sign = form.Image1->Picture();
    EXPECT_TRUE(IsColour(sign.pixel(24, 41), HexColor(0xC81010))) << "the red rim of the triangle";
    EXPECT_EQ(QColor(sign.pixel(2, 2)), form.palette().color(QPalette::Window)) << "the window shows around it";
}

TEST_F(NoticeWindow, LinkIsBlueAndOnlyWebAddressesOpen)
{
    FLink::Headline = "Headline";
    FLink::Second.clear();
    FLink::Link = "https://moxaline.example/news";
    TFormLink form;
    form.show();
    ASSERT_TRUE(form.Label3->isVisible());
    EXPECT_EQ(form.Label3->geometry().topLeft(), QPoint(59, 37));
    const QImage shot = form.grab().toImage();
    EXPECT_FALSE(ColumnsOf(shot, clr::Blue, 37, 52, 59, 200).empty());
    EXPECT_TRUE(IsWebAddress("http://127.0.0.1:8610/news"));
    EXPECT_FALSE(IsWebAddress("file:///usr/bin/xterm"));
    EXPECT_FALSE(IsWebAddress("/home/player/run.sh"));
    EXPECT_FALSE(IsWebAddress(""));
}

using OptionsDialog = WindowTest;

TEST_F(OptionsDialog, ShowsTheBoardSizeAndAppliesAPickAtOnce)
{
    Unit1::BoardSize = 6;
    TFormOpt form;
    form.show();
    EXPECT_EQ(form.ComboBox1->currentText(), "6x6");
    emit form.ComboBox1->activated(4);
    EXPECT_EQ(Unit1::BoardSize, 8);
}

TEST_F(OptionsDialog, PickingRussianSwitchesTheDialogAtOnce)
{
    TFormOpt form;
    FormOpt = &form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Options");
    EXPECT_EQ(form.Label1->text(), "Field:");
    const QImage englishFlag = form.Image1->Picture().copy();
    emit form.ComboBox2->activated(1);
    EXPECT_EQ(Texts::LanguageIndex, 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Настройки"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Поле:"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Язык:"));
    EXPECT_EQ(form.ComboBox2->itemText(0), QStringLiteral("Английский"));
    EXPECT_EQ(form.ComboBox2->itemText(1), QStringLiteral("Русский"));
    EXPECT_EQ(form.ComboBox2->currentIndex(), 1);
    EXPECT_NE(form.Image1->Picture(), englishFlag) << "the flag follows";
    FormOpt = nullptr;
}

using NameDialog = WindowTest;

TEST_F(NameDialog, ProposesTheLastNameTakesTwelveCharactersAndClosesOnEnter)
{
    Settings::PlayerName = "Incognito";
    Champions::NameEntered = false;
    TFormName form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Congratulations!");
    EXPECT_EQ(form.Edit1->text(), "Incognito");
    form.close();
    EXPECT_TRUE(form.isVisible()) << "the frame cannot close it";
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.Edit1->clear();
    QTest::keyClicks(form.Edit1, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(form.Edit1->text(), "ABCDEFGHIJKL");
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Champions::NameEntered);
    EXPECT_EQ(Champions::WinnerName, "ABCDEFGHIJKL");
    EXPECT_EQ(Settings::PlayerName, "ABCDEFGHIJKL");
    Settings::PlayerName = "Incognito";
}

using ChampionsWindow = WindowTest;

TEST_F(ChampionsWindow, RowsOfTheCurrentSizeEndAtTheirColumns)
{
    Unit1::BoardSize = 5;
    Unit1::ChampionsWindowMode = "champ";
    TFormCh form;
    form.ChampionFolder = QDir::currentPath() + u'/';
    form.show();
    EXPECT_EQ(form.windowTitle(), "Champions");
    const QImage page = form.Image2->Picture();
    ASSERT_EQ(page.size(), QSize(740, 540));
    EXPECT_FALSE(ColumnsOf(page, clr::Maroon, 80, 120).empty()) << "the heading";
    for (int k = 1; k <= 10; ++k) {
        const int top = 120 + 30 * k, bottom = top + 24;
        const auto scores = ColumnsOf(page, clr::Blue, top, bottom, 400, 560);
        ASSERT_FALSE(scores.empty()) << k;
        EXPECT_LE(scores.back(), 540) << "the score ends at 540, row " << k;
        EXPECT_GE(scores.back(), 532) << k;
        const auto sizes = ColumnsOf(page, clr::Blue, top, bottom, 560, 700);
        ASSERT_FALSE(sizes.empty()) << k;
        EXPECT_LE(sizes.back(), 615) << "\"(5x5)\" ends at 615, row " << k;
        EXPECT_GE(sizes.back(), 605) << k;
        const auto places = ColumnsOf(page, clr::Blue, top, bottom, 100, 175);
        ASSERT_FALSE(places.empty()) << k;
        EXPECT_GE(places.front(), 120) << k;
    }
}

TEST_F(ChampionsWindow, RulesFollowTheLanguage)
{
    Unit1::ChampionsWindowMode = "helps";
    Texts::LanguageIndex = 1;
    TFormCh form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Правила"));
    const QImage page = form.Image2->Picture();
    const auto title = ColumnsOf(page, clr::Maroon, 80, 100);
    ASSERT_FALSE(title.empty());
    EXPECT_NEAR((title.front() + title.back()) / 2.0, 370, 6) << "centred across the page";
    EXPECT_FALSE(ColumnsOf(page, clr::White, 120, 135).empty()) << "the body in white";
}

using AboutWindow = WindowTest;

TEST_F(AboutWindow, MailLinkIsJoinedAsItStands)
{
    EXPECT_EQ(AboutMailLink("zor@mox.example"),
              "mailto:zor@mox.example?subject=The Game \"Moxaline\" V 1.5&body=%0d");
}

TEST_F(AboutWindow, ShowsTheTextsOfTheLanguageAndOneOfTheTwoSites)
{
    const TAboutSettings settings = AboutSettingsOf(DefaultProgramConfig());
    TFormAbout form(settings, &Unit1::Background.Image());
    form.show();
    EXPECT_EQ(form.windowTitle(), "About");
    EXPECT_EQ(form.Label2->text(), "V 1.5");
    EXPECT_EQ(form.Label4->text(), settings.AuthorCreditHeading[0]);
    EXPECT_TRUE(form.LabelSite->text() == settings.SiteAddresses[0] || form.LabelSite->text() == settings.SiteAddresses[1]);
    EXPECT_EQ(form.LabelMail->text(), settings.ContactMail);
    form.close();
    Texts::LanguageIndex = 1;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("9 Мая, 2020"));
    EXPECT_EQ(form.Label15->text(), settings.AuthorTown[1]);
    EXPECT_EQ(form.Label11->text(), QStringLiteral("В  программе  было  использовано много графических и звуковых фрагментов. "
                                                   "Большое спасибо их авторам."));
    EXPECT_EQ(form.Label2->text(), "V 1.5");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

namespace {

QFont ComicFont(int height, bool bold)
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = height;
    font.Bold = bold;
    return MakeQFont(font);
}

QString WithoutBlanks(QString text)
{
    return text.remove(u' ');
}

// The fitted text keeps every character, stays inside the box and condenses only when it must.
void ExpectInside(const QString& text, const QFont& font, const QSize& box, bool wordWrap)
{
    const TFittedText fitted = FitText(text, font, box, wordWrap);
    const QFontMetrics metrics(fitted.Font);
    ASSERT_FALSE(fitted.Lines.isEmpty());
    EXPECT_EQ(WithoutBlanks(fitted.Lines.join(QString())), WithoutBlanks(text)) << "nothing elided";
    EXPECT_LE(fitted.Lines.size() * fitted.Pitch, box.height());
    // Ink taller than the pitch (close-set wrapped lines) overhangs it by half the excess each way.
    QRect allInk;
    for (const QString& line : fitted.Lines)
        allInk |= metrics.tightBoundingRect(line);
    const int overhang = std::max(0, (allInk.height() - fitted.Pitch + 1) / 2);
    bool fitsUncondensed = true;
    for (const QString& line : fitted.Lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
        const QRect ink = metrics.tightBoundingRect(line);
        EXPECT_GE(fitted.Baseline + ink.top(), -overhang) << line.toStdString();
        EXPECT_LT(fitted.Baseline + ink.bottom(), fitted.Pitch + overhang) << line.toStdString();
        fitsUncondensed = fitsUncondensed && QFontMetrics(font).horizontalAdvance(line) <= box.width();
    }
    if (!wordWrap)
        EXPECT_EQ(fitted.Font.stretch() == font.stretch(), fitsUncondensed) << text.toStdString();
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
        ExpectInside(QString::fromUtf8(c.text), ComicFont(c.height, c.bold), c.box, c.wordWrap);
    }
    const TFittedText thanks = FitText(QString::fromUtf8(cases[7].text), ComicFont(16, false), {236, 45}, true);
    EXPECT_EQ(thanks.Pitch, 15) << "three lines in the 45-pixel box";
    EXPECT_EQ(thanks.Lines.size(), 3);
}

TEST_F(AboutWindow, EveryLabelShowsItsWholeTextInBothLanguages)
{
    TFormAbout form(AboutSettingsOf(DefaultProgramConfig()), &Unit1::Background.Image());
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(language);
        Texts::LanguageIndex = std::uint8_t(language);
        form.show();
        for (QLabel* label : std::initializer_list<QLabel*>{form.Label2, form.Label3, form.Label15, form.Label4, form.Label5, form.LabelBog1,
                              form.LabelBog2, form.Label10, form.Label11, form.Label1, form.LabelSite, form.Label6,
                              form.LabelMail}) {
            SCOPED_TRACE(label->text().toStdString());
            ASSERT_TRUE(qobject_cast<TFittedLabel*>(label)) << "draws its text fitted to its box";
            ExpectInside(label->text(), label->font(), label->size(), label->wordWrap());
        }
        // The town's lower edge runs over the portrait's top and stays in front of it.
        const QImage shot = form.grab().toImage();
        EXPECT_FALSE(ColumnsOf(shot, clr::Red, 108, 114, 4, 173).empty()) << "the town over the portrait";
        form.close();
    }
}
