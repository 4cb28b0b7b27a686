// The online windows drawn off screen: the Darad Aru Vad tables (rows, the platform switch,
// 8 x 8, "No Connect"), the result window (lamps, typing, sending once), the statistics window
// (totals, the like flow) and the grid's colours; against a raw listener or the real service.
#include "RecordingListener.h"
#include "bench/SilentListener.h"
#include "ServiceProcess.h"

#include "common/PillButton.h"
#include "countries/CountryComboBox.h"
#include "countries/FlagImageLists.h"
#include "wire/Cp1251.h"
#include "common/Texts.h"
#include "online/ResultWindow.h"
#include "online/StatisticsCalls.h"
#include "online/StatisticsWindow.h"
#include "online/TournamentCalls.h"
#include "online/TournamentTablesWindow.h"
#include "platform/Http.h"
#include "platform/ImageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace MoxOnline;

namespace {

// Every ServiceLine in these tests sends under this tag, and the fixtures give the same tag to
// their RequestFrame, so calls made straight to the service and calls made through a window carry
// the same client tag.
const QString ClientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");

// Built on first use by the function-local static and then shared by every window these tests
// open, so the flag lists are constructed only once per test program.
const FlagImageLists& flags()
{
    static const FlagImageLists lists;
    return lists;
}

// An 850 x 600 backdrop of one flat navy colour for the windows to draw over. Because every pixel
// is the same, any pixel a window paints in another colour shows up when pictures or pixel counts
// are compared.
QImage background()
{
    QImage image(850, 600, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 90));
    return image;
}

// Closes the notice that the next call shows, once it is up.
void closeNextNotice()
{
    // The 50 ms delay lets the call that follows open its modal notice first. If no modal widget
    // is active when the timer fires, nothing is closed.
    QTimer::singleShot(50, [] {
        if (QWidget* notice = QApplication::activeModalWidget())
            notice->close();
    });
}

QString address(const std::string& url)
{
    return QString::fromStdString(url);
}

// The workers a window's calls run on, and the way to them.
struct Workers {
    // work is declared before line because line is built from it, and members are initialised in
    // declaration order.
    BackgroundWork work;
    ServiceLine line{work, ClientTag};
    // Waits until every call has answered and its answer has been applied.
    void settle() { EXPECT_TRUE(work.waitForIdle(20000)); }
};

// The table picture of a window opened on size and platform, with the listener's answer.
struct OpenedTables {
    // backdrop and workers are declared before window, so both exist when the window's constructor
    // takes workers.line and &backdrop. onShow sends the first table request, and settle waits
    // until its answer has been applied, so picture() shows the listener's answer.
    OpenedTables(RecordingListener& listener, int boardSize, TablePlatform platform)
        : window(workers.line, address(listener.url()), boardSize, platform, flags(), &backdrop)
    {
        window.onShow();
        workers.settle();
    }
    // Goes through the same mouse-down handler a real click reaches, then settles so that any
    // request the click sends has been answered before the test looks.
    void click(QPoint at)
    {
        window.onTablePictureMouseDown(Qt::LeftButton, at.x(), at.y());
        workers.settle();
    }
    QImage backdrop = background();
    Workers workers;
    TournamentTablesWindow window;
    // Both pictures are converted to RGB32 before they are compared, so a difference in stored
    // pixel format or alpha never counts as a difference in what is drawn.
    QImage picture() const { return window.tablePicture->picture().convertToFormat(QImage::Format_RGB32); }
};

// Compares the band 500 pixels wide starting at x 120 over rows top to top + height - 1. It is
// true when any pixel in that band differs.
bool bandsDiffer(const QImage& a, const QImage& b, int top, int height)
{
    return a.copy(120, top, 500, height) != b.copy(120, top, 500, height);
}

// A table answer with three rows, each opened by "$" and closed by "#*". The tests below use "*"
// alone as the answer with no rows.
const char* ThreeRows = "$1 72 1150 Anna 1-001 Omsk W 1.5 4 #*$2 72 1000 Petya 2-010 Tomsk M 1.5 6 #*"
                        "$3 72 900 Bob 1-048 Leeds M 1.5 4 #*";

} // namespace

TEST(TournamentTables, ThreeRowsAreDrawnAt145And170And195)
{
    RecordingListener listener(ThreeRows);
    OpenedTables three(listener, 4, TablePlatform::Windows);
    // answerWith changes only what later requests get. three has already settled, so its picture
    // keeps the three rows.
    listener.answerWith("*");
    OpenedTables none(listener, 4, TablePlatform::Windows);
    for (int k = 1; k <= 10; ++k) {
        // Row k is drawn at y = 25k + 120: 145, 170 and 195 for the three rows. From k = 4 (y 220)
        // to k = 10 (y 370) the two pictures must match, because only three rows came.
        const int y = 25 * k + 120;
        EXPECT_EQ(bandsDiffer(three.picture(), none.picture(), y, 22), k <= 3) << "row " << k << " at y " << y;
    }
    // The rows leave the band above the first one alone.
    EXPECT_FALSE(bandsDiffer(three.picture(), none.picture(), 120, 24));
}

TEST(TournamentTables, TheAndroidIconSwitchesTheTableAndNotFor8x8)
{
    RecordingListener listener("*");
    OpenedTables four(listener, 4, TablePlatform::Windows);
    // The offset of 10 pixels puts the point inside each icon rather than on its corner.
    const QPoint android = TournamentTablesWindow::AndroidIconAt + QPoint(10, 10);
    const QPoint windows = TournamentTablesWindow::WindowsIconAt + QPoint(10, 10);

    four.window.onTablePictureMouseMove(android.x(), android.y());
    EXPECT_EQ(four.window.tablePicture->cursor().shape(), Qt::PointingHandCursor);
    four.window.onTablePictureMouseMove(windows.x(), windows.y());
    // The icon of the table already shown gets the arrow cursor, not the hand.
    EXPECT_EQ(four.window.tablePicture->cursor().shape(), Qt::ArrowCursor); // the table shown
    const std::size_t before = listener.requests().size();
    // A click on the icon of the table already shown sends no request.
    four.click(windows);
    EXPECT_EQ(listener.requests().size(), before);
    four.click(android);
    EXPECT_EQ(four.window.platform(), TablePlatform::Android);
    // Switching to the other table sends exactly two requests, in this order, with the bodies
    // checked below.
    ASSERT_EQ(listener.requests().size(), before + 2);
    EXPECT_EQ(listener.requests()[before].body, "gid=172");
    EXPECT_EQ(listener.requests()[before + 1].body, "rgid=172");

    // 8 x 8: no Android table, icon, frame, hand cursor or click, whatever was chosen before.
    OpenedTables eight(listener, 8, TablePlatform::Android);
    // An 8 x 8 window opened for Android falls back to Windows, and its only request is for the
    // Windows table.
    EXPECT_EQ(eight.window.platform(), TablePlatform::Windows);
    EXPECT_EQ(listener.lastRequest().body, "rgid=92");
    eight.window.onTablePictureMouseMove(android.x(), android.y());
    EXPECT_EQ(eight.window.tablePicture->cursor().shape(), Qt::ArrowCursor);
    const std::size_t atEight = listener.requests().size();
    eight.click(android);
    EXPECT_EQ(listener.requests().size(), atEight);
    OpenedTables sevenWindows(listener, 7, TablePlatform::Windows);
    // A 55-pixel square starting 3 pixels up and left of the icon, so it takes in the icon and
    // whatever is drawn just around it.
    const QRect iconArea(TournamentTablesWindow::AndroidIconAt - QPoint(3, 3), QSize(55, 55));
    const QRect titleArea(0, 80, 740, 60);
    // The 7 x 7 Windows table draws the Android icon where the 8 x 8 table does not. Their title
    // bands are identical, so the platform switch alone changes what is drawn.
    EXPECT_NE(eight.picture().copy(iconArea), sevenWindows.picture().copy(iconArea));
    EXPECT_EQ(eight.picture().copy(titleArea), sevenWindows.picture().copy(titleArea));
}

// The board size stands right of the score on the Windows table; on the Android table the
// score ends at its place, so the size is left out there instead of drawn over the score.
TEST(TournamentTables, TheBoardSizeShowsOnTheWindowsTableOnly)
{
    const struct {
        TablePlatform platform;
        bool sizeShown;
    } cases[] = {{TablePlatform::Windows, true}, {TablePlatform::Android, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform == TablePlatform::Windows ? "Windows" : "Android");
        RecordingListener listener("$1 72 1150 Anna 1-001 Omsk W 1.5 4 #*");
        OpenedTables withSize(listener, 4, c.platform);
        // The same row with its size field replaced by "x", so the size is the only difference
        // between the two pictures.
        listener.answerWith("$1 72 1150 Anna 1-001 Omsk W 1.5 x #*");
        OpenedTables withoutSize(listener, 4, c.platform);
        // The first row stands at y 145. This band, from x 450 and 200 pixels wide, takes in the
        // score and the space right of it where the size would be drawn.
        const QRect scoreAndSize(450, 145, 200, 22);
        EXPECT_EQ(withSize.picture().copy(scoreAndSize) != withoutSize.picture().copy(scoreAndSize), c.sizeShown);
    }
}

TEST(TournamentTables, AStoppedServiceShowsNoConnect)
{
    TempFolder folder;
    ServiceProcess service(folder.path());
    service.start();
    // The service's address is read before the stop. The window built after the stop then calls an
    // address where nothing answers.
    const std::string url = service.baseUrl();
    // The reachable table comes from a listener answering "*": an empty table whose rows match the
    // "No Connect" picture everywhere except the band at y 300.
    RecordingListener listener("*");
    OpenedTables reachable(listener, 5, TablePlatform::Windows);
    service.stop();
    QImage backdrop = background();
    Workers workers;
    TournamentTablesWindow gone(workers.line, address(url + "/wt"), 5, TablePlatform::Windows, flags(), &backdrop);
    gone.onShow();
    workers.settle();
    const QImage picture = gone.tablePicture->picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(bandsDiffer(picture, reachable.picture(), 300, 24)); // "No Connect"
    // Rows y 145 to 294 match, so the failed call changes only the band where the sign stands.
    EXPECT_FALSE(bandsDiffer(picture, reachable.picture(), 145, 150));
}

// While the service is silent the table says that it waits, where the rows or "No Connect"
// will stand; the rows of an answer replace the sign.
TEST(TournamentTables, ASilentServiceShowsTheWaitingSign)
{
    RecordingListener empty("*");
    OpenedTables answered(empty, 5, TablePlatform::Windows);
    SilentListener silent;
    QImage backdrop = background();
    Workers workers;
    TournamentTablesWindow waiting(workers.line, QStringLiteral("http://127.0.0.1:%1/wt").arg(silent.port()), 5,
                                   TablePlatform::Windows, flags(), &backdrop);
    // There is no settle here. The silent listener never answers, so the picture is taken while
    // the call is still waiting.
    waiting.onShow();
    const QImage picture = waiting.tablePicture->picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(bandsDiffer(picture, answered.picture(), 300, 24));
    EXPECT_FALSE(bandsDiffer(picture, answered.picture(), 145, 150));
    // The call is still pending at the end. abortAll ends it, where settle would wait 20 s for an
    // answer that never comes.
    workers.work.abortAll();
}

// ----- The result window -----

namespace {

class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override { service.start(); }
    // Each window writes into the fixture's identity, which the tests read after typing or
    // choosing. identity starts default-constructed, and its nick checks against "Incognito".
    std::unique_ptr<ResultWindow> open(int score = 1150, int boardSize = 5)
    {
        auto window = std::make_unique<ResultWindow>(workers.line, address(service.baseUrl() + "/wt"), boardSize, score,
                                                     identity, flags(), &backdrop);
        window->onShow();
        return window;
    }
    // The centre pixel, at 12,12, is taken as the lamp's colour.
    static QColor lampCentre(ImageBox* lamp) { return lamp->picture().pixelColor(12, 12); }

    TempFolder folder;
    ServiceProcess service{folder.path()};
    QImage backdrop = background();
    std::unique_ptr<HttpClient> http = makeServiceClient();
    RequestFrame frame{*http, ClientTag};
    Workers workers;
    TournamentIdentity identity;
};

// Types text into the edit one key press at a time, as a keyboard does (any letter, not only ASCII).
void typeInto(QWidget* edit, const QString& text)
{
    for (const QChar c : text) {
        // The key code is 0, so only the event's text carries the character. This lets letters
        // outside ASCII be typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// For example, (40, 200, 50) passes as green. (200, 150, 50) is neither green nor red, because no
// channel leads both others by more than 60.
bool isGreen(QColor c)
{
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}
bool isRed(QColor c)
{
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

} // namespace

// Each label's whole line, the Cyrillic face's lower baseline and descenders included, stands
// above the field it names: no field covers part of it, in either language.
TEST_F(ResultWindowTest, EachLabelStandsWholeAboveItsField)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // Texts::languageIndex is global and shared by every test. It is set back to 0 after the
        // loop so later tests see the first language. Only EXPECTs come before the reset, so it is
        // always reached.
        Texts::languageIndex = language;
        auto window = open();
        const std::pair<QLabel*, QWidget*> labelled[] = {{window->nickLabel, window->nickEdit},
                                                         {window->countryLabel, window->continentList},
                                                         {window->townLabel, window->townEdit},
                                                         {window->sexLabel, window->sexList}};
        for (auto [label, field] : labelled) {
            SCOPED_TRACE(label->text().toStdString());
            // The bounding rectangle of the whole text includes descenders. The label must be at
            // least that tall, and its bottom must stand strictly above the field's top.
            const QRect line = label->fontMetrics().boundingRect(label->text());
            EXPECT_GE(label->height(), line.height());
            EXPECT_LT(label->geometry().bottom(), field->y());
        }
    }
    Texts::languageIndex = 0;
}

TEST_F(ResultWindowTest, LampsFollowTheNickAndTownChecks)
{
    auto window = open();
    // The default identity's nick and town both pass their checks, so both lamps start green and
    // Send is enabled.
    EXPECT_TRUE(isGreen(lampCentre(window->nickLamp)));
    EXPECT_TRUE(isGreen(lampCentre(window->townLamp)));
    EXPECT_TRUE(window->sendButton->isEnabled());

    window->nickEdit->clear();
    QTest::keyClicks(window->nickEdit, "A");
    // A one-letter nick fails: its lamp turns red and Send is disabled, but identity keeps the
    // last nick that passed.
    EXPECT_TRUE(isRed(lampCentre(window->nickLamp)));
    EXPECT_FALSE(window->sendButton->isEnabled());
    EXPECT_EQ(identity.nick, "Incognito"); // the last valid nick stays

    typeInto(window->nickEdit, QString::fromUtf8("ня"));
    // After two Cyrillic letters are added, the three-letter nick is accepted: the lamp turns
    // yellow, identity takes the nick and Send is enabled again.
    const QColor yellow = lampCentre(window->nickLamp);
    EXPECT_TRUE(yellow.red() > 150 && yellow.green() > 150 && yellow.blue() < 120) << yellow.name().toStdString();
    EXPECT_EQ(identity.nick, QString::fromUtf8("Aня"));
    EXPECT_TRUE(window->sendButton->isEnabled());
}

// The labels stand on the dark navy background: their text is drawn yellow, never black.
TEST_F(ResultWindowTest, LabelsAreYellowOnTheDarkBackground)
{
    auto window = open();
    for (QLabel* label : {window->nickLabel, window->countryLabel, window->townLabel, window->sexLabel}) {
        SCOPED_TRACE(label->text().toStdString());
        const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A label passes when more than 20 of its pixels are clearly yellow and no pixel is below
        // 60 on all three channels. The backdrop's blue of 90 keeps it out of the dark count.
        int yellow = 0, dark = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                yellow += c.red() > 200 && c.green() > 200 && c.blue() < 80;
                dark += c.red() < 60 && c.green() < 60 && c.blue() < 60;
            }
        EXPECT_GT(yellow, 20);
        EXPECT_EQ(dark, 0);
    }
}

TEST_F(ResultWindowTest, TypingDropsForbiddenCharactersAndPastingDropsLineBreaks)
{
    auto window = open();
    window->townEdit->clear();
    // The space, "#" and "$" are dropped as they are typed, leaving "Omsk". Backspace still works
    // on what remains.
    QTest::keyClicks(window->townEdit, "Om sk#$");
    EXPECT_EQ(window->townEdit->text(), "Omsk");
    QTest::keyClick(window->townEdit, Qt::Key_Backspace);
    EXPECT_EQ(window->townEdit->text(), "Oms");

    window->nickEdit->clear();
    // Pasted carriage return, line feed and tab are all dropped, and identity follows the edit.
    QApplication::clipboard()->setText(QStringLiteral("Pe\r\nter\t"));
    window->nickEdit->paste();
    EXPECT_EQ(window->nickEdit->text(), "Peter");
    EXPECT_EQ(identity.nick, "Peter");
}

TEST_F(ResultWindowTest, ASentResultShowsItsPlaceAndCannotBeSentAgain)
{
    identity = {QStringLiteral("Anna"), QStringLiteral("Omsk"), QStringLiteral("1-001"), QStringLiteral("W")};
    auto window = open(1150, 5);
    // Continent 5 sets the country code to its "-000" form and fills the country list with 55
    // entries. Country 10 then sets the suffix to "-010", and sex 0 gives "M".
    window->onContinentChosen(5); // Africa
    EXPECT_EQ(identity.country, "6-000");
    EXPECT_EQ(window->countryList->count(), 55);
    window->onCountryChosen(10);
    EXPECT_EQ(identity.country, "6-010");
    window->onSexChosen(0);
    EXPECT_EQ(identity.sex, "M");

    // A copy of the score picture is kept so the band at y 95, 250 x 70, can be compared once the
    // place has been drawn.
    const QImage before = window->scorePicture->picture().copy();
    window->sendButton->click();
    EXPECT_TRUE(window->sending());
    // Send is disabled from the click onward. After the answer it stays disabled, even when a
    // later edit would pass the checks.
    EXPECT_FALSE(window->sendButton->isEnabled()); // waiting for its answer
    workers.settle();
    EXPECT_EQ(window->place(), 1);
    EXPECT_TRUE(window->resultSent());
    EXPECT_FALSE(window->sendButton->isEnabled());
    EXPECT_NE(window->scorePicture->picture().copy(0, 95, 250, 70), before.copy(0, 95, 250, 70));
    QTest::keyClicks(window->nickEdit, "x");
    EXPECT_FALSE(window->sendButton->isEnabled());

    TopTen rows;
    // The tournament table read straight from the service shows the nick, country and sex that
    // were sent.
    ASSERT_TRUE(ReadTopTen(frame, address(service.baseUrl() + "/wt"), 5, TablePlatform::Windows, rows));
    EXPECT_EQ(rows[0].nick, "Anna"); // as it was sent
    EXPECT_EQ(rows[0].country, "6-010");
    EXPECT_EQ(rows[0].sex, "M");
}

TEST_F(ResultWindowTest, AFailedSendTellsThePlayerAndMaySendAgain)
{
    auto window = open();
    service.stop();
    // The failure notice is modal. It is closed from the timer so that settle can run.
    closeNextNotice();
    window->sendButton->click();
    workers.settle();
    // A failed send keeps place -1 and resultSent false, and Send is enabled again so the player
    // can retry.
    EXPECT_EQ(window->place(), -1);
    EXPECT_FALSE(window->resultSent());
    EXPECT_TRUE(window->sendButton->isEnabled());
}

// ----- The statistics window -----

namespace {

class StatisticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { service.start(); }
    std::unique_ptr<StatisticsWindow> open(bool liked, const QString& nick)
    {
        auto window = std::make_unique<StatisticsWindow>(workers.line, address(service.baseUrl() + "/stat"), liked,
                                                         nick, &backdrop);
        window->onShow();
        workers.settle();
        return window;
    }
    // Reads the value column (column 1) of the given row of the totals grid.
    static QString cell(StatisticsWindow& window, int row) { return window.totalsGrid->item(row, 1)->text(); }

    TempFolder folder;
    ServiceProcess service{folder.path()};
    QImage backdrop = background();
    std::unique_ptr<HttpClient> http = makeServiceClient();
    RequestFrame frame{*http, ClientTag};
    Workers workers;
};

} // namespace

TEST_F(StatisticsWindowTest, ShowsTheTotalsAndSendsOneLikeUnderAValidNick)
{
    const QString stat = address(service.baseUrl() + "/stat");
    // One unique start, two game starts and one like are sent before the window opens. The like
    // raises row 2 to 1, and row 3 shows the liker's nick.
    SendStarts(frame, stat, true);
    SendGameStart(frame, stat);
    SendGameStart(frame, stat);
    SendLike(frame, stat, "Anna");
    auto window = open(false, QStringLiteral("Incognito"));
    EXPECT_EQ(cell(*window, 0), "1");
    EXPECT_EQ(cell(*window, 1), "1");
    EXPECT_EQ(cell(*window, 2), "1");
    EXPECT_EQ(cell(*window, 3), "Anna");
    EXPECT_EQ(cell(*window, 4), "2");
    EXPECT_TRUE(window->likeButton->isEnabled());
    // The values stand right-aligned in the value column: all of it lies in the grid's visible part.
    window->show();
    QApplication::processEvents();
    // The two columns together fit inside the viewport's width, so no value is cut off or scrolled
    // out of view.
    EXPECT_LE(window->totalsGrid->columnWidth(0) + window->totalsGrid->columnWidth(1),
              window->totalsGrid->viewport()->width());

    QStringList answers{QStringLiteral("A"), QString(), QStringLiteral("Pe\nter")};
    int asked = 0;
    // Every ask proposes the window's nick. "A" and the empty answer are rejected and asked again;
    // the third answer is accepted with its line break dropped.
    window->askNick = [&](const QString& proposal) {
        EXPECT_EQ(proposal, "Incognito");
        return answers.at(asked++);
    };
    QString sentNick;
    QObject::connect(window.get(), &StatisticsWindow::likeSent, [&](const QString& nick) { sentNick = nick; });
    window->onLikeClick();
    EXPECT_FALSE(window->likeButton->isEnabled()); // waiting for the answer
    workers.settle();
    EXPECT_EQ(asked, 3); // "A" and "" are asked again
    EXPECT_EQ(sentNick, "Peter");
    // After the like, the count in row 2 rises to 2 and row 3 shows the nick sent.
    EXPECT_EQ(cell(*window, 2), "2");
    EXPECT_EQ(cell(*window, 3), "Peter");
    EXPECT_FALSE(window->likeButton->isEnabled());

    // A window opened with liked true never offers the like, whatever the nick.
    auto again = open(true, QStringLiteral("Peter"));
    EXPECT_FALSE(again->likeButton->isEnabled());
    EXPECT_EQ(cell(*again, 3), "Peter");
}

TEST_F(StatisticsWindowTest, AStoppedServiceShowsNoConnectAndKeepsTheLike)
{
    service.stop();
    auto window = open(false, QStringLiteral("Anna"));
    // A failed totals call writes "No Connect" in the first value cell and leaves the others
    // empty, yet the like stays on offer.
    EXPECT_EQ(cell(*window, 0), "No Connect");
    EXPECT_EQ(cell(*window, 1), "");
    EXPECT_TRUE(window->likeButton->isEnabled());
    bool sent = false;
    QObject::connect(window.get(), &StatisticsWindow::likeSent, [&] { sent = true; });
    window->onLikeClick();
    workers.settle();
    EXPECT_FALSE(sent);
    // The like fails against the stopped service: likeSent is never emitted and the button is
    // enabled again.
    EXPECT_TRUE(window->likeButton->isEnabled());
}

TEST_F(StatisticsWindowTest, ASilentServiceShowsTheWaitingSignUntilTheTotalsCome)
{
    SilentListener silent;
    Workers waitingWorkers;
    StatisticsWindow waiting(waitingWorkers.line, QStringLiteral("http://127.0.0.1:%1/stat").arg(silent.port()),
                             false, QStringLiteral("Anna"), &backdrop);
    waiting.onShow();
    // Before any answer, the first cell shows the waiting sign and the like is disabled until the
    // totals arrive.
    EXPECT_EQ(cell(waiting, 0), "Waiting for the service...");
    EXPECT_FALSE(waiting.likeButton->isEnabled());
    waitingWorkers.work.abortAll();

    auto answered = open(false, QStringLiteral("Anna"));
    // A fresh service answers zeros.
    EXPECT_EQ(cell(*answered, 0), "0");
}

// Totals that arrive while the window is up keep the grey line under the last row they fill:
// the grid is painted as a whole, as at opening.
TEST_F(StatisticsWindowTest, TotalsFilledInLaterKeepTheLineUnderTheirCells)
{
    StatisticsWindow window(workers.line, address(service.baseUrl() + "/stat"), false, QStringLiteral("Anna"),
                            &backdrop);
    // The window is shown and painted before the totals come, so the totals fill in an already
    // painted grid.
    window.show();
    QApplication::processEvents();
    workers.settle();
    // This second processEvents lets the repaint that follows the applied totals happen before the
    // screen is read.
    QApplication::processEvents();
    ASSERT_EQ(cell(window, 4), "0");
    // What is on screen: the window as its paints left it (grab() would paint it anew).
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QRect lastFilled = window.totalsGrid->visualRect(window.totalsGrid->model()->index(4, 1));
    // The bottom edge of the last filled value cell, row 4 column 1, mapped from viewport to
    // window coordinates so it can be looked up in the window shot.
    const QPoint under = window.totalsGrid->viewport()->mapTo(&window, QPoint(lastFilled.center().x(), lastFilled.bottom()));
    EXPECT_EQ(shot.pixelColor(under), QColor(0x80, 0x80, 0x80));
}

TEST(StatisticsGrid, RowColoursRunToWhite)
{
    // Row 0 is a pale red, row 3 a pale green and row 14 a pale blue.
    EXPECT_EQ(statisticsRowColour(0), rgbColor(255, 204, 204));
    EXPECT_EQ(statisticsRowColour(3), rgbColor(204, 255, 204));
    EXPECT_EQ(statisticsRowColour(14), rgbColor(204, 204, 255));
    const Color row = rgbColor(204, 204, 255);
    // Step 0 of a line gives the row colour itself, and the last step gives white.
    EXPECT_EQ(gradientLineColour(row, 0, 23), row);
    EXPECT_EQ(gradientLineColour(row, 23, 23), rgbColor(255, 255, 255));
    // 204 + 51 / 2 = 229.5 rounds to the even 230; 204 + 51 * 3 / 6 likewise.
    EXPECT_EQ(gradientLineColour(row, 1, 2), rgbColor(230, 230, 255));
    EXPECT_EQ(gradientLineColour(rgbColor(205, 205, 255), 1, 2), rgbColor(230, 230, 255)); // 230 is even
}

// A used Send or "I like this game!" is disabled, and it shows: its caption turns silver.
TEST(UsedButtons, SendAndLikeLookDisabled)
{
    // "*" answers every request, so neither window has content to wait for. Both windows share one
    // Workers, so one settle covers both.
    RecordingListener listener("*");
    Workers workers;
    QImage backdrop = background();
    TournamentIdentity identity;
    ResultWindow result(workers.line, address(listener.url()), 5, 1150, identity, flags(), &backdrop);
    result.onShow();
    StatisticsWindow statistics(workers.line, address(listener.url("/stat")), false, QStringLiteral("Anna"), &backdrop);
    statistics.onShow();
    workers.settle();
    for (PillButton* button : {result.sendButton, statistics.likeButton}) {
        SCOPED_TRACE(button->text().toStdString());
        // The button is enabled explicitly first, so the comparison does not depend on the state
        // the window left it in.
        button->setEnabled(true);
        const QImage enabled = button->grab().toImage();
        button->setEnabled(false);
        const QImage disabled = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(button->greyWhenDisabled());
        EXPECT_FALSE(button->isEnabled());
        EXPECT_NE(enabled.convertToFormat(QImage::Format_RGB32), disabled);
        // A disabled button must show more than 10 pixels of exact silver, 192, 192, 192, and
        // differ from its enabled picture.
        int silver = 0;
        for (int y = 0; y < disabled.height(); ++y)
            for (int x = 0; x < disabled.width(); ++x)
                silver += disabled.pixel(x, y) == qRgb(192, 192, 192);
        EXPECT_GT(silver, 10);
    }
}
