// The club's steps in the main window: New Game opens the club window, a rated game is
// registered and its win saved, the account icon shows the state.
#include "ClubServiceFixture.h"

#include "app/Board.h"
#include "app/BoardScene.h"
#include "app/ChampionRules.h"
#include "app/MainWindow.h"
#include "app/OnlinePlay.h"
#include "tests/support/BoardRows.h"
#include "app/Settings.h"
#include "club/AccountService.h"
#include "club/ClubAccountPage.h"
#include "club/ClubWindow.h"
#include "club/ClubZorsPage.h"
#include "wire/HiddenStrings.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "online/ResultWindow.h"
#include "online/TournamentCalls.h"
#include "platform/ImageBox.h"
#include "tests/support/BoardSolver.h"
#include "tests/support/WindowControls.h"
#include "wire/MoveList.h"

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class QuietMainWindow : public MainWindow {
protected:
    void playSound(const QString&) override {}
};

// Answers the modal windows of a step: in the club window ticks "Play global rating" when
// asked to and closes it; answers questions with the given answer; closes notices, keeping
// their headlines.
class StepAnswerer {
public:
    StepAnswerer(bool chooseRating, bool answerYes)
    {
        QObject::connect(&timer_, &QTimer::timeout, [=, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* club = qobject_cast<ClubWindow*>(modal)) {
                ++clubWindows;
                if (chooseRating && club->account->ratingBox->isEnabled() && !club->account->ratingBox->isChecked())
                    club->account->ratingBox->click();
                club->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* answer = box->button(answerYes ? QMessageBox::Yes : QMessageBox::No);
                if (!answer) {
                    box->close(); // a message, not a question
                    return;
                }
                ++questions;
                answer->click();
            } else if (auto* result = qobject_cast<ResultWindow*>(modal)) {
                if (!resultSent && result->sendButton->isVisible() && result->sendButton->isEnabled()) {
                    resultSent = true;
                    result->sendButton->click();
                } else if (!result->sending()) {
                    result->close();
                }
            } else if (auto* notice = qobject_cast<NoticeWindow*>(modal)) {
                notices << notice->headlineLabel->text();
                notice->close();
            } else if (modal) {
                modal->close();
            }
        });
        timer_.start(20);
    }
    int clubWindows = 0;
    int questions = 0;
    bool resultSent = false;
    QStringList notices;

private:
    QTimer timer_;
};

} // namespace

class MainWindowClubTest : public ClubServiceTest {
protected:
    void SetUp() override
    {
        ClubServiceTest::SetUp();
        window = std::make_unique<QuietMainWindow>();
        window->settings().clubServerPath =
            QString::fromStdString(Hidden::HideString(service.baseUrl() + "/club", Hidden::PasswordKey));
        window->settings().wtServerPlain = QString::fromStdString(service.baseUrl() + "/wt");
        window->game().boardSize = 4;
        window->dismissSplash();
        ClubSession joined;
        joinAs(joined, "Vasya");
        window->club().member = joined.member;
        window->club().AccState = LoggedIn;
    }
    void TearDown() override { window.reset(); }
    // Waits until every call of the game has answered and its answer has been applied.
    void settle() { EXPECT_TRUE(window->online().work().waitForIdle(20000)); }

    QColor lampPixel() { return control<ImageBox>(*window, "accountIcon")->picture().pixelColor(36, 12); }

    std::unique_ptr<QuietMainWindow> window;
};

TEST_F(MainWindowClubTest, NewGameOpensTheClubAndRegistersTheChosenRatedGame)
{
    {
        StepAnswerer answers(true, true);
        window->onNewGameClick();
        EXPECT_EQ(answers.clubWindows, 1);
        EXPECT_TRUE(window->online().registering()); // the window waits for the club, responsive
        settle();
    }
    EXPECT_TRUE(window->club().RatingGameOn);
    EXPECT_EQ(window->club().AccState, PlayingRated);
    EXPECT_TRUE(window->game().gameUnderWay);
    EXPECT_EQ(control<ImageBox>(*window, "accountIcon")->toolTip(), "There is a game on the rating!");
    EXPECT_GT(lampPixel().green(), 150); // the green lamp
    EXPECT_LT(lampPixel().red(), 150);
    EXPECT_EQ(accounts->ReadGame("Vasya", "secret1").record.kon, 1);

    // A new game over the rated one, answered No: everything stays.
    {
        StepAnswerer answers(false, false);
        window->onNewGameClick();
        EXPECT_EQ(answers.questions, 1);
        EXPECT_EQ(answers.clubWindows, 0);
    }
    EXPECT_TRUE(window->club().RatingGameOn);
    EXPECT_EQ(accounts->ReadGame("Vasya", "secret1").record.kon, 1);

    // The game was dealt from the ticket the registration named.
    EXPECT_FALSE(window->game().gameTicket.empty());
}

// A rated game played to its win through the main window's clicks: the service replays its
// moves from the ticket's deal, then the rating, the Windows table and the reward take it.
TEST_F(MainWindowClubTest, ARatedGameWonByClicksEntersTheRatingTheTableAndTheReward)
{
    QTemporaryDir champions;
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        const QString name = Champions::championFileName(n);
        ASSERT_TRUE(QFile::copy(QDir::current().filePath(name), champions.filePath(name)));
        QFile::setPermissions(champions.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    window->championFolder = champions.path() + u'/';
    window->settings().wtNick = QStringLiteral("Vasya");
    window->settings().wtCity = QStringLiteral("Omsk");
    window->settings().wtCountry = QStringLiteral("1-001");
    window->settings().wtSex = QStringLiteral("M");
    {
        StepAnswerer answers(true, true);
        window->onNewGameClick();
        settle();
    }
    ASSERT_EQ(window->club().AccState, PlayingRated);
    ASSERT_FALSE(window->game().gameTicket.empty());

    BoardScene& scene = window->scene();
    const std::string moves = BoardSolver::solveBoard(scene.board(), 4).value();
    StepAnswerer answers(false, false);
    for (char move : moves) {
        const int cell = moveCellIndex(move);
        QTest::mouseClick(&scene, Qt::LeftButton, Qt::NoModifier, cellMiddle(4, cell / 4 + 1, cell % 4 + 1));
        QDeadlineTimer deadline(10000);
        while (scene.busy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QDeadlineTimer deadline(30000);
    while (window->game().gameUnderWay && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle();

    const int score = scene.score();
    EXPECT_EQ(score, ScoreFor(4, int(moves.size()), 5));
    EXPECT_TRUE(answers.resultSent);
    EXPECT_EQ(window->online().tournamentPlace(), 1);
    EXPECT_FALSE(window->club().RatingGameOn);
    const auto game = accounts->ReadGame("Vasya", "secret1");
    EXPECT_EQ(game.record.best, score);
    EXPECT_DOUBLE_EQ(game.record.rating, score + 1.0);
    MoxOnline::TopTen rows;
    MoxOnline::RequestFrame frame(http, clientTag());
    ASSERT_TRUE(MoxOnline::ReadTopTen(frame, window->settings().wtServerPlain, 4, MoxOnline::TablePlatform::Windows, rows));
    EXPECT_EQ(rows[0].nick, "Vasya");
    EXPECT_EQ(rows[0].score, score);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1"), 25);
}

// Without a ticket the service would refuse the game's result: no rated game, and the member
// stays logged in.
TEST_F(MainWindowClubTest, NoTicketMeansNoRatedGame)
{
    window->settings().wtServerPlain = QStringLiteral("http://127.0.0.1:1/wt");
    StepAnswerer answers(true, true);
    window->onNewGameClick();
    settle();
    EXPECT_EQ(answers.notices, QStringList({"Could not connect to server!"}));
    EXPECT_FALSE(window->club().RatingGameOn);
    EXPECT_EQ(window->club().AccState, LoggedIn);
    EXPECT_TRUE(window->game().gameUnderWay);
    EXPECT_TRUE(window->game().gameTicket.empty());
    EXPECT_EQ(accounts->ReadGame("Vasya", "secret1").record.kon, 0);
}

TEST_F(MainWindowClubTest, RefusedRegistrationLeavesAnOrdinaryGameAndLogsOut)
{
    window->club().member.pw = "changed1";
    StepAnswerer answers(true, true);
    window->onNewGameClick();
    settle();
    EXPECT_EQ(answers.notices, QStringList({"Could not connect to server!"}));
    EXPECT_FALSE(window->club().RatingGameOn);
    EXPECT_EQ(window->club().AccState, NotLoggedIn);
    EXPECT_EQ(control<ImageBox>(*window, "accountIcon")->toolTip(), "You are not logged in to your account!");
    EXPECT_TRUE(window->game().gameUnderWay);
}

TEST_F(MainWindowClubTest, AccountIconOpensTheClubWithoutTheRatingChoice)
{
    StepAnswerer answers(true, true);
    window->online().openClubFromAccountIcon();
    EXPECT_EQ(answers.clubWindows, 1);
    EXPECT_EQ(window->club().AccState, LoggedIn); // the box could not be ticked
    EXPECT_EQ(control<ImageBox>(*window, "accountIcon")->toolTip(), "The game is not on the rating!");
}

// The main window's lamp follows the session while the club window is open: a sign-out and a
// login made inside it show on the lamp before the window closes.
TEST_F(MainWindowClubTest, TheLampFollowsALoginMadeInsideTheOpenClubWindow)
{
    QStringList lampWhileOpen;
    QTimer::singleShot(50, [&] {
        auto* club = qobject_cast<ClubWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(club);
        ASSERT_TRUE(club->waitForClub(30000));
        club->account->loginButton->click(); // signs out
        lampWhileOpen << control<ImageBox>(*window, "accountIcon")->toolTip();
        club->account->passwordEdit->clear();
        QTest::keyClicks(club->account->passwordEdit, "secret1");
        club->account->loginButton->click();
        EXPECT_TRUE(club->waitForClub(30000));
        lampWhileOpen << control<ImageBox>(*window, "accountIcon")->toolTip();
        club->accept();
    });
    window->online().openClubFromAccountIcon();
    EXPECT_EQ(lampWhileOpen, QStringList({"You are not logged in to your account!", "The game is not on the rating!"}));
    EXPECT_EQ(window->club().member.nick, "Vasya");
}
