#include "app/Unit1.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/FName.h"
#include "app/FOpt.h"
#include "app/GamePictures.h"
#include "app/Language.h"
#include "app/Panels.h"
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "app/Slide.h"
#include "app/Splash.h"
#include "app/Texts.h"
#include "app/Unit3.h"
#include "common/FLink.h"
#include "common/UGames.h"
#include "common/Zor_FAbout.h"
#include "common/ZorSuperButton.h"
#include "platform/Http.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <random>

namespace {

constexpr int ClientWidth = 850;
constexpr int ClientHeight = 600;
constexpr int MainButtonFontHeight = 22;

std::mt19937 ClockSeededGenerator()
{
    return std::mt19937(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

// ---------------------------------------------------------------------------------------
// Steps of the start, the buttons and a won game that other units carry out. Each is
// called exactly where it belongs and does nothing until its unit is part of the game.
// ---------------------------------------------------------------------------------------

// The Darad Aru Vad window starts on its table of Windows games, ClubGamePrefix := "anymx",
// RatingGameOn := false. The service calls and the tournament window plug in here.
void ResetOnlineStateAtCreate() {}
// The empty photos OwnPhoto and ChairPhoto that the club windows fill. The club plugs in here.
void CreateClubPhotos() {}
// The start report to the statistics service. The statistics calls plug in here.
void ReportStart() {}
// The start-up login with the local user file; AccState 2 on success. The account calls plug in here.
void StartUpLogin() {}
// Places and paints the top row of picture buttons with their hints. The rated games plug in here.
void ShowOnlineIcons() {}
// The rated-game part of New Game: confirm a running rated game, open the club window with
// RatingChoiceOpen set, register a rated game, repaint the account lamp. False when the player
// keeps the running rated game. The rated games and the club window plug in here.
bool RatedNewGameStep() { return true; }
// The dealt game reported to the statistics service (SendGameStart). The statistics calls plug in here.
void ReportDealtGame() {}
// The rating update of a won rated game and RatingGameOn := false. The rated games plug in here.
void UpdateRatingAfterWin() {}
// WTScore := score, WTPlace := -1 and the result window TFormServerWrite. The result submission plugs in here.
void OfferResultSubmission(int /*score*/) {}
// The Zors of a rated game with places 1..10, then AccState 3 becomes 2. The rated games plug in here.
void RewardAndCloseRatedGame() {}
// The top row: the Darad Aru Vad tables, the statistics window, the club window with the
// account lamp. The tournament, statistics and rated games plug in here.
void OpenTournamentTables() {}
void OpenStatistics() {}
void OpenClubFromAccountIcon() {}

// The product name in the interface language, in double quotes, as the store notices name it.
QString QuotedProductName()
{
    return QLatin1Char('"') + Tx(tp::Moxaline) + QLatin1Char('"');
}

// The windows created once at start, shown modally; each is there from program start on.
void ShowModal(QDialog* window)
{
    if (window)
        window->exec();
}

} // namespace

void Unit1::PaintBackgroundBehind(ImageBox& box)
{
    box.GetCanvas().Draw(-box.x(), -box.y(), Background.Image());
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    Form1 = this;
    setFixedSize(ClientWidth, ClientHeight);
    // Black until the splash is drawn over the whole client area.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    PlaceControls();
    StyleButtons();
    LoadStillPictures();
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::PlaceControls()
{
    auto image = [this](int left, int top, int width, int height) {
        auto* box = new ImageBox(this);
        SizeImageBox(box, left, top, width, height);
        return box;
    };
    auto button = [this](int left, int top, int width, int height) {
        auto* b = new TZorSuperButton(this);
        b->setGeometry(left, top, width, height);
        return b;
    };
    Image1 = image(200, 80, 450, 450);
    ImageCell = image(5, 550, 42, 42);
    ImageZ = image(625, 550, 36, 31);
    ImMoves = image(10, 80, 180, 130);
    ImScore = image(660, 80, 180, 130);
    ImCaption = image(225, 5, 400, 70);
    ImWT = image(5, 5, 48, 48);
    ImStat = image(58, 5, 48, 48);
    ImAc = image(111, 5, 48, 48);
    ImageGP = image(ClientWidth - 159, 5, 48, 48);
    ImHelp = image(ClientWidth - 106, 5, 48, 48);
    ImageAn = image(ClientWidth - 53, 5, 48, 48);
    Button1 = button(10, 260, 180, 45);
    Button2 = button(10, 380, 180, 45);
    ButtonW = button(10, 500, 180, 45);
    Button3 = button(660, 260, 180, 45);
    Button4 = button(660, 380, 180, 45);
    Button6 = button(335, 545, 180, 45);
    Timer3 = new QTimer(this);
    Timer3->setInterval(10);
    IdHTTP1 = std::make_unique<HttpClient>();

    ImageCell->hide();
    for (ImageBox* hidden : {ImMoves, ImScore, ImCaption, ImWT, ImStat, ImAc, ImageGP, ImHelp, ImageAn})
        hidden->hide();
    for (ImageBox* icon : {ImWT, ImStat, ImAc, ImageGP, ImHelp, ImageAn})
        icon->setCursor(Qt::PointingHandCursor);
}

void TForm1::StyleButtons()
{
    for (TZorSuperButton* b : {Button1, Button2, ButtonW, Button3, Button4, Button6}) {
        ApplyGameButtonLook(b);
        b->SetGrayDis(true);
    }
}

// The pictures the window holds from the start: the empty cell and the nine squares of the splash.
void TForm1::LoadStillPictures()
{
    ImageCell->Picture() = ResourcePicture(QStringLiteral("ImageCell")).convertToFormat(QImage::Format_RGB32);
    for (int j = 1; j <= 9; ++j)
        ImageList2.push_back(ResourcePicture(QStringLiteral("Square%1").arg(j)));
}

// The top row over the background behind it, so it looks transparent, with the pictures of
// the statistics and help icons.
void TForm1::PaintTopRowIcons()
{
    for (ImageBox* icon : {ImWT, ImStat, ImAc, ImageGP, ImHelp, ImageAn})
        Unit1::PaintBackgroundBehind(*icon);
    ImStat->GetCanvas().Draw(0, 0, ResourcePicture(QStringLiteral("Stat48")));
    ImHelp->GetCanvas().Draw(0, 0, ResourcePicture(QStringLiteral("Help48")));
}

void TForm1::ConnectHandlers()
{
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(ImageZ, &ImageBox::Click, this, &TForm1::ImageZClick);
    connect(Image1, &ImageBox::MouseUp, this, &TForm1::Image1MouseUp);
    connect(Image1, &ImageBox::MouseMove, this, &TForm1::Image1MouseMove);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ButtonW, &QPushButton::clicked, this, &TForm1::ButtonWClick);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ImWT, &ImageBox::Click, this, &TForm1::ImWTClick);
    connect(ImStat, &ImageBox::Click, this, &TForm1::ImStatClick);
    connect(ImAc, &ImageBox::Click, this, &TForm1::ImAcClick);
    connect(ImHelp, &ImageBox::Click, this, &TForm1::ImHelpClick);
    connect(ImageGP, &ImageBox::Click, this, &TForm1::ImageGPClick);
    connect(ImageAn, &ImageBox::Click, this, &TForm1::ImageAnClick);
}

// ----- Creation, first paint, splash, closing -----

void TForm1::FormCreate()
{
    UGames::LoadJpegResource(QStringLiteral("BGB"), Unit1::Background);
    PaintTopRowIcons();
    Unit1::Closing = false;
    Unit1::MainViewShown = false;
    ShowGameControls(false);
    Unit1::FirstPaintPending = true;
    ReadNewsAndLinks();
    setWindowTitle(Tx(tp::Moxaline));
    LoadSettings();
    ResetOnlineStateAtCreate();
    Unit1::GameUnderWay = false;
    CreateClubPhotos();
}

void TForm1::paintEvent(QPaintEvent*)
{
    FormPaint();
}

void TForm1::FormPaint()
{
    if (Unit1::FirstPaintPending) {
        Unit1::FirstPaintPending = false;
        // The start sequence shows message boxes and asks the services, which must not happen
        // inside a paint: it runs as soon as this first paint is done.
        QTimer::singleShot(0, this, &TForm1::FormFirstPaint);
    }
    if (Unit1::MainViewShown && !Unit1::Closing) {
        QPainter painter(this);
        painter.drawImage(0, 0, Unit1::Background.Image());
    }
}

void TForm1::FormFirstPaint()
{
    LoadSettings();
    DrawSplash(*ImageZ, QSize(ClientWidth, ClientHeight),
               {Tx(tp::ReleaseDate), Tx(tp::SplashCredit), QString::fromUtf8(tl::Version)});
    ImageZ->raise();
    Timer3->start();
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
        if (!CheckChampionFile(Champions::ChampionFileName(n), true, this))
            return; // reported; the main window is closed and the program ends
    ApplyLanguage();
    if (ServiceDirectory::NewsRecord.Show)
        ShowNotice(ServiceDirectory::NewsRecord.Headline, ServiceDirectory::NewsRecord.SecondLine,
                   ServiceDirectory::NewsRecord.Link);
    if (!Champions::IsMakersOwnCopy()) {
        ReportStart();
        SaveSettings();
    }
    StartUpLogin();
}

void TForm1::Timer3Timer()
{
    AnimateSplash(*ImageZ, Tx(tp::MOXALINE), ImageList2);
}

void TForm1::ImageZClick()
{
    ImageZ->hide();
    // Nothing shows the splash again: its animation stops with it.
    Timer3->stop();
    ShowGameControls(true);
    ShowOnlineIcons();
    ClearBoard();
    DrawBoard();
    Unit1::MainViewShown = true;
    update();
}

void TForm1::ShowGameControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Button1, Button2, ButtonW, Button3, Button4, Button6,
                                                      ImageGP, ImHelp, ImStat, ImMoves, ImScore})
        w->setVisible(visible);
    if (visible) {
        DrawScorePanel();
        DrawMovesPanel();
        ImCaption->show();
    }
    TFont font = Button1->Font();
    font.Name = QStringLiteral("Comic Sans MS");
    font.Bold = true;
    font.Height = MainButtonFontHeight;
    for (TZorSuperButton* b : {Button1, Button2, ButtonW, Button3, Button4, Button6})
        b->SetFont(font);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormCloseQuery();
    FormClose();
    event->accept();
}

void TForm1::FormCloseQuery()
{
    Unit1::Closing = true;
    Unit1::Background = JpegPicture();
}

void TForm1::FormClose()
{
    SaveSettings();
}

// ----- The board -----

void TForm1::ClearBoard()
{
    Unit1::Board = TBoard{};
}

void TForm1::NewGame()
{
    using namespace Unit1;
    SetTimerResolution1ms();
    Moves = 0;
    DrawMovesPanel();
    Score = 0;
    DrawScorePanel();
    FiguresPerColour = BoardSize - 1;
    ColourCount = BoardSize + 1;
    std::mt19937 generator = ClockSeededGenerator();
    Board = DealBoard(BoardSize, generator);
    DrawBoard();
    PlaySound(QStringLiteral("WBegin"));
    if (!Champions::IsMakersOwnCopy())
        ReportDealtGame();
    Button1->setEnabled(false);
}

void TForm1::DrawBoard()
{
    const int n = Unit1::BoardSize;
    const QImage board = ResourcePicture(QStringLiteral("POLE%1").arg(n));
    const int side = BoardPictureSize(n);
    const int left = CentredBoardOffset(width(), side);
    const int top = CentredBoardOffset(height(), side);
    SizeImageBox(Image1, left, top, side, side);
    Unit1::PaintBackgroundBehind(*Image1);
    Image1->GetCanvas().Draw(0, 0, board);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            DrawFigure(c, r, Unit1::Board(c, r));
    Image1->update();
}

void TForm1::DrawFigure(int column, int row, int code)
{
    const int origin = BoardOrigin(Unit1::BoardSize);
    const int x = CellStart(column, origin);
    const int y = CellStart(row, origin);
    if (IsFreeFigure(std::uint8_t(code)))
        Image1->GetCanvas().Draw(x + 3, y + 3, ResourcePicture(FreeFigureName(code)));
    else if (IsLockedFigure(std::uint8_t(code)))
        Image1->GetCanvas().Draw(x, y, ResourcePicture(LockedFigureName(code - LockedOffset)));
}

void TForm1::DrawEmptyCell(int column, int row)
{
    const int origin = BoardOrigin(Unit1::BoardSize);
    Image1->GetCanvas().Draw(CellStart(column, origin), CellStart(row, origin), ImageCell->Picture());
}

// ----- Moves -----

void TForm1::Image1MouseMove(int x, int y)
{
    const int n = Unit1::BoardSize;
    const CellIndex cell = HitCell(x, y, BoardOrigin(n));
    const bool movable = IsOnBoard(cell, n) && IsFreeFigure(Unit1::Board(cell.Column, cell.Row))
                         && EmptyNeighbour(Unit1::Board, n, cell.Column, cell.Row) != MoveDirection::None;
    Image1->setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A move. The board model changes first, then the figure slides across the two cells.
//
// Clicks during a slide: between frames the window repaints and runs its timers but holds
// mouse and keyboard input back, so whatever the player clicks meanwhile is handled, in order,
// once this move is complete. Anything that still reaches the board, New Game or Options while
// the slide runs (MoveInProgress) is ignored. So every move is painted to its end before the
// next one starts, and Moves and Score count each move once.
void TForm1::Image1MouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    using namespace Unit1;
    if (MoveInProgress)
        return;
    const int n = BoardSize;
    const CellIndex cell = HitCell(x, y, BoardOrigin(n));
    if (!IsOnBoard(cell, n) || !IsFreeFigure(Board(cell.Column, cell.Row)))
        return;
    MoveInProgress = true;

    const int blocksBefore = CountBlocks(Board, n);
    LastColumn = cell.Column;
    LastRow = cell.Row;
    MovingColour = Board(cell.Column, cell.Row);
    const MoveDirection direction = MoveFigure(Board, n, cell.Column, cell.Row);
    if (direction != MoveDirection::None) {
        ++Moves;
        PlaySound(QStringLiteral("WMove"));
    }
    Board = LockBlocks(Board, n);

    int column = cell.Column, row = cell.Row;
    if (direction != MoveDirection::None) {
        SlideFigure(column, row, direction);
        StepCell(direction, column, row);
    }
    RepaintCell(column, row, MovingColour);

    const int blocks = CountBlocks(Board, n);
    if (blocks > blocksBefore)
        RepaintLockedColour(MovingColour);
    Image1->update();
    Image1->setCursor(Qt::ArrowCursor);
    NudgePointer();

    const bool won = blocks == n + 1;
    if (won)
        PlaySound(QStringLiteral("WWin"));
    else if (blocks > blocksBefore)
        PlaySound(QStringLiteral("WBlock"));
    Score = ScoreFor(n, Moves, blocks);
    DrawMovesPanel();
    DrawScorePanel();
    MoveInProgress = false;
    if (won)
        EndOfGame();
}

void TForm1::SlideFigure(int fromColumn, int fromRow, MoveDirection direction)
{
    const QImage figure = ResourcePicture(FreeFigureName(Unit1::MovingColour));
    DrawEmptyCell(fromColumn, fromRow);
    const SlidePlan plan = PlanSlide(fromColumn, fromRow, direction, BoardOrigin(Unit1::BoardSize));
    const QImage background = Image1->Picture().copy(plan.Left, plan.Top, plan.Width, plan.Height);
    Button1->setEnabled(true);
    for (int d : plan.Offsets) {
        QImage frame = background;
        Canvas frameCanvas(&frame);
        if (plan.Sideways)
            frameCanvas.Draw(d, 3, figure);
        else
            frameCanvas.Draw(3, d, figure);
        Image1->GetCanvas().Draw(plan.Left, plan.Top, frame);
        Image1->repaint(plan.Left, plan.Top, plan.Width, plan.Height);
        SleepMs(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TForm1::RepaintLockedColour(int colour)
{
    const int n = Unit1::BoardSize;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (Unit1::Board(c, r) == colour + LockedOffset)
                RepaintCell(c, r, colour + LockedOffset);
}

// A figure painted anew in its cell, on the empty-cell picture: painting a picture with soft
// edges over itself would darken its rim a little more at every repaint.
void TForm1::RepaintCell(int column, int row, int code)
{
    DrawEmptyCell(column, row);
    DrawFigure(column, row, code);
}

// One pixel to the right, so the hover handler looks at the changed board.
void TForm1::NudgePointer()
{
    SetMousePos(MousePos() + QPoint(1, 0));
}

// A won game: the rated game's result, the champion table, the Darad Aru Vad submission and
// the club currency, in this order.
void TForm1::EndOfGame()
{
    UpdateRatingAfterWin();
    const QString fileName = Champions::ChampionFileName(Unit1::BoardSize);
    if (!CheckChampionFile(fileName, true, this))
        return; // reported; the program ends
    if (Unit1::Score >= TenthChampionScore(fileName)) {
        Champions::NameEntered = false;
        ShowModal(FormName);
        if (!CheckChampionFile(fileName, true, this))
            return;
        if (Champions::NameEntered)
            AddChampion(Champions::WinnerName, Unit1::Score, fileName, this);
    }
    OfferResultSubmission(Unit1::Score);
    RewardAndCloseRatedGame();
    Unit1::GameUnderWay = false;
}

void TForm1::PlaySound(const QString& name)
{
    UGames::PlayResourceSound(name);
}

// ----- Buttons -----

void TForm1::Button1Click()
{
    if (Unit1::MoveInProgress)
        return;
    PlaySound(QStringLiteral("WClick"));
    if (RatedNewGameStep())
        NewGame();
    Unit1::GameUnderWay = true;
}

void TForm1::Button2Click()
{
    ShowChampionsWindow(QStringLiteral("champ"));
}

void TForm1::ButtonWClick()
{
    ShowChampionsWindow(QStringLiteral("helps"));
}

// The champions and rules window in one of its two modes, "champ" or "helps".
void TForm1::ShowChampionsWindow(const QString& mode)
{
    PlaySound(QStringLiteral("WClick"));
    Unit1::ChampionsWindowMode = mode;
    ShowModal(FormCh);
}

void TForm1::Button3Click()
{
    if (Unit1::MoveInProgress)
        return;
    PlaySound(QStringLiteral("WClick"));
    const int sizeBefore = Unit1::BoardSize;
    ShowModal(FormOpt);
    if (Unit1::BoardSize != sizeBefore)
        NewGame();
}

void TForm1::Button4Click()
{
    PlaySound(QStringLiteral("WClick"));
    ShowModal(FormAbout);
}

void TForm1::Button6Click()
{
    PlaySound(QStringLiteral("WClick"));
    close();
}

// ----- Picture buttons of the top row -----

void TForm1::ImWTClick()
{
    PlaySound(QStringLiteral("WClick"));
    OpenTournamentTables();
}

void TForm1::ImStatClick()
{
    PlaySound(QStringLiteral("WClick"));
    OpenStatistics();
}

void TForm1::ImAcClick()
{
    PlaySound(QStringLiteral("WClick"));
    OpenClubFromAccountIcon();
}

void TForm1::ImHelpClick()
{
    PlaySound(QStringLiteral("WClick"));
    std::mt19937 generator = ClockSeededGenerator();
    const auto& pages = ProgramConfig().HelpPages;
    OpenAddress(pages[std::uniform_int_distribution<int>(0, 1)(generator)]);
}

void TForm1::ImageGPClick()
{
    PlaySound(QStringLiteral("WClick"));
    if (!ServiceDirectory::StoreLink.isEmpty())
        OpenAddress(ServiceDirectory::StoreLink);
    else
        ShowNotice(QuotedProductName() + Tx(tp::On) + Tx(tp::GooglePlayUnavailable));
}

void TForm1::ImageAnClick()
{
    PlaySound(QStringLiteral("WClick"));
    const QString link = ServiceDirectory::DownloadLink;
    if (link.isEmpty()) {
        ShowNotice(QuotedProductName() + QLatin1Char(' ') + Tx(tp::InApkUnavailable));
        return;
    }
    const QString fileName = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    const QString extension = link.mid(link.lastIndexOf(QLatin1Char('.')) + 1);
    const QString target = SaveFileDialog(this, Tx(tp::Download), QStringLiteral("%1 (*.%1)").arg(extension),
                                          UGames::ExeFolder() + fileName);
    if (target.isEmpty())
        return;
    HttpClient client;
    const HttpResult result = client.Get(link);
    QFile file(target);
    if (result.ok && file.open(QIODevice::WriteOnly))
        file.write(result.body);
}
