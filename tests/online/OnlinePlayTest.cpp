// The main window's online steps: the top row of icons, the start report and the report of a
// dealt game against the real service, the paused tournament, and the Moxaline.ini that a new
// installation gets.
#include "tests/support/BoardSolver.h"
#include "RecordingListener.h"
#include "ServiceProcess.h"

#include "app/DealSeed.h"
#include "app/MainWindow.h"
#include "app/OnlinePlay.h"
#include "app/OptionsDialog.h"
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "online/ResultWindow.h"
#include "online/StatisticsCalls.h"
#include "online/StatisticsWindow.h"
#include "online/TournamentCalls.h"
#include "online/TournamentTablesWindow.h"
#include "platform/Http.h"
#include "platform/ImageBox.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTimer>
#include <thread>
#include <gtest/gtest.h>

using namespace MoxOnline;

namespace {

// The main window without its sounds.
class QuietMainWindow : public MainWindow {
protected:
    void playSound(const QString&) override {}
};

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.start();
        window.settings().statServerPlain = QString::fromStdString(service.baseUrl() + "/stat");
        window.settings().wtServerPlain = QString::fromStdString(service.baseUrl() + "/wt");
    }
    StatisticsTotals totals()
    {
        StatisticsTotals read;
        EXPECT_TRUE(window.online().work().waitForIdle(20000)); // every report has gone out
        RequestFrame frame(*http, programConfig().clientTag);
        EXPECT_TRUE(ReadStat(frame, window.settings().statServerPlain, read));
        return read;
    }

    TempFolder folder;
    ServiceProcess service{folder.path()};
    QuietMainWindow window;
    std::unique_ptr<HttpClient> http = makeServiceClient();
    // Waits until every call has answered and its answer has been applied.
    void settle() { EXPECT_TRUE(window.online().work().waitForIdle(20000)); }
    // A 4 x 4 game dealt from the service's ticket and won by BoardSolver's moves, as long ago
    // as its moves take at 40 ms each (the service takes a result no sooner): its score, or 0
    // when no ticket came.
    int winGameFromATicket()
    {
        window.game().boardSize = 4;
        RequestFrame ticketFrame(*http, programConfig().clientTag);
        const auto ticket = GiveTicket(ticketFrame, window.settings().wtServerPlain, 4);
        if (!ticket)
            return 0;
        const std::string moves = BoardSolver::solve(4, ticket->seed).value();
        window.game().gameTicket = ticket->id;
        window.game().moveCells.clear();
        for (char move : moves)
            window.game().moveCells.push_back(moveCellIndex(move));
        std::this_thread::sleep_for(std::chrono::milliseconds(40 * moves.size() + 200));
        return ScoreFor(4, int(moves.size()), 5);
    }
};

bool paintedOver(ImageBox& icon, const QImage& background)
{
    const QImage behind = background.copy(icon.geometry()).convertToFormat(QImage::Format_RGB32);
    return icon.picture().convertToFormat(QImage::Format_RGB32) != behind;
}

} // namespace

TEST_F(OnlinePlayTest, TheTopRowShowsItsIconsWithTheirHints)
{
    window.dismissSplash();
    for (ImageBox* icon : {control<ImageBox>(window, "tournamentIcon"), control<ImageBox>(window, "statisticsIcon"), control<ImageBox>(window, "helpIcon"), control<ImageBox>(window, "downloadIcon")}) {
        EXPECT_TRUE(icon->isVisibleTo(&window)) << icon->toolTip().toStdString();
        EXPECT_TRUE(paintedOver(*icon, window.background())) << icon->toolTip().toStdString();
    }
    EXPECT_FALSE(control<ImageBox>(window, "storeIcon")->isVisibleTo(&window)); // no store link: no store icon, no click spot
    EXPECT_EQ(control<ImageBox>(window, "tournamentIcon")->toolTip(), "Darad Aru Vad");
    EXPECT_EQ(control<ImageBox>(window, "statisticsIcon")->toolTip(), "Statistics");
    EXPECT_EQ(control<ImageBox>(window, "helpIcon")->toolTip(), "Help");
    EXPECT_EQ(control<ImageBox>(window, "downloadIcon")->toolTip(), "Download \"Moxaline.apk\"");
    EXPECT_EQ(control<ImageBox>(window, "downloadIcon")->geometry(), QRect(850 - 53, 5, 48, 48));

    window.newsAndLinks().storeLink = QStringLiteral("https://play.example/moxaline");
    window.dismissSplash(); // the top row again, with the store
    EXPECT_TRUE(control<ImageBox>(window, "storeIcon")->isVisibleTo(&window));
    EXPECT_TRUE(paintedOver(*control<ImageBox>(window, "storeIcon"), window.background()));
    EXPECT_EQ(control<ImageBox>(window, "storeIcon")->toolTip(), "\"Moxaline\" on Google Play");
}

TEST_F(OnlinePlayTest, StartsAndDealtGamesAreReported)
{
    window.settings().uniqueStartSent = false;
    window.online().reportStart();
    settle();
    EXPECT_TRUE(window.settings().uniqueStartSent);
    window.online().reportStart();
    // A new board size in the options deals at once.
    window.createLastingWindows();
    QTimer::singleShot(0, [&] {
        auto* options = window.findChild<OptionsDialog*>();
        options->onBoardSizeChange(1);
        options->close();
    });
    window.onOptionsClick();
    const StatisticsTotals read = totals();
    EXPECT_EQ(read.starts, 2);
    EXPECT_EQ(read.uniqueStarts, 1);
    EXPECT_EQ(read.gameCounters[0], 1);
}

TEST_F(OnlinePlayTest, AnUnacknowledgedFirstStartIsReportedAgainLater)
{
    service.stop();
    window.settings().uniqueStartSent = false;
    window.online().reportStart();
    settle();
    EXPECT_FALSE(window.settings().uniqueStartSent);
}

TEST_F(OnlinePlayTest, APausedTournamentShowsItsNoticeInsteadOfTheTables)
{
    window.settings().wtOpen = false;
    QString shown;
    QTimer::singleShot(50, [&] {
        if (auto* notice = qobject_cast<NoticeWindow*>(QApplication::activeModalWidget())) {
            shown = notice->headlineLabel->text();
            notice->close();
        }
    });
    window.online().openTournamentTables();
    EXPECT_EQ(shown, "Darad Aru Vad Tournament is temporarily unavailable");
}

TEST(NewInstallation, ItsSettingsFileReportsTheFirstStartAndOffersTheLike)
{
    std::vector<std::string> raw;
    ASSERT_TRUE(readTextLines(QStringLiteral(MOXALINE_DIST_FOLDER "Moxaline.ini"), raw));
    QStringList lines;
    for (const auto& line : raw)
        lines.append(fromAnsi(line));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[1], QString::fromUtf8("0##л4"));
    Settings values;
    ASSERT_TRUE(readSettingsLines(lines, values));
    EXPECT_FALSE(values.uniqueStartSent);
    EXPECT_FALSE(values.liked);
    EXPECT_EQ(values.boardSize, 4);
    EXPECT_EQ(values.languageIndex, 0);
    EXPECT_EQ(values.wtNick, "Incognito");
    EXPECT_EQ(values.wtServerPath.toStdString(), defaultProgramConfig().tournamentAddress);
    EXPECT_EQ(values.statServerPath.toStdString(), defaultProgramConfig().statisticsAddress);
    // The file the game writes for the same values is the same, byte for byte.
    EXPECT_EQ(settingsLines(values), lines);
}

namespace {

// Runs action on the modal window the next call opens, then closes it.
template <typename Window, typename Action>
void onNextModal(Action action)
{
    QTimer::singleShot(50, [action] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            action(*window);
            window->close();
        }
    });
}

} // namespace

TEST_F(OnlinePlayTest, AWonGamesResultIsSentUnderTheSettingsIdentityAndItsPlaceKept)
{
    window.settings().wtNick = QStringLiteral("Anna");
    window.settings().wtCity = QStringLiteral("Omsk");
    window.settings().wtCountry = QStringLiteral("1-001");
    window.settings().wtSex = QStringLiteral("W");
    const int score = winGameFromATicket();
    ASSERT_GT(score, 0);
    onNextModal<ResultWindow>([](ResultWindow& result) {
        EXPECT_TRUE(result.sendButton->isVisible());
        result.townEdit->setText(QStringLiteral("Tomsk"));
        result.onTownEdited();
        result.sendButton->click();
        QDeadlineTimer deadline(20000);
        while (result.sending() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    window.online().offerResultSubmission(score);
    EXPECT_EQ(window.online().tournamentPlace(), 1);
    EXPECT_EQ(window.settings().wtCity, "Tomsk");

    TopTen rows;
    RequestFrame frame(*http, programConfig().clientTag);
    ASSERT_TRUE(ReadTopTen(frame, window.settings().wtServerPlain, 4, TablePlatform::Windows, rows));
    EXPECT_EQ(rows[0].nick, "Anna");
    EXPECT_EQ(rows[0].city, "Tomsk");
    EXPECT_EQ(rows[0].score, score);
    EXPECT_EQ(rows[0].boardSize, "4");

    onNextModal<ResultWindow>([](ResultWindow&) {});
    window.online().offerResultSubmission(900);
    EXPECT_EQ(window.online().tournamentPlace(), -1); // closed without sending
}

// What a window's call did outlives the window: the result window closed while Send waits
// still gets its place into the game, and a like answered after its window closed counts
// (and is not offered again).
TEST_F(OnlinePlayTest, ThePlaceAndTheLikeOfAClosedWindowAreKept)
{
    window.settings().wtNick = QStringLiteral("Anna");
    window.settings().wtCity = QStringLiteral("Omsk");
    const int score = winGameFromATicket();
    ASSERT_GT(score, 0);
    onNextModal<ResultWindow>([](ResultWindow& result) {
        result.sendButton->click(); // and closed at once, while Send waits
        EXPECT_TRUE(result.sending());
    });
    window.online().offerResultSubmission(score);
    settle();
    EXPECT_EQ(window.online().tournamentPlace(), 1);

    window.settings().liked = false;
    int settingsSaved = 0;
    QObject::connect(&window.online(), &OnlinePlay::settingsChanged, [&] { ++settingsSaved; });
    onNextModal<StatisticsWindow>([](StatisticsWindow& statistics) {
        statistics.askNick = [](const QString& nick) { return nick; };
        ASSERT_TRUE(statistics.likeButton->isEnabled());
        statistics.likeButton->click(); // and closed at once, while the like waits
    });
    window.online().openStatistics();
    settle();
    EXPECT_TRUE(window.settings().liked);
    EXPECT_EQ(settingsSaved, 1);
    bool likeOffered = true;
    onNextModal<StatisticsWindow>([&](StatisticsWindow& statistics) { likeOffered = statistics.likeButton->isEnabled(); });
    window.online().openStatistics();
    EXPECT_FALSE(likeOffered);
    EXPECT_EQ(totals().likes, 1);
}

// A deal after the board's size changed (Options) waits for a ticket of the new size, so the
// game it deals is sendable.
TEST_F(OnlinePlayTest, ADealOfANewSizeIsDealtFromATicketOfThatSize)
{
    window.online().fetchNextTicket();
    settle(); // the ticket fetched ahead, for the size of the start
    ASSERT_EQ(window.online().nextTicket().boardSize, window.game().boardSize);
    const int newSize = window.game().boardSize == 5 ? 6 : 5;
    window.game().boardSize = newSize;
    bool dealt = false;
    window.online().dealWhenTicketed([&] {
        dealt = true;
        takeDealSeed(window.game(), window.online().takeTicket(newSize)); // as the main window deals
    });
    EXPECT_TRUE(window.online().dealing());
    EXPECT_FALSE(dealt);
    QDeadlineTimer deadline(2 * OnlinePlay::TicketWaitMs);
    while (!dealt && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(dealt);
    EXPECT_FALSE(window.online().dealing());
    EXPECT_FALSE(window.game().gameTicket.empty()); // the ticket asked for the new size
}

TEST_F(OnlinePlayTest, AGameDealtWithoutATicketSaysItsResultCannotBeSent)
{
    window.game().gameTicket.clear();
    bool sendShown = true, noticeShown = false;
    QString notice;
    int yellowPixels = 0; // the line reads on the dark background, as the labels above it
    onNextModal<ResultWindow>([&](ResultWindow& result) {
        sendShown = result.sendButton->isVisible();
        noticeShown = result.cannotSendLabel->isVisible();
        notice = result.cannotSendLabel->text();
        const QImage line = result.grab(result.cannotSendLabel->geometry()).toImage();
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x) {
                const QColor c = line.pixelColor(x, y);
                yellowPixels += c.red() > 200 && c.green() > 200 && c.blue() < 80;
            }
    });
    window.online().offerResultSubmission(1100);
    EXPECT_FALSE(sendShown);
    EXPECT_TRUE(noticeShown);
    EXPECT_GT(yellowPixels, 100);
    EXPECT_EQ(notice, QStringLiteral("Dealt offline: the result cannot be sent."));
    EXPECT_EQ(window.online().tournamentPlace(), -1);
}

TEST_F(OnlinePlayTest, TheTablesWindowOpensOnTheTableChosenLastTime)
{
    window.settings().wtOpen = true;
    window.game().boardSize = 5;
    onNextModal<TournamentTablesWindow>([](TournamentTablesWindow& tables) {
        const QPoint android = TournamentTablesWindow::AndroidIconAt + QPoint(5, 5);
        tables.onTablePictureMouseDown(Qt::LeftButton, android.x(), android.y());
    });
    window.online().openTournamentTables();
    EXPECT_TRUE(window.game().androidTableChosen);
    TablePlatform shown = TablePlatform::Windows;
    onNextModal<TournamentTablesWindow>([&shown](TournamentTablesWindow& tables) { shown = tables.platform(); });
    window.online().openTournamentTables();
    EXPECT_EQ(shown, TablePlatform::Android);
}
