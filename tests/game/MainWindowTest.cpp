// The main window and the board scene it shows: the controls, the board's placement and
// painting, moves with their slide, sounds and panels, the end of a game with its champion
// table, and clicks, keys and New Game that arrive while a figure slides.
#include "app/BoardScene.h"
#include "app/OnlinePlay.h"
#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "app/MainWindow.h"
#include "app/OptionsDialog.h"
#include "app/Panels.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "app/TopRowLinks.h"
#include "app/WinnerNameDialog.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "common/Texts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"
#include "tests/support/BoardRows.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

// The main window with its sounds recorded and its end-of-game sequence counted.
class RecordingForm : public MainWindow {
public:
    std::vector<QString> sounds;
    int endOfGameRuns = 0;
    int scoreAtEndOfGame = -1;
    QImage scorePanelAtEndOfGame;

protected:
    void playSound(const QString& name) override { sounds.push_back(name); }
    void endOfGame(int score) override
    {
        ++endOfGameRuns;
        scoreAtEndOfGame = score;
        scorePanelAtEndOfGame = findChild<ImageBox*>(QStringLiteral("scorePanel"))->picture();
    }
};

QImage block(const QImage& image, int x, int y, int w, int h)
{
    return image.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
}

// Closes every modal window as soon as it opens (the club window of New Game), counting them.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++closed;
                modal->close();
            }
        });
        timer_.start(10);
    }
    int closed = 0;

private:
    QTimer timer_;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<RecordingForm>(); // reads the settings file, when there is one
        form->game().boardSize = 4;
        Texts::languageIndex = 0;
    }
    void TearDown() override { form.reset(); }

    BoardScene& scene() { return form->scene(); }
    PillButton* button(const char* name) { return control<PillButton>(*form, name); }
    ImageBox* image(const char* name) { return control<ImageBox>(*form, name); }

    // The splash clicked away: the game view with an empty board.
    void showMainView() { QTest::mouseClick(image("splash"), Qt::LeftButton); }

    // Puts a board on screen as if it had been played to there.
    void putBoard(int n, const Board& board, int moves = 0)
    {
        form->game().boardSize = n;
        scene().showGame(n, board, moves);
    }

    // Clicks the middle of a cell of the board and waits until the move, and every move held
    // behind it, is done.
    void clickCell(int column, int row, Qt::MouseButton mouseButton = Qt::LeftButton)
    {
        clickCellNow(column, row, mouseButton);
        waitForMove();
    }
    void clickCellNow(int column, int row, Qt::MouseButton mouseButton = Qt::LeftButton)
    {
        clickBoardAt(cellMiddle(scene().boardSize(), column, row), mouseButton);
    }
    void clickBoardAt(QPoint at, Qt::MouseButton mouseButton = Qt::LeftButton)
    {
        QTest::mouseClick(&scene(), mouseButton, Qt::NoModifier, at);
    }
    void waitForMove()
    {
        QDeadlineTimer deadline(10000);
        while (scene().busy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(scene().busy());
    }
    // New Game clicked, its club window closed at once; waits for the deal.
    // New Game's click, its club window closed; the deal waits (a bounded moment, the window
    // responsive) for a ticket of the size, and this for the deal.
    void clickNewGame()
    {
        ModalCloser closer;
        button("newGameButton")->click();
        QTest::qWaitFor([this] { return !form->online().dealing(); }, 2 * OnlinePlay::TicketWaitMs);
        waitForMove();
    }

    // What a cell must look like: the empty-cell picture with the figure of its code over it.
    static QImage expectedCell(int code)
    {
        QImage cell = resourcePicture(QStringLiteral("ImageCell")).convertToFormat(QImage::Format_RGB32);
        Canvas canvas(&cell);
        if (isFreeFigure(std::uint8_t(code)))
            canvas.draw(3, 3, resourcePicture(freeFigureName(code)));
        else if (isLockedFigure(std::uint8_t(code)))
            canvas.draw(0, 0, resourcePicture(lockedFigureName(code - LockedOffset)));
        return cell;
    }

    // Every cell of the painted board shows its code of the scene's board.
    ::testing::AssertionResult paintedBoardAgrees()
    {
        const int n = scene().boardSize(), origin = BoardOrigin(n);
        const QImage& shown = scene().picture();
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                const QImage cell = block(shown, origin + (c - 1) * CellSize, origin + (r - 1) * CellSize, CellSize, CellSize);
                if (cell != expectedCell(scene().board()(c, r)))
                    return ::testing::AssertionFailure()
                           << "cell " << c << "," << r << " does not show code " << int(scene().board()(c, r));
            }
        return ::testing::AssertionSuccess();
    }

    // The two panels show these numbers, pixel for pixel.
    ::testing::AssertionResult panelsShow(int moves, int score)
    {
        ImageBox expectedMoves(form.get()), expectedScore(form.get());
        sizeImageBox(&expectedMoves, 10, 80, 180, 130);
        sizeImageBox(&expectedScore, 660, 80, 180, 130);
        DrawMovesPanel(expectedMoves, form->background(), moves);
        DrawScorePanel(expectedScore, form->background(), score);
        if (image("movesPanel")->picture() != expectedMoves.picture())
            return ::testing::AssertionFailure() << "the moves panel does not show " << moves;
        if (image("scorePanel")->picture() != expectedScore.picture())
            return ::testing::AssertionFailure() << "the score panel does not show " << score;
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<RecordingForm> form;
};

} // namespace

TEST_F(MainWindowTest, AClickWhereAPlayerSeesAControlReachesIt)
{
    showMainView();
    EXPECT_EQ(form->size(), QSize(850, 600));
    // Each control, at its corners and its middle as a player sees them in the window.
    struct Spot { QWidget* w; QRect seen; };
    for (const Spot& spot : {Spot{button("newGameButton"), {10, 260, 180, 45}}, Spot{button("championsButton"), {10, 380, 180, 45}},
                             Spot{button("rulesButton"), {10, 500, 180, 45}}, Spot{button("optionsButton"), {660, 260, 180, 45}},
                             Spot{button("aboutButton"), {660, 380, 180, 45}}, Spot{button("exitButton"), {335, 545, 180, 45}},
                             Spot{image("tournamentIcon"), {5, 5, 48, 48}}, Spot{image("statisticsIcon"), {58, 5, 48, 48}},
                             Spot{image("accountIcon"), {111, 5, 48, 48}}, Spot{image("helpIcon"), {850 - 106, 5, 48, 48}},
                             Spot{image("downloadIcon"), {850 - 53, 5, 48, 48}}}) {
        for (const QPoint at : {spot.seen.topLeft(), spot.seen.center(), spot.seen.bottomRight()})
            EXPECT_EQ(form->childAt(at), spot.w) << spot.w->metaObject()->className() << " at " << at.x() << "," << at.y();
        for (const QPoint outside : {spot.seen.topLeft() - QPoint(1, 1), spot.seen.bottomRight() + QPoint(1, 1)})
            EXPECT_NE(form->childAt(outside), spot.w) << outside.x() << "," << outside.y();
    }
    EXPECT_EQ(form->childAt(425, 300), &scene()); // the board lies in the middle
}

TEST_F(MainWindowTest, OnlyTheSplashShowsBeforeItIsClicked)
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{&scene(), image("movesPanel"), image("scorePanel"), image("titlePicture"),
                                                           button("newGameButton"), button("exitButton"), image("statisticsIcon"), image("helpIcon")})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(image("splash")->isHidden());
    showMainView();
    EXPECT_TRUE(image("splash")->isHidden());
    for (QWidget* shown : std::initializer_list<QWidget*>{&scene(), image("movesPanel"), image("scorePanel"), image("titlePicture"),
                                                          button("newGameButton"), button("championsButton"), button("rulesButton"), button("optionsButton"),
                                                          button("aboutButton"), button("exitButton"), image("statisticsIcon"), image("helpIcon")})
        EXPECT_FALSE(shown->isHidden());
    // An empty board: every cell shows the empty-cell picture, and clicks do nothing.
    EXPECT_EQ(scene().board(), Board{});
    EXPECT_TRUE(paintedBoardAgrees());
    clickCell(1, 1);
    EXPECT_EQ(scene().moves(), 0);
    EXPECT_TRUE(form->sounds.empty());
}

TEST_F(MainWindowTest, ButtonsHaveTheSharedLookAndTheMainFont)
{
    showMainView();
    for (PillButton* b : {button("newGameButton"), button("championsButton"), button("rulesButton"), button("optionsButton"), button("aboutButton"), button("exitButton")}) {
        EXPECT_EQ(b->height(), 45);
        EXPECT_EQ(b->colorScheme(), ZRed);
        EXPECT_EQ(b->hoverColor(), clr::Lime);
        EXPECT_TRUE(b->lightFont());
        EXPECT_TRUE(b->lightRect());
        EXPECT_TRUE(b->focusOutline());
        EXPECT_TRUE(b->greyWhenDisabled());
        EXPECT_EQ(b->captionFont().name, QStringLiteral("Comic Sans MS"));
        EXPECT_TRUE(b->captionFont().bold);
        EXPECT_EQ(b->captionFont().height, 22);
        EXPECT_EQ(b->captionFont().color, clr::Yellow);
    }
}

TEST_F(MainWindowTest, BoardIsCentredForEverySize)
{
    showMainView();
    struct Case { int n; QRect rect; };
    for (const Case k : {Case{4, {287, 162, 280, 280}}, Case{5, {266, 141, 322, 322}}, Case{6, {244, 119, 366, 366}},
                         Case{7, {224, 98, 407, 407}}, Case{8, {202, 77, 450, 450}}}) {
        scene().showEmptyBoard(k.n);
        EXPECT_EQ(scene().geometry(), k.rect) << k.n;
        EXPECT_EQ(scene().picture().size(), k.rect.size()) << k.n;
        EXPECT_TRUE(paintedBoardAgrees()) << k.n;
    }
}

TEST_F(MainWindowTest, NewGameDealsPaintsAndWaitsForTheFirstMove)
{
    showMainView();
    for (int n = 4; n <= 8; ++n) {
        putBoard(n, boardFromRows({"1123", "4.52", "3452", "4315"}), 7);
        clickCell(2, 1); // a game under way, with 8 moves made
        ASSERT_EQ(scene().moves(), 8);
        form->sounds.clear();
        clickNewGame();
        EXPECT_EQ(scene().boardSize(), n);
        EXPECT_EQ(scene().moves(), 0);
        EXPECT_EQ(scene().score(), 0);
        EXPECT_TRUE(panelsShow(0, 0)) << n;
        EXPECT_EQ(CountBlocks(scene().board(), n), 0);
        EXPECT_TRUE(paintedBoardAgrees()) << n;
        EXPECT_EQ(form->sounds, (std::vector<QString>{"WClick", "WBegin"}));
        EXPECT_FALSE(button("newGameButton")->isEnabled());
    }
}

// Right after a deal nothing is moved yet: a click on a figure that cannot move leaves the
// score at 0, on the panel as in the game.
TEST_F(MainWindowTest, AClickThatMovesNothingRightAfterADealLeavesTheScoreAt0)
{
    showMainView();
    clickNewGame();
    ASSERT_TRUE(panelsShow(0, 0));
    const Board dealt = scene().board();
    const int n = scene().boardSize();
    int column = 0, row = 0; // a figure with no empty neighbour: a dealt board has many
    for (int c = 1; c <= n && !column; ++c)
        for (int r = 1; r <= n && !column; ++r)
            if (emptyNeighbour(dealt, n, c, r) == MoveDirection::None && isFreeFigure(dealt(c, r)))
                column = c, row = r;
    ASSERT_NE(column, 0);
    form->sounds.clear();
    clickCell(column, row);
    EXPECT_EQ(scene().board(), dealt);
    EXPECT_EQ(scene().moves(), 0);
    EXPECT_EQ(scene().score(), 0);
    EXPECT_TRUE(panelsShow(0, 0));
    EXPECT_TRUE(form->sounds.empty());
    EXPECT_TRUE(paintedBoardAgrees());
}

TEST_F(MainWindowTest, AMoveSlidesCountsAndEnablesNewGame)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", "4.52", "3452", "4315"}));
    button("newGameButton")->setEnabled(false);
    clickCell(2, 1); // slides down into the empty cell
    EXPECT_EQ(scene().board()(2, 2), 1);
    EXPECT_EQ(scene().board()(2, 1), 0);
    EXPECT_EQ(scene().moves(), 1);
    EXPECT_EQ(scene().score(), 999);
    EXPECT_EQ(form->sounds, std::vector<QString>{QStringLiteral("WMove")});
    EXPECT_TRUE(button("newGameButton")->isEnabled());
    EXPECT_TRUE(paintedBoardAgrees());
    EXPECT_TRUE(panelsShow(1, 999));
}

// While a figure slides, the two cells it crosses show it at one of its 43 places, one pixel
// apart, on both cells empty; each sample of the board during the slide is one of those frames.
TEST_F(MainWindowTest, TheSlideShowsTheFigureOnItsWayAcrossTheTwoCells)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", "4.52", "3452", "4315"}));
    const int o = BoardOrigin(4);
    const QRect twoCells(cellStart(2, o), cellStart(1, o), CellSize, 2 * CellSize); // (2,1) down to (2,2)
    std::vector<QImage> frames; // the figure at (3, d), d = 3..45
    for (int d = 3; d <= 45; ++d) {
        QImage frame(CellSize, 2 * CellSize, QImage::Format_RGB32);
        Canvas canvas(&frame);
        canvas.draw(0, 0, expectedCell(0));
        canvas.draw(0, CellSize, expectedCell(0));
        canvas.draw(3, d, resourcePicture(freeFigureName(1)));
        frames.push_back(frame);
    }
    std::set<int> seen;
    int strangers = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (!scene().busy())
            return;
        const auto at = std::find(frames.begin(), frames.end(), block(scene().picture(), twoCells.x(), twoCells.y(), CellSize, 2 * CellSize));
        if (at == frames.end())
            ++strangers;
        else
            seen.insert(int(at - frames.begin()));
    });
    sampler.start(1);
    clickCellNow(2, 1);
    ASSERT_TRUE(scene().busy());
    waitForMove();
    EXPECT_EQ(strangers, 0) << "a sample that is no frame of the slide";
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(paintedBoardAgrees());
}

TEST_F(MainWindowTest, AfterAClickThePointerMovesOnePixelRightForTheHover)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", "4.52", "3452", "4315"}));
    scene().setCursor(Qt::PointingHandCursor);
    const QPoint before(300, 200);
    QCursor::setPos(before);
    clickCell(2, 1);
    EXPECT_EQ(scene().moves(), 1);
    EXPECT_EQ(QCursor::pos(), before + QPoint(1, 0));
    EXPECT_EQ(scene().cursor().shape(), Qt::ArrowCursor);
    // A click that moves nothing nudges the pointer too.
    clickCell(4, 4);
    EXPECT_EQ(scene().moves(), 1);
    EXPECT_EQ(QCursor::pos(), before + QPoint(2, 0));
}

TEST_F(MainWindowTest, ClicksThatMoveNothing)
{
    showMainView();
    const Board board = boardFromRows({"1a23", "4.52", "3452", "4315"});
    putBoard(4, board, 5);
    button("newGameButton")->setEnabled(false); // as a deal leaves it
    struct Case { int x, y; const char* what; };
    const int o = BoardOrigin(4);
    for (const Case k : {Case{o + 21, o + 21, "a free figure with the empty cell diagonal"},
                         Case{o + 63, o + 21, "a locked figure"}, Case{o + 63, o + 63, "the empty cell"},
                         Case{o - 42, o + 63, "42 pixels left of the board"}, Case{5, 5, "the frame"},
                         Case{o + 4 * 42 + 2, o + 63, "right of the last column"}}) {
        clickBoardAt({k.x, k.y});
        waitForMove();
        EXPECT_EQ(scene().board(), board) << k.what;
        EXPECT_EQ(scene().moves(), 5) << k.what;
        EXPECT_TRUE(form->sounds.empty()) << k.what;
        EXPECT_TRUE(paintedBoardAgrees()) << k.what;
        EXPECT_FALSE(button("newGameButton")->isEnabled()) << k.what << ": only a move enables New Game";
    }
    EXPECT_EQ(scene().score(), 995);
}

TEST_F(MainWindowTest, AClickLeftOfTheFirstColumnActsOnColumnOne)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", ".452", "3452", "4315"}));
    const int o = BoardOrigin(4);
    clickBoardAt({o - 20, o + 42 + 5}, Qt::RightButton); // every mouse button moves
    waitForMove();
    EXPECT_EQ(scene().moves(), 0) << "row 2 of column 1 is the empty cell";
    clickBoardAt({o - 20, o + 5}, Qt::RightButton);
    waitForMove();
    EXPECT_EQ(scene().moves(), 1);
    EXPECT_EQ(scene().board()(1, 2), 1);
}

TEST_F(MainWindowTest, TheMoveThatLocksAColourPlaysWBlockAndGains199)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", "4.12", "3542", "5345"}), 10);
    ASSERT_EQ(scene().score(), 990);
    clickCell(3, 2); // joins the lone figure of colour 1 to its pair
    EXPECT_EQ(CountBlocks(scene().board(), 4), 1);
    EXPECT_EQ(scene().score(), 990 + 199);
    EXPECT_EQ(form->sounds, (std::vector<QString>{QStringLiteral("WMove"), QStringLiteral("WBlock")}));
    EXPECT_EQ(scene().board()(2, 2), 11);
    EXPECT_TRUE(paintedBoardAgrees()) << "the colour shows its square tiles";
    EXPECT_EQ(form->endOfGameRuns, 0);
}

TEST_F(MainWindowTest, TheWinningMovePlaysWWinAndEndsTheGameOnce)
{
    showMainView();
    putBoard(4, boardFromRows({"aabb", "acb5", "cc5.", "ddd5"}), 30);
    clickCell(3, 3);
    EXPECT_EQ(CountBlocks(scene().board(), 4), 5);
    EXPECT_EQ(form->sounds, (std::vector<QString>{QStringLiteral("WMove"), QStringLiteral("WWin")}));
    EXPECT_EQ(form->endOfGameRuns, 1);
    EXPECT_EQ(form->scoreAtEndOfGame, 1000 - 31 + 1000);
    ASSERT_TRUE(panelsShow(31, 1969));
    EXPECT_EQ(form->scorePanelAtEndOfGame, image("scorePanel")->picture()) << "the panels are up to date before the end of the game";
    EXPECT_TRUE(paintedBoardAgrees());
    // Nothing is left to move: further clicks change nothing and end nothing again.
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            clickCell(c, r);
    EXPECT_EQ(scene().moves(), 31);
    EXPECT_EQ(form->endOfGameRuns, 1);
}

TEST_F(MainWindowTest, EveryMoveIsPaintedToItsEndAndCountedOnce)
{
    showMainView();
    std::mt19937 rng(7);
    for (int n : {4, 6, 8}) {
        scene().startNewGame(n, 1000 + n);
        for (int move = 1; move <= 25; ++move) {
            // A free figure next to the empty cell, picked at random.
            std::vector<std::pair<int, int>> movable;
            for (int c = 1; c <= n; ++c)
                for (int r = 1; r <= n; ++r)
                    if (isFreeFigure(scene().board()(c, r)) && emptyNeighbour(scene().board(), n, c, r) != MoveDirection::None)
                        movable.push_back({c, r});
            if (movable.empty())
                break;
            const auto [c, r] = movable[rng() % movable.size()];
            const int movesBefore = scene().moves();
            clickCell(c, r);
            ASSERT_EQ(scene().moves(), movesBefore + 1);
            ASSERT_EQ(scene().score(), ScoreFor(n, scene().moves(), CountBlocks(scene().board(), n)));
            ASSERT_TRUE(paintedBoardAgrees()) << "size " << n << " move " << move;
        }
    }
}

TEST_F(MainWindowTest, ClicksDuringASlideAreHandledAfterIt)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", "4.52", "3452", "4315"}));
    button("newGameButton")->setEnabled(false);
    int handledDuringSlide = 0;
    // Fires while the slide's frames run.
    QTimer::singleShot(0, form.get(), [&] {
        ++handledDuringSlide;
        EXPECT_TRUE(scene().busy());
        clickCellNow(1, 1); // a figure next to the cell the slide is leaving
        // Held: nothing of it shows before the first move is complete.
        EXPECT_EQ(scene().moves(), 1);
        EXPECT_EQ(scene().board(), boardFromRows({"1.23", "4152", "3452", "4315"}));
    });
    clickCellNow(2, 1);
    waitForMove();
    EXPECT_EQ(handledDuringSlide, 1);
    EXPECT_EQ(scene().moves(), 2);
    EXPECT_EQ(scene().score(), 998);
    EXPECT_EQ(scene().board(), boardFromRows({".123", "4152", "3452", "4315"}));
    EXPECT_TRUE(paintedBoardAgrees());
    EXPECT_EQ(form->sounds, (std::vector<QString>{QStringLiteral("WMove"), QStringLiteral("WMove")}));
}

// New Game clicked while a figure slides waits until it has arrived and the moves held behind
// it are played; a second click meanwhile deals no second game.
TEST_F(MainWindowTest, NewGameDuringASlideDealsOnceTheBoardIsIdle)
{
    showMainView();
    putBoard(4, boardFromRows({"1123", "4.52", "3452", "4315"}));
    ModalCloser closer;
    QTimer::singleShot(0, form.get(), [&] {
        button("newGameButton")->click(); // the move under way enabled it
        clickCellNow(1, 1);
        button("newGameButton")->click();
        EXPECT_EQ(form->sounds, (std::vector<QString>{"WMove", "WClick", "WClick"})) << "no deal while the figure slides";
    });
    clickCellNow(2, 1);
    waitForMove();
    QDeadlineTimer deadline(10000);
    while (form->sounds.size() < 5 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(form->sounds, (std::vector<QString>{"WMove", "WClick", "WClick", "WMove", "WBegin"}));
    EXPECT_EQ(closer.closed, 1) << "one club window, one deal";
    EXPECT_EQ(scene().moves(), 0);
    EXPECT_TRUE(panelsShow(0, 0));
    EXPECT_TRUE(paintedBoardAgrees());
}

namespace {
// What a move left behind, to compare a key with a click.
struct MoveOutcome {
    Board board;
    int moves, score;
    std::vector<QString> sounds;
    bool operator==(const MoveOutcome&) const = default;
};
} // namespace

// An arrow key is a click on the figure beside the empty cell on the far side of the key: the
// same board, count, score, sounds and painting. The keys reach the window whichever control
// has the focus.
TEST_F(MainWindowTest, ArrowKeysMoveTheFigureAClickWouldMove)
{
    form->show(); // without the start sequence: no champion tables lie here
    QApplication::setActiveWindow(form.get());
    showMainView();
    const Board start = boardFromRows({"1123", "4.52", "3452", "4315"});
    struct Case { Qt::Key key; int column, row; };
    for (const Case k : {Case{Qt::Key_Left, 3, 2}, Case{Qt::Key_Right, 1, 2}, Case{Qt::Key_Up, 2, 3},
                         Case{Qt::Key_Down, 2, 1}}) {
        const auto outcome = [&] {
            return MoveOutcome{scene().board(), scene().moves(), scene().score(), form->sounds};
        };
        putBoard(4, start, 3);
        form->sounds.clear();
        clickCell(k.column, k.row);
        const MoveOutcome byClick = outcome();
        putBoard(4, start, 3);
        form->sounds.clear();
        button("exitButton")->setFocus();
        QTest::keyClick(button("exitButton"), k.key);
        waitForMove();
        EXPECT_EQ(outcome(), byClick) << k.key;
        EXPECT_EQ(scene().moves(), 4) << k.key;
        EXPECT_EQ(scene().board()(2, 2), start(k.column, k.row)) << k.key;
        EXPECT_TRUE(paintedBoardAgrees()) << k.key;
    }
}

TEST_F(MainWindowTest, AnArrowKeyWithNothingToMoveDoesNothing)
{
    showMainView();
    // Empty cell in the top-left corner; a locked figure to its right.
    const Board board = boardFromRows({".a23", "4a52", "3452", "4315"});
    putBoard(4, board, 5);
    for (MoveDirection key : {MoveDirection::Right, MoveDirection::Down, MoveDirection::Left}) {
        scene().playArrowKey(key);
        waitForMove();
        EXPECT_EQ(scene().board(), board) << int(key);
        EXPECT_EQ(scene().moves(), 5) << int(key);
        EXPECT_TRUE(form->sounds.empty()) << int(key);
    }
    scene().playArrowKey(MoveDirection::Up); // the figure below comes up
    waitForMove();
    EXPECT_EQ(scene().board()(1, 1), 4);
    EXPECT_EQ(scene().moves(), 6);
}

TEST_F(MainWindowTest, CtrlNAndF2StartANewGameWhenNewGameCanBeClicked)
{
    form->show(); // without the start sequence: no champion tables lie here
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_TRUE(form->sounds.empty()) << "the splash still covers the window";
    showMainView();
    // New Game opens the club window for the rating choice: closed as soon as it opens.
    int clubWindows = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++clubWindows;
            modal->close();
        }
    });
    closer.start(10);
    for (const QKeyCombination keys : {QKeyCombination(Qt::CTRL, Qt::Key_N), QKeyCombination(Qt::Key_F2)}) {
        button("newGameButton")->setEnabled(true);
        form->sounds.clear();
        QApplication::setActiveWindow(form.get()); // back from the club window
        button("exitButton")->setFocus();
        const int clubWindowsBefore = clubWindows;
        QTest::keyClick(button("exitButton"), keys.key(), keys.keyboardModifiers());
        waitForMove();
        // The deal waits (a bounded moment, the window responsive) for a ticket of the size.
        QTest::qWaitFor([&] { return form->sounds.size() >= 2; }, 2 * OnlinePlay::TicketWaitMs);
        EXPECT_EQ(form->sounds, (std::vector<QString>{"WClick", "WBegin"}));
        EXPECT_EQ(clubWindows, clubWindowsBefore + 1);
        EXPECT_TRUE(form->game().gameUnderWay);
        // Right after a deal New Game waits for the first move, and so do its keys.
        form->sounds.clear();
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(button("exitButton"), keys.key(), keys.keyboardModifiers());
        waitForMove();
        EXPECT_TRUE(form->sounds.empty());
        EXPECT_EQ(clubWindows, clubWindowsBefore + 1);
    }
}

TEST_F(MainWindowTest, HoverShowsAHandOverMovableFiguresOnly)
{
    showMainView();
    putBoard(4, boardFromRows({"1a23", "4.52", "3452", "4315"}));
    const int o = BoardOrigin(4);
    struct Case { int c, r; bool hand; };
    for (const Case k : {Case{1, 2, true}, Case{3, 2, true}, Case{2, 3, true}, Case{1, 1, false},
                         Case{2, 1, false}, Case{2, 2, false}, Case{4, 4, false}}) {
        const QPoint at(o + (k.c - 1) * 42 + 10, o + (k.r - 1) * 42 + 10);
        QMouseEvent hover(QEvent::MouseMove, at, scene().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&scene(), &hover);
        EXPECT_EQ(scene().cursor().shape(), k.hand ? Qt::PointingHandCursor : Qt::ArrowCursor) << k.c << "," << k.r;
    }
}

TEST_F(MainWindowTest, LanguageSwitchesCaptionsAndButtons)
{
    showMainView();
    struct Case { std::uint8_t language; const char* title; const char* newGame; const char* exit; };
    for (const Case k : {Case{1, "Моксалин", "Новая игра", "Выход"}, Case{0, "Moxaline", "New Game", "Exit"}}) {
        Texts::languageIndex = k.language;
        form->retranslate();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(k.title));
        EXPECT_EQ(button("newGameButton")->text(), QString::fromUtf8(k.newGame));
        EXPECT_EQ(button("exitButton")->text(), QString::fromUtf8(k.exit));
    }
    Texts::languageIndex = 1;
    form->retranslate();
    EXPECT_EQ(button("championsButton")->text(), QString::fromUtf8("Чемпионы"));
    EXPECT_EQ(button("rulesButton")->text(), QString::fromUtf8("Правила"));
    EXPECT_EQ(button("optionsButton")->text(), QString::fromUtf8("Настройки"));
    EXPECT_EQ(button("aboutButton")->text(), QString::fromUtf8("О программе"));
    // The top row's hints follow too, the account lamp's among them.
    EXPECT_EQ(image("accountIcon")->toolTip(), QString::fromUtf8("Вы не вошли в свой аккаунт!"));
    EXPECT_EQ(image("statisticsIcon")->toolTip(), QString::fromUtf8("Статистика"));
    Texts::languageIndex = 0;
}

namespace {
// Runs action on the next modal window that opens, then closes that window.
void onNextModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
        modal->close();
    });
}
} // namespace

TEST_F(MainWindowTest, OptionsDealAtOnceOnlyWhenTheSizeChanged)
{
    showMainView();
    form->createLastingWindows();
    auto* optionsDialog = form->findChild<OptionsDialog*>();
    struct Case { int sizeIndex, languageIndex; bool deals; const char* newGame; };
    for (const Case k : {Case{2, 0, true, "New Game"}, Case{2, 1, false, "Новая игра"}, Case{4, 1, true, "Новая игра"},
                         Case{4, 0, false, "New Game"}}) {
        const Board before = scene().board();
        form->sounds.clear();
        onNextModal([&](QWidget*) {
            optionsDialog->onBoardSizeChange(k.sizeIndex);
            optionsDialog->onLanguageChange(k.languageIndex);
        });
        button("optionsButton")->click();
        EXPECT_EQ(form->game().boardSize, k.sizeIndex + 4);
        EXPECT_EQ(button("newGameButton")->text(), QString::fromUtf8(k.newGame));
        if (k.deals) {
            // The deal waits (a bounded moment, the window responsive) for a ticket of the new size.
            QTest::qWaitFor([&] { return form->sounds.size() >= 2; }, 2 * OnlinePlay::TicketWaitMs);
            EXPECT_EQ(form->sounds, (std::vector<QString>{"WClick", "WBegin"}));
            EXPECT_EQ(scene().width(), boardPictureSize(k.sizeIndex + 4));
            EXPECT_TRUE(paintedBoardAgrees());
            EXPECT_TRUE(panelsShow(0, 0));
        } else {
            EXPECT_EQ(form->sounds, std::vector<QString>{"WClick"});
            EXPECT_EQ(scene().board(), before);
        }
    }
    Texts::languageIndex = 0;
}

TEST_F(MainWindowTest, StoreAndDownloadWithoutLinksSayWhatIsMissing)
{
    const auto store = [] { openStorePage(QString()); };
    const auto download = [this] { offerPackageDownload(QString(), form.get()); };
    struct Case { std::uint8_t language; std::function<void()> click; const char* notice; };
    for (const Case& k : {Case{0, store, "\"Moxaline\" on Google Play are temporarily unavailable!"},
                          Case{1, store, "\"Моксалин\" на Google Play временно недоступны!"},
                          Case{0, download, "\"Moxaline\" in Apk are temporarily unavailable!"},
                          Case{1, download, "\"Моксалин\" в формате Apk временно недоступны!"}}) {
        Texts::languageIndex = k.language;
        QString shown;
        onNextModal([&](QWidget* notice) { shown = static_cast<NoticeWindow*>(notice)->headlineLabel->text(); });
        k.click();
        EXPECT_EQ(shown, QString::fromUtf8(k.notice));
    }
    Texts::languageIndex = 0;
}

TEST_F(MainWindowTest, AMissingChampionTableStopsTheStartAfterTheSplash)
{
    // No champion tables lie beside the test program: the first one tested is missing.
    QString message;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            box->close();
        }
    });
    reader.start(10);
    form->runStartAtFirstPaint();
    form->show();
    QDeadlineTimer deadline(10000);
    while (form->isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(message, QStringLiteral("Can`t find file \"Moxaline.cl4\"!"));
    EXPECT_EQ(image("splash")->geometry(), QRect(0, 0, 850, 600)) << "the splash is drawn before the tables are tested";
    EXPECT_FALSE(form->isVisible()) << "the main window is closed";
    EXPECT_TRUE(button("newGameButton")->text().isEmpty()) << "the start stops before the language is applied";
}

namespace {

// The main window as the program runs it: its own end of a game, with the champion tables in
// a scratch folder. Only the sounds are kept quiet.
class WinningForm : public MainWindow {
public:
    using MainWindow::endOfGame;

protected:
    void playSound(const QString&) override {}
};

QStringList tableLines(const QString& path)
{
    QStringList lines;
    EXPECT_TRUE(Champions::readChampionLines(path, lines)) << path.toStdString();
    return lines;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WonGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Texts::languageIndex = 0;
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
            const QString name = Champions::championFileName(n);
            ASSERT_TRUE(QFile::copy(QDir::current().filePath(name), folder() + name)) << "the program folder lacks " << name.toStdString();
            QFile::setPermissions(folder() + name, QFile::ReadOwner | QFile::WriteOwner);
        }
        form = std::make_unique<WinningForm>();
        form->createLastingWindows();
        form->championFolder = folder();
    }
    void TearDown() override
    {
        form.reset();
    }
    QString folder() const { return scratch.path() + u'/'; }
    QString table(int n) const { return folder() + Champions::championFileName(n); }

    // Wins a game of size n with this score; the name dialog, when it opens, gets typed (which
    // may hold a line break) and Enter, and the result window that follows is closed unsent.
    // Returns whether the name dialog opened.
    bool win(int n, int score, const QString& typed)
    {
        bool asked = false;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<WinnerNameDialog*>(modal)) {
                asked = true;
                dialog->nameEdit->clear();
                dialog->nameEdit->insert(typed);
                QTest::keyClick(dialog->nameEdit, Qt::Key_Return);
            } else if (modal) {
                modal->close();
            }
        });
        answerer.start(10);
        form->game().boardSize = n;
        form->endOfGame(score);
        answerer.stop();
        QCoreApplication::processEvents();
        return asked;
    }

    QTemporaryDir scratch;
    std::unique_ptr<WinningForm> form;
};

} // namespace

TEST_F(WonGameTest, AScoreEqualToTheTenthEntersTheTableOfItsOwnSizeAtPlaceTen)
{
    const int tenth = TenthChampionScore(Champions::championFileName(5), folder());
    const QStringList before = tableLines(table(5));
    QByteArray others[9];
    for (int n : {4, 6, 7, 8})
        others[n] = bytesOf(table(n));

    EXPECT_FALSE(win(5, tenth - 1, QStringLiteral("Low"))) << "one point less does not reach the table";
    EXPECT_EQ(tableLines(table(5)), before);

    ASSERT_TRUE(win(5, tenth, QStringLiteral("Tie")));
    const QStringList after = tableLines(table(5));
    ASSERT_EQ(after.size(), 12);
    EXPECT_EQ(after[9], Champions::championEntry(QStringLiteral("Tie"), tenth, 5)) << "placed above the old tenth";
    EXPECT_EQ(after.mid(0, 9), before.mid(0, 9));
    EXPECT_TRUE(CheckChampionFile(Champions::championFileName(5), false, nullptr, folder()));
    for (int n : {4, 6, 7, 8})
        EXPECT_EQ(bytesOf(table(n)), others[n]) << "the table of size " << n << " is untouched";
}

TEST_F(WonGameTest, ANameWithALineBreakOrNoNameLeavesWholeFilesThatTheNextStartReads)
{
    const QString settingsFolder = folder();
    const int first = tableLines(table(6)).value(0).mid(14, 5).trimmed().toInt();

    ASSERT_TRUE(win(6, first + 1, QStringLiteral("Ann\r\nBob")));
    EXPECT_EQ(form->findChild<WinnerNameDialog*>()->winnerName(), QStringLiteral("AnnBob"));
    QStringList lines = tableLines(table(6));
    ASSERT_EQ(lines.size(), 12) << "a line break would have made 13 lines";
    EXPECT_EQ(lines[0], Champions::championEntry(QStringLiteral("AnnBob"), first + 1, 6));
    EXPECT_TRUE(CheckChampionFile(Champions::championFileName(6), false, nullptr, folder()));

    // An empty name keeps the one proposed, in the table and in the settings.
    ASSERT_TRUE(win(6, first + 2, QString()));
    EXPECT_EQ(form->findChild<WinnerNameDialog*>()->winnerName(), QStringLiteral("AnnBob"));
    lines = tableLines(table(6));
    EXPECT_EQ(lines[0], Champions::championEntry(QStringLiteral("AnnBob"), first + 2, 6));

    // The settings file of this run reads back whole at the next start.
    Settings& settings = form->settings();
    EXPECT_EQ(settings.playerName, QStringLiteral("AnnBob"));
    settings.wtNick = QStringLiteral("Nick");
    settings.wtCity = QStringLiteral("Omsk");
    SaveSettings(settings, settingsFolder);
    Settings next;
    LoadSettings(next, settingsFolder);
    EXPECT_EQ(next.playerName, QStringLiteral("AnnBob"));
    EXPECT_EQ(next.wtNick, QStringLiteral("Nick")) << "reading went past line 4";
    EXPECT_EQ(next.wtCity, QStringLiteral("Omsk"));
}

// Qt's own dialogs speak the interface's language, and switch with it while the game runs.
TEST_F(MainWindowTest, QtsOwnDialogTextsFollowTheInterfaceLanguage)
{
    struct Case {
        std::uint8_t language;
        QMessageBox::StandardButton button;
        const char* text;
    };
    const Case cases[] = {
        {1, QMessageBox::Yes, "&Да"},       {1, QMessageBox::No, "&Нет"},
        {1, QMessageBox::Cancel, "Отмена"},
        {0, QMessageBox::Yes, "&Yes"},      {0, QMessageBox::No, "&No"},  {0, QMessageBox::Cancel, "Cancel"},
        {1, QMessageBox::Yes, "&Да"}, // and back again
    };
    for (const Case& c : cases) {
        Texts::languageIndex = c.language;
        form->retranslate();
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"), c.button);
        EXPECT_EQ(box.button(c.button)->text().toStdString(), c.text) << int(c.language);
    }
    Texts::languageIndex = 0;
    form->retranslate();
}

TEST_F(MainWindowTest, WindowTitlesAreExactlyWhatEachWindowSets)
{
    // A display name of the application's own would be appended to every window title by the
    // desktop ("Attention — Моксалин"), and the application's name is the window class on X11,
    // which the desktop entry names: neither follows the language.
    QCoreApplication::setApplicationName(QStringLiteral("Moxaline"));
    for (std::uint8_t language : {std::uint8_t(1), std::uint8_t(0)}) {
        Texts::languageIndex = language;
        form->retranslate();
        EXPECT_EQ(applicationTitle(), Tx(tp::Moxaline));
        EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Moxaline")) << "the window class changed";
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName())
            << "no display name of its own is set";
        EXPECT_EQ(form->windowTitle(), Tx(tp::Moxaline));
    }
}
