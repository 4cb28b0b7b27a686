// The main window: its controls, the board's placement and painting, moves with their slide,
// sounds and panels, the end of a game, and clicks that arrive while a figure slides.
#include "app/FOpt.h"
#include "app/GamePictures.h"
#include "app/Language.h"
#include "app/Panels.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "app/ServiceDirectory.h"
#include "common/FLink.h"
#include "common/ZorSuperButton.h"
#include "platform/ImageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The main window with its sounds recorded and its end-of-game sequence counted.
class RecordingForm : public TForm1 {
public:
    std::vector<QString> Sounds;
    int EndOfGameRuns = 0;
    int ScoreAtEndOfGame = -1;
    std::function<void()> DuringEndOfGame;

protected:
    void PlaySound(const QString& name) override { Sounds.push_back(name); }
    void EndOfGame() override
    {
        ++EndOfGameRuns;
        ScoreAtEndOfGame = Unit1::Score;
    }
};

// Rows of digits (row 1 first): '.' the empty cell, 'a'..'i' a locked figure of colour 1..9.
TBoard FromRows(const std::vector<std::string>& rows)
{
    TBoard b;
    for (int r = 1; r <= int(rows.size()); ++r)
        for (int c = 1; c <= int(rows[r - 1].size()); ++c) {
            const char ch = rows[r - 1][c - 1];
            b(c, r) = ch == '.' ? 0 : ch >= 'a' ? std::uint8_t(ch - 'a' + 11) : std::uint8_t(ch - '0');
        }
    return b;
}

QImage Block(const QImage& image, int x, int y, int w, int h)
{
    return image.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<RecordingForm>(); // reads the settings file, when there is one
        Unit1::BoardSize = 4;
        Unit1::Moves = 0;
        Unit1::Score = 0;
        Unit1::Board = TBoard{};
        Unit1::MoveInProgress = false;
        Texts::LanguageIndex = 0;
    }
    void TearDown() override { form.reset(); }

    // The splash clicked away: the game view with an empty board.
    void ShowMainView() { form->ImageZClick(); }

    // Puts a board on screen as if it had been dealt.
    void PutBoard(int n, const TBoard& board, int moves = 0)
    {
        Unit1::BoardSize = n;
        Unit1::Board = board;
        Unit1::Moves = moves;
        Unit1::Score = moves == 0 ? 0 : ScoreFor(n, moves, CountBlocks(board, n));
        form->DrawBoard();
    }

    // Clicks the middle of a cell of the board.
    void ClickCell(int column, int row)
    {
        const int origin = BoardOrigin(Unit1::BoardSize);
        form->Image1MouseUp(Qt::LeftButton, origin + (column - 1) * CellSize + 21, origin + (row - 1) * CellSize + 21);
    }

    // What a cell must look like: the empty-cell picture with the figure of its code over it.
    QImage ExpectedCell(int code) const
    {
        QImage cell = form->ImageCell->Picture().convertToFormat(QImage::Format_RGB32);
        Canvas canvas(&cell);
        if (IsFreeFigure(std::uint8_t(code)))
            canvas.Draw(3, 3, ResourcePicture(FreeFigureName(code)));
        else if (IsLockedFigure(std::uint8_t(code)))
            canvas.Draw(0, 0, ResourcePicture(LockedFigureName(code - LockedOffset)));
        return cell;
    }

    // Every cell of the painted board shows its code of Unit1::Board.
    ::testing::AssertionResult PaintedBoardAgrees() const
    {
        const int n = Unit1::BoardSize, origin = BoardOrigin(n);
        const QImage& shown = form->Image1->Picture();
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                const QImage cell = Block(shown, origin + (c - 1) * CellSize, origin + (r - 1) * CellSize, CellSize, CellSize);
                if (cell != ExpectedCell(Unit1::Board(c, r)))
                    return ::testing::AssertionFailure()
                           << "cell " << c << "," << r << " does not show code " << int(Unit1::Board(c, r));
            }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<RecordingForm> form;
};

} // namespace

TEST_F(MainWindowTest, ControlsStandWhereTheWindowPutsThem)
{
    struct Place { QWidget* w; QRect rect; };
    for (const Place& p : {Place{form->Image1, {200, 80, 450, 450}}, Place{form->ImageCell, {5, 550, 42, 42}},
                           Place{form->ImageZ, {625, 550, 36, 31}}, Place{form->ImMoves, {10, 80, 180, 130}},
                           Place{form->ImScore, {660, 80, 180, 130}}, Place{form->ImCaption, {225, 5, 400, 70}},
                           Place{form->Button1, {10, 260, 180, 45}}, Place{form->Button2, {10, 380, 180, 45}},
                           Place{form->ButtonW, {10, 500, 180, 45}}, Place{form->Button3, {660, 260, 180, 45}},
                           Place{form->Button4, {660, 380, 180, 45}}, Place{form->Button6, {335, 545, 180, 45}}})
        EXPECT_EQ(p.w->geometry(), p.rect) << p.w->metaObject()->className();
    EXPECT_EQ(form->size(), QSize(850, 600));
    for (QWidget* icon : {form->ImWT, form->ImStat, form->ImAc, form->ImageGP, form->ImHelp, form->ImageAn})
        EXPECT_EQ(icon->size(), QSize(48, 48));
}

TEST_F(MainWindowTest, OnlyTheSplashShowsBeforeItIsClicked)
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->Image1, form->ImMoves, form->ImScore, form->ImCaption,
                                                           form->Button1, form->Button6, form->ImStat, form->ImHelp})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(form->ImageZ->isHidden());
    ShowMainView();
    EXPECT_TRUE(form->ImageZ->isHidden());
    for (QWidget* shown : std::initializer_list<QWidget*>{form->Image1, form->ImMoves, form->ImScore, form->ImCaption,
                                                          form->Button1, form->Button2, form->ButtonW, form->Button3,
                                                          form->Button4, form->Button6, form->ImStat, form->ImHelp})
        EXPECT_FALSE(shown->isHidden());
    EXPECT_TRUE(form->ImageCell->isHidden());
    EXPECT_TRUE(Unit1::MainViewShown);
    // An empty board: every cell shows the empty-cell picture, and clicks do nothing.
    EXPECT_EQ(Unit1::Board, TBoard{});
    EXPECT_TRUE(PaintedBoardAgrees());
    ClickCell(1, 1);
    EXPECT_EQ(Unit1::Moves, 0);
    EXPECT_TRUE(form->Sounds.empty());
}

TEST_F(MainWindowTest, ButtonsHaveTheSharedLookAndTheMainFont)
{
    ShowMainView();
    for (TZorSuperButton* b : {form->Button1, form->Button2, form->ButtonW, form->Button3, form->Button4, form->Button6}) {
        EXPECT_EQ(b->height(), 45);
        EXPECT_EQ(b->ColorSB(), ZRed);
        EXPECT_EQ(b->ColorMouse(), clr::Lime);
        EXPECT_TRUE(b->LightFont());
        EXPECT_TRUE(b->LightRect());
        EXPECT_TRUE(b->Kontur());
        EXPECT_TRUE(b->GrayDis());
        EXPECT_EQ(b->Font().Name, QStringLiteral("Comic Sans MS"));
        EXPECT_TRUE(b->Font().Bold);
        EXPECT_EQ(b->Font().Height, 22);
        EXPECT_EQ(b->Font().Color, clr::Yellow);
    }
}

TEST_F(MainWindowTest, BoardIsCentredForEverySize)
{
    ShowMainView();
    struct Case { int n; QRect rect; };
    for (const Case k : {Case{4, {287, 162, 280, 280}}, Case{5, {266, 141, 322, 322}}, Case{6, {244, 119, 366, 366}},
                         Case{7, {224, 98, 407, 407}}, Case{8, {202, 77, 450, 450}}}) {
        Unit1::BoardSize = k.n;
        form->DrawBoard();
        EXPECT_EQ(form->Image1->geometry(), k.rect) << k.n;
        EXPECT_EQ(form->Image1->Picture().size(), k.rect.size()) << k.n;
        EXPECT_TRUE(PaintedBoardAgrees()) << k.n;
    }
}

TEST_F(MainWindowTest, NewGameDealsPaintsAndWaitsForTheFirstMove)
{
    ShowMainView();
    for (int n = 4; n <= 8; ++n) {
        Unit1::BoardSize = n;
        Unit1::Moves = 7;
        Unit1::Score = 993;
        form->Sounds.clear();
        form->NewGame();
        EXPECT_EQ(Unit1::Moves, 0);
        EXPECT_EQ(Unit1::Score, 0);
        EXPECT_EQ(Unit1::FiguresPerColour, n - 1);
        EXPECT_EQ(Unit1::ColourCount, n + 1);
        EXPECT_EQ(CountBlocks(Unit1::Board, n), 0);
        EXPECT_TRUE(PaintedBoardAgrees()) << n;
        EXPECT_EQ(form->Sounds, std::vector<QString>{QStringLiteral("WBegin")});
        EXPECT_FALSE(form->Button1->isEnabled());
    }
}

TEST_F(MainWindowTest, AMoveSlidesCountsAndEnablesNewGame)
{
    ShowMainView();
    PutBoard(4, FromRows({"1123", "4.52", "3452", "4315"}));
    form->Button1->setEnabled(false);
    ClickCell(2, 1); // slides down into the empty cell
    EXPECT_EQ(Unit1::Board(2, 2), 1);
    EXPECT_EQ(Unit1::Board(2, 1), 0);
    EXPECT_EQ(Unit1::Moves, 1);
    EXPECT_EQ(Unit1::Score, 999);
    EXPECT_EQ(form->Sounds, std::vector<QString>{QStringLiteral("WMove")});
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(PaintedBoardAgrees());
    EXPECT_EQ(Unit1::LastColumn, 2);
    EXPECT_EQ(Unit1::LastRow, 1);
    EXPECT_EQ(Unit1::MovingColour, 1);
}

TEST_F(MainWindowTest, AfterAClickThePointerMovesOnePixelRightForTheHover)
{
    ShowMainView();
    PutBoard(4, FromRows({"1123", "4.52", "3452", "4315"}));
    form->Image1->setCursor(Qt::PointingHandCursor);
    const QPoint before(300, 200);
    QCursor::setPos(before);
    ClickCell(2, 1);
    EXPECT_EQ(Unit1::Moves, 1);
    EXPECT_EQ(QCursor::pos(), before + QPoint(1, 0));
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::ArrowCursor);
    // A click that moves nothing nudges the pointer too.
    ClickCell(4, 4);
    EXPECT_EQ(Unit1::Moves, 1);
    EXPECT_EQ(QCursor::pos(), before + QPoint(2, 0));
}

TEST_F(MainWindowTest, ClicksThatMoveNothing)
{
    ShowMainView();
    const TBoard board = FromRows({"1a23", "4.52", "3452", "4315"});
    PutBoard(4, board, 5);
    form->Button1->setEnabled(false); // as a deal leaves it
    struct Case { int x, y; const char* what; };
    const int o = BoardOrigin(4);
    for (const Case k : {Case{o + 21, o + 21, "a free figure with the empty cell diagonal"},
                         Case{o + 63, o + 21, "a locked figure"}, Case{o + 63, o + 63, "the empty cell"},
                         Case{o - 42, o + 63, "42 pixels left of the board"}, Case{5, 5, "the frame"},
                         Case{o + 4 * 42 + 2, o + 63, "right of the last column"}}) {
        form->Image1MouseUp(Qt::LeftButton, k.x, k.y);
        EXPECT_EQ(Unit1::Board, board) << k.what;
        EXPECT_EQ(Unit1::Moves, 5) << k.what;
        EXPECT_TRUE(form->Sounds.empty()) << k.what;
        EXPECT_TRUE(PaintedBoardAgrees()) << k.what;
        EXPECT_FALSE(form->Button1->isEnabled()) << k.what << ": only a move enables New Game";
    }
    EXPECT_EQ(Unit1::Score, 995);
}

TEST_F(MainWindowTest, AClickLeftOfTheFirstColumnActsOnColumnOne)
{
    ShowMainView();
    PutBoard(4, FromRows({"1123", ".452", "3452", "4315"}));
    const int o = BoardOrigin(4);
    form->Image1MouseUp(Qt::RightButton, o - 20, o + 42 + 5); // every mouse button moves
    EXPECT_EQ(Unit1::Moves, 0) << "row 2 of column 1 is the empty cell";
    form->Image1MouseUp(Qt::RightButton, o - 20, o + 5);
    EXPECT_EQ(Unit1::Moves, 1);
    EXPECT_EQ(Unit1::Board(1, 2), 1);
}

TEST_F(MainWindowTest, TheMoveThatLocksAColourPlaysWBlockAndGains199)
{
    ShowMainView();
    PutBoard(4, FromRows({"1123", "4.12", "3542", "5345"}), 10);
    ASSERT_EQ(Unit1::Score, 990);
    ClickCell(3, 2); // joins the lone figure of colour 1 to its pair
    EXPECT_EQ(CountBlocks(Unit1::Board, 4), 1);
    EXPECT_EQ(Unit1::Score, 990 + 199);
    EXPECT_EQ(form->Sounds, (std::vector<QString>{QStringLiteral("WMove"), QStringLiteral("WBlock")}));
    EXPECT_EQ(Unit1::Board(2, 2), 11);
    EXPECT_TRUE(PaintedBoardAgrees()) << "the colour shows its square tiles";
    EXPECT_EQ(form->EndOfGameRuns, 0);
}

TEST_F(MainWindowTest, TheWinningMovePlaysWWinAndEndsTheGameOnce)
{
    ShowMainView();
    PutBoard(4, FromRows({"aabb", "acb5", "cc5.", "ddd5"}), 30);
    ClickCell(3, 3);
    EXPECT_EQ(CountBlocks(Unit1::Board, 4), 5);
    EXPECT_EQ(form->Sounds, (std::vector<QString>{QStringLiteral("WMove"), QStringLiteral("WWin")}));
    EXPECT_EQ(form->EndOfGameRuns, 1);
    EXPECT_EQ(form->ScoreAtEndOfGame, 1000 - 31 + 1000) << "the panels are up to date before the end of the game";
    EXPECT_TRUE(PaintedBoardAgrees());
    // Nothing is left to move: further clicks change nothing and end nothing again.
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            ClickCell(c, r);
    EXPECT_EQ(Unit1::Moves, 31);
    EXPECT_EQ(form->EndOfGameRuns, 1);
}

TEST_F(MainWindowTest, EveryMoveIsPaintedToItsEndAndCountedOnce)
{
    ShowMainView();
    std::mt19937 rng(7);
    for (int n : {4, 6, 8}) {
        Unit1::BoardSize = n;
        form->NewGame();
        for (int move = 1; move <= 25; ++move) {
            // A free figure next to the empty cell, picked at random.
            std::vector<std::pair<int, int>> movable;
            for (int c = 1; c <= n; ++c)
                for (int r = 1; r <= n; ++r)
                    if (IsFreeFigure(Unit1::Board(c, r)) && EmptyNeighbour(Unit1::Board, n, c, r) != MoveDirection::None)
                        movable.push_back({c, r});
            if (movable.empty())
                break;
            const auto [c, r] = movable[rng() % movable.size()];
            const int movesBefore = Unit1::Moves;
            ClickCell(c, r);
            ASSERT_EQ(Unit1::Moves, movesBefore + 1);
            ASSERT_EQ(Unit1::Score, ScoreFor(n, Unit1::Moves, CountBlocks(Unit1::Board, n)));
            ASSERT_TRUE(PaintedBoardAgrees()) << "size " << n << " move " << move;
        }
    }
}

TEST_F(MainWindowTest, ClicksDuringASlideAreIgnored)
{
    ShowMainView();
    PutBoard(4, FromRows({"1123", "4.52", "3452", "4315"}));
    form->Button1->setEnabled(false);
    int handledDuringSlide = 0;
    // Fires while the slide lets the window handle its messages.
    QTimer::singleShot(0, form.get(), [&] {
        ++handledDuringSlide;
        EXPECT_TRUE(Unit1::MoveInProgress);
        ClickCell(1, 1);       // a figure next to the cell the slide is leaving
        ClickCell(2, 2);       // the sliding figure, already in its new cell on the board
        form->Button1Click();  // New Game, enabled at the start of the slide
    });
    ClickCell(2, 1);
    EXPECT_EQ(handledDuringSlide, 1);
    EXPECT_FALSE(Unit1::MoveInProgress);
    EXPECT_EQ(Unit1::Moves, 1);
    EXPECT_EQ(Unit1::Score, 999);
    EXPECT_EQ(Unit1::Board, FromRows({"1.23", "4152", "3452", "4315"}));
    EXPECT_TRUE(PaintedBoardAgrees());
    EXPECT_EQ(form->Sounds, std::vector<QString>{QStringLiteral("WMove")});
    // After the move the next click is handled as usual.
    ClickCell(1, 1);
    EXPECT_EQ(Unit1::Moves, 2);
    EXPECT_TRUE(PaintedBoardAgrees());
}

TEST_F(MainWindowTest, HoverShowsAHandOverMovableFiguresOnly)
{
    ShowMainView();
    PutBoard(4, FromRows({"1a23", "4.52", "3452", "4315"}));
    const int o = BoardOrigin(4);
    struct Case { int c, r; bool hand; };
    for (const Case k : {Case{1, 2, true}, Case{3, 2, true}, Case{2, 3, true}, Case{1, 1, false},
                         Case{2, 1, false}, Case{2, 2, false}, Case{4, 4, false}}) {
        form->Image1MouseMove(o + (k.c - 1) * 42 + 10, o + (k.r - 1) * 42 + 10);
        EXPECT_EQ(form->Image1->cursor().shape(), k.hand ? Qt::PointingHandCursor : Qt::ArrowCursor) << k.c << "," << k.r;
    }
}

TEST_F(MainWindowTest, LanguageSwitchesCaptionsAndButtons)
{
    ShowMainView();
    struct Case { std::uint8_t language; const char* title; const char* newGame; const char* exit; };
    for (const Case k : {Case{1, "Моксалин", "Новая игра", "Выход"}, Case{0, "Moxaline", "New Game", "Exit"}}) {
        Texts::LanguageIndex = k.language;
        ApplyLanguage();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(k.title));
        EXPECT_EQ(form->Button1->text(), QString::fromUtf8(k.newGame));
        EXPECT_EQ(form->Button6->text(), QString::fromUtf8(k.exit));
    }
    Texts::LanguageIndex = 1;
    ApplyLanguage();
    EXPECT_EQ(form->Button2->text(), QString::fromUtf8("Чемпионы"));
    EXPECT_EQ(form->ButtonW->text(), QString::fromUtf8("Правила"));
    EXPECT_EQ(form->Button3->text(), QString::fromUtf8("Настройки"));
    EXPECT_EQ(form->Button4->text(), QString::fromUtf8("О программе"));
    Texts::LanguageIndex = 0;
}

namespace {
// Runs action on the next modal window that opens, then closes that window.
void OnNextModal(std::function<void(QWidget*)> action)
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
    ShowMainView();
    FormOpt = new TFormOpt(form.get());
    struct Case { int sizeIndex, languageIndex; bool deals; const char* newGame; };
    for (const Case k : {Case{2, 0, true, "New Game"}, Case{2, 1, false, "Новая игра"}, Case{4, 1, true, "Новая игра"},
                         Case{4, 0, false, "New Game"}}) {
        const TBoard before = Unit1::Board;
        form->Sounds.clear();
        OnNextModal([&](QWidget*) {
            FormOpt->ComboBox1Change(k.sizeIndex);
            FormOpt->ComboBox2Change(k.languageIndex);
        });
        form->Button3Click();
        EXPECT_EQ(Unit1::BoardSize, k.sizeIndex + 4);
        EXPECT_EQ(form->Button1->text(), QString::fromUtf8(k.newGame));
        if (k.deals) {
            EXPECT_EQ(form->Sounds, (std::vector<QString>{"WClick", "WBegin"}));
            EXPECT_EQ(form->Image1->width(), BoardPictureSize(k.sizeIndex + 4));
            EXPECT_TRUE(PaintedBoardAgrees());
        } else {
            EXPECT_EQ(form->Sounds, std::vector<QString>{"WClick"});
            EXPECT_EQ(Unit1::Board, before);
        }
    }
    delete FormOpt;
    FormOpt = nullptr;
    Texts::LanguageIndex = 0;
}

TEST_F(MainWindowTest, StoreAndDownloadWithoutLinksSayWhatIsMissing)
{
    ShowMainView();
    ServiceDirectory::StoreLink.clear();
    ServiceDirectory::DownloadLink.clear();
    struct Case { std::uint8_t language; void (TForm1::*click)(); const char* notice; };
    for (const Case k : {Case{0, &TForm1::ImageGPClick, "\"Moxaline\" on Google Play are temporarily unavailable!"},
                         Case{1, &TForm1::ImageGPClick, "\"Моксалин\" на Google Play временно недоступны!"},
                         Case{0, &TForm1::ImageAnClick, "\"Moxaline\" in Apk are temporarily unavailable!"},
                         Case{1, &TForm1::ImageAnClick, "\"Моксалин\" в формате Apk временно недоступны!"}}) {
        Texts::LanguageIndex = k.language;
        QString shown;
        OnNextModal([&](QWidget*) { shown = FLink::Headline; });
        (form.get()->*k.click)();
        EXPECT_EQ(shown, QString::fromUtf8(k.notice));
    }
    Texts::LanguageIndex = 0;
}

TEST_F(MainWindowTest, AMissingChampionTableStopsTheStartAfterTheSplash)
{
    // No champion tables lie beside the test program: the first one tested is missing.
    form->show();
    QString message;
    OnNextModal([&](QWidget* box) { message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text(); });
    form->FormFirstPaint();
    EXPECT_EQ(message, QStringLiteral("Can`t find file \"Moxaline.cl4\"!"));
    EXPECT_EQ(form->ImageZ->geometry(), QRect(0, 0, 850, 600)) << "the splash is drawn before the tables are tested";
    EXPECT_FALSE(form->isVisible()) << "the main window is closed";
    EXPECT_TRUE(Unit1::Closing);
    EXPECT_TRUE(form->Button1->text().isEmpty()) << "the start stops before the language is applied";
    form->Timer3->stop();
}
