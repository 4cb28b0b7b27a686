// The club's steps in the main window: New Game opens the club window, a rated game is
// registered and its win saved, the account icon shows the state.
#include "ClubServiceFixture.h"

#include "app/Board.h"
#include "app/MainWindow.h"
#include "tests/support/BoardRows.h"
#include "app/Settings.h"
#include "club/AccountService.h"
#include "club/ClubWindow.h"
#include "wire/HiddenStrings.h"
#include "common/NoticeWindow.h"
#include "platform/ImageBox.h"

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractButton>
#include <QMessageBox>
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
                if (chooseRating && club->ratingBox->isEnabled() && !club->ratingBox->isChecked())
                    club->ratingBox->click();
                club->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* answer = box->button(answerYes ? QMessageBox::Yes : QMessageBox::No);
                if (!answer) {
                    box->close(); // a message, not a question
                    return;
                }
                ++questions;
                answer->click();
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
    QStringList notices;

private:
    QTimer timer_;
};

Board nearlyWonBoard()
{
    // Colours 1 to 4 locked (codes 11..14); colour 5 joins when its last figure slides left.
    return boardFromRows({"aaab", "ccbb", "cddd", "55.5"});
}

} // namespace

class MainWindowClubTest : public ClubServiceTest {
protected:
    void SetUp() override
    {
        ClubServiceTest::SetUp();
        window = std::make_unique<QuietMainWindow>();
        Settings::clubServerPath =
            QString::fromStdString(Hidden::HideString(service.baseUrl() + "/club", Hidden::PasswordKey));
        window->game().boardSize = 4;
        window->dismissSplash();
        ClubSession joined;
        joinAs(joined, "Vasya");
        window->club().CurUser = joined.CurUser;
        window->club().AccState = LoggedIn;
    }
    void TearDown() override { window.reset(); }
    // Waits until every call of the game has answered and its answer has been applied.
    void settle() { EXPECT_TRUE(window->online().work().waitForIdle(20000)); }

    QColor lampPixel() { return window->accountIcon->picture().pixelColor(36, 12); }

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
    EXPECT_EQ(window->accountIcon->toolTip(), "There is a game on the rating!");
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

    // The win enters the score into the rating (the test program has no champion files: the
    // champion step reports that, after the rating was saved).
    window->game().board = nearlyWonBoard();
    window->game().moves = 100;
    {
        StepAnswerer answers(false, false);
        const int origin = BoardOrigin(4);
        window->boardClicked(Qt::LeftButton, cellStart(4, origin) + 21, cellStart(4, origin) + 21);
        QDeadlineTimer deadline(10000);
        while (window->game().moveInProgress && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }
    EXPECT_FALSE(window->club().RatingGameOn);
    const auto game = accounts->ReadGame("Vasya", "secret1");
    EXPECT_EQ(game.record.best, window->game().score);
    EXPECT_DOUBLE_EQ(game.record.rating, window->game().score + 1.0);
}

TEST_F(MainWindowClubTest, RefusedRegistrationLeavesAnOrdinaryGameAndLogsOut)
{
    window->club().CurUser.pw = "changed1";
    StepAnswerer answers(true, true);
    window->onNewGameClick();
    settle();
    EXPECT_EQ(answers.notices, QStringList({"Could not connect to server!"}));
    EXPECT_FALSE(window->club().RatingGameOn);
    EXPECT_EQ(window->club().AccState, NotLoggedIn);
    EXPECT_EQ(window->accountIcon->toolTip(), "You are not logged in to your account!");
    EXPECT_TRUE(window->game().gameUnderWay);
}

TEST_F(MainWindowClubTest, AccountIconOpensTheClubWithoutTheRatingChoice)
{
    StepAnswerer answers(true, true);
    window->onAccountIconClick();
    EXPECT_EQ(answers.clubWindows, 1);
    EXPECT_EQ(window->club().AccState, LoggedIn); // the box could not be ticked
    EXPECT_EQ(window->accountIcon->toolTip(), "The game is not on the rating!");
}
