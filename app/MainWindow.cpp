#include "app/MainWindow.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/WinnerNameDialog.h"
#include "app/OptionsDialog.h"
#include "app/GamePictures.h"
#include "app/KeyboardPlay.h"
#include "wire/MoveList.h"
#include "app/Language.h"
#include "app/OnlinePlay.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "app/PackageDownload.h"
#include "app/Panels.h"
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "app/Slide.h"
#include "app/Splash.h"
#include "common/Texts.h"
#include "app/ChampionsWindow.h"
#include "common/NoticeWindow.h"
#include "common/MediaHelpers.h"
#include "common/AboutWindow.h"
#include "common/PillButton.h"
#include "club/AccountLamp.h"
#include "club/AccountService.h"
#include "club/ClubWindow.h"
#include "club/RatedGames.h"
#include "club/StartUpLogin.h"
#include "club/UserFile.h"
#include "wire/HiddenStrings.h"
#include "online/RequestFrame.h"
#include "platform/Fonts.h"
#include "platform/Http.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <random>

namespace {

constexpr int ClientWidth = 850;
constexpr int ClientHeight = 600;
constexpr int MainButtonFontHeight = 22;

// The seed of a game dealt without a ticket: the clock's nanoseconds mixed with the system's
// random device, so two copies started at once deal apart.
std::uint64_t offlineSeed()
{
    std::random_device device;
    const std::uint64_t drawn = (std::uint64_t(device()) << 32) | device();
    return drawn ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

std::mt19937 clockSeededGenerator()
{
    return std::mt19937(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

// Paints the icon over the background behind it and sets its hint.
void placeIcon(ImageBox* icon, const QImage& background, const QString& pictureName, const QString& hint)
{
    paintBackgroundBehind(*icon, background);
    icon->canvas().draw(0, 0, MoxOnline::onlinePicture(pictureName));
    icon->update();
    icon->setToolTip(hint);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The product name in the interface language, in double quotes, as the store notices name it.
QString quotedProductName()
{
    return QLatin1Char('"') + Tx(tp::Moxaline) + QLatin1Char('"');
}

// The windows created once at start, shown modally; each is there from program start on.
void showModal(QDialog* window)
{
    if (window)
        window->exec();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(ClientWidth, ClientHeight);
    // Black until the splash is drawn over the whole client area.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    placeControls();
    styleButtons();
    loadStillPictures();
    connectHandlers();
    onCreate();
}

MainWindow::~MainWindow()
{
    // The online side goes first: it reads the settings and the game state, members of this.
    delete online_;
}

void MainWindow::placeControls()
{
    auto image = [this](int left, int top, int width, int height) {
        auto* box = new ImageBox(this);
        sizeImageBox(box, left, top, width, height);
        return box;
    };
    auto button = [this](int left, int top, int width, int height) {
        auto* b = new PillButton(this);
        b->setGeometry(left, top, width, height);
        return b;
    };
    board = image(200, 80, 450, 450);
    emptyCellPicture = image(5, 550, 42, 42);
    splash = image(625, 550, 36, 31);
    movesPanel = image(10, 80, 180, 130);
    scorePanel = image(660, 80, 180, 130);
    titlePicture = image(225, 5, 400, 70);
    tournamentIcon = image(5, 5, 48, 48);
    statisticsIcon = image(58, 5, 48, 48);
    accountIcon = image(111, 5, 48, 48);
    storeIcon = image(ClientWidth - 159, 5, 48, 48);
    helpIcon = image(ClientWidth - 106, 5, 48, 48);
    downloadIcon = image(ClientWidth - 53, 5, 48, 48);
    newGameButton = button(10, 260, 180, 45);
    championsButton = button(10, 380, 180, 45);
    rulesButton = button(10, 500, 180, 45);
    optionsButton = button(660, 260, 180, 45);
    aboutButton = button(660, 380, 180, 45);
    exitButton = button(335, 545, 180, 45);
    splashTimer = new QTimer(this);
    splashTimer->setInterval(10);
    slideTimer_ = new QTimer(this);
    slideTimer_->setTimerType(Qt::PreciseTimer);
    slideTimer_->setInterval(1);

    emptyCellPicture->hide();
    for (ImageBox* hidden : {movesPanel, scorePanel, titlePicture, tournamentIcon, statisticsIcon, accountIcon, storeIcon, helpIcon, downloadIcon})
        hidden->hide();
    for (ImageBox* icon : {tournamentIcon, statisticsIcon, accountIcon, storeIcon, helpIcon, downloadIcon})
        icon->setCursor(Qt::PointingHandCursor);
}

void MainWindow::styleButtons()
{
    for (PillButton* b : {newGameButton, championsButton, rulesButton, optionsButton, aboutButton, exitButton}) {
        applyGameButtonLook(b);
        b->setGreyWhenDisabled(true);
    }
}

// The pictures the window holds from the start: the empty cell and the nine squares of the splash.
void MainWindow::loadStillPictures()
{
    emptyCellPicture->picture() = resourcePicture(QStringLiteral("ImageCell")).convertToFormat(QImage::Format_RGB32);
    for (int j = 1; j <= 9; ++j)
        splashSquares.push_back(resourcePicture(QStringLiteral("Square%1").arg(j)));
}

// The top row over the background behind it, so it looks transparent, with the pictures of
// the statistics and help icons.
void MainWindow::paintTopRowIcons()
{
    for (ImageBox* icon : {tournamentIcon, statisticsIcon, accountIcon, storeIcon, helpIcon, downloadIcon})
        paintBackgroundBehind(*icon, background());
    statisticsIcon->canvas().draw(0, 0, resourcePicture(QStringLiteral("Stat48")));
    helpIcon->canvas().draw(0, 0, resourcePicture(QStringLiteral("Help48")));
}

void MainWindow::connectHandlers()
{
    connect(splashTimer, &QTimer::timeout, this, &MainWindow::onSplashTimer);
    connect(slideTimer_, &QTimer::timeout, this, &MainWindow::showSlideFrame);
    connect(splash, &ImageBox::clicked, this, &MainWindow::dismissSplash);
    connect(board, &ImageBox::mouseUp, this, &MainWindow::boardClicked);
    connect(board, &ImageBox::mouseMove, this, &MainWindow::boardHovered);
    connect(newGameButton, &QPushButton::clicked, this, &MainWindow::onNewGameClick);
    connect(championsButton, &QPushButton::clicked, this, &MainWindow::onChampionsClick);
    connect(rulesButton, &QPushButton::clicked, this, &MainWindow::onRulesClick);
    connect(optionsButton, &QPushButton::clicked, this, &MainWindow::onOptionsClick);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::onAboutClick);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::onExitClick);
    connect(tournamentIcon, &ImageBox::clicked, this, &MainWindow::onTournamentIconClick);
    connect(statisticsIcon, &ImageBox::clicked, this, &MainWindow::onStatisticsIconClick);
    connect(accountIcon, &ImageBox::clicked, this, &MainWindow::onAccountIconClick);
    connect(helpIcon, &ImageBox::clicked, this, &MainWindow::onHelpIconClick);
    connect(storeIcon, &ImageBox::clicked, this, &MainWindow::onStoreIconClick);
    connect(downloadIcon, &ImageBox::clicked, this, &MainWindow::onDownloadIconClick);
    installKeyboardPlay(*this);
}

// ----- Creation, first paint, splash, closing -----

void MainWindow::createLastingWindows()
{
    aboutWindow = new AboutWindow(aboutSettingsOf(programConfig()), &background(), this);
    winnerNameDialog = new WinnerNameDialog(&background(), this);
    optionsDialog = new OptionsDialog(game_, &background(), this);
    championsWindow = new ChampionsWindow(game_, &background(), this);
    connect(optionsDialog, &OptionsDialog::languageChanged, this, &MainWindow::onLanguageChanged);
}

// The options dialog switched the language: everything that stays open shows it at once.
void MainWindow::onLanguageChanged()
{
    ApplyLanguage(*this);
    DrawMovesPanel(*movesPanel, background(), game_.moves);
    DrawScorePanel(*scorePanel, background(), game_.score);
}

void MainWindow::onCreate()
{
    Media::LoadJpegResource(QStringLiteral("BGB"), background_);
    paintTopRowIcons();
    game_.closing = false;
    game_.mainViewShown = false;
    showGameControls(false);
    game_.firstPaintPending = true;
    // The directory is fetched off this thread while the splash animates; the news, the links
    // and the service addresses are taken from it when the start finishes (finishStart).
    connect(&startNetwork_, &StartNetwork::workFinished, this, &MainWindow::finishStart);
    startNetwork_.begin({programConfig().directoryAddress});
    setWindowTitle(Tx(tp::Moxaline));
    settingsFileComplete_ = LoadSettings(settings_);
    Texts::languageIndex = std::uint8_t(settings_.languageIndex);
    game_.boardSize = settings_.boardSize;
    game_.gameUnderWay = false;
    online_ = new OnlinePlay(this, game_, settings_, flagLists, background());
    connect(online_, &OnlinePlay::accountStateChanged, this, &MainWindow::showAccountLamp);
    connect(online_, &OnlinePlay::settingsChanged, this, &MainWindow::saveSettings);
}

void MainWindow::saveSettings()
{
    settings_.languageIndex = Texts::languageIndex;
    settings_.boardSize = game_.boardSize;
    SaveSettings(settings_);
}

void MainWindow::showAccountLamp()
{
    ShowAccountLamp(*accountIcon, background(), online_->club().AccState);
}

// The top row of picture buttons with their hints, the account lamp last.
void MainWindow::showOnlineIcons()
{
    placeIcon(tournamentIcon, background(), QStringLiteral("Earth48"), QString::fromLatin1(tl::DaradAruVad));
    tournamentIcon->show();
    placeIcon(statisticsIcon, background(), QStringLiteral("Stat48"), Tx(tp::Statistics));
    placeIcon(storeIcon, background(), QStringLiteral("GPlay48"),
              quoted(Tx(tp::Moxaline)) + Tx(tp::On) + QString::fromLatin1(tl::GooglePlay));
    storeIcon->setVisible(!newsAndLinks_.storeLink.isEmpty());
    placeIcon(helpIcon, background(), QStringLiteral("Help48"), Tx(tp::Help));
    placeIcon(downloadIcon, background(), QStringLiteral("Android"),
              Tx(tp::Download) + QLatin1Char(' ') + quoted(TxIn(tp::Moxaline, 0) + QStringLiteral(".apk")));
    downloadIcon->show();
    showAccountLamp();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    onPaint();
}

void MainWindow::onPaint()
{
    if (game_.firstPaintPending) {
        game_.firstPaintPending = false;
        // The start sequence shows message boxes and asks the services, which must not happen
        // inside a paint: it runs as soon as this first paint is done.
        QTimer::singleShot(0, this, &MainWindow::onFirstPaint);
    }
    if (game_.mainViewShown && !game_.closing) {
        QPainter painter(this);
        painter.drawImage(0, 0, background());
    }
}

void MainWindow::onFirstPaint()
{
    DrawSplash(*splash, QSize(ClientWidth, ClientHeight),
               {Tx(tp::ReleaseDate), Tx(tp::SplashCredit), QString::fromUtf8(tl::Version)}, splashAnimation_);
    splash->raise();
    splashTimer->start();
    // The splash shows now, before the tables are tested and the language applied.
    splash->repaint();
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        const auto checked = CheckChampionFile(Champions::championFileName(n), true, this, championFolder);
        if (!checked)
            return; // reported; the main window is closed and the program ends
        makersOwnCopy_ = Champions::isMakersOwnCopy(checked->distributionLabel);
    }
    ApplyLanguage(*this);
    firstPaintDone_ = true;
    if (startNetwork_.finished())
        finishStart();
}

// The rest of the start, once the first paint is done and the start's network work has
// finished (whichever comes last; a click on the splash waits for it).
void MainWindow::finishStart()
{
    if (!firstPaintDone_ || startFinished_ || !startNetwork_.finished())
        return;
    startFinished_ = true;
    const std::optional<QString> directory = startNetwork_.join().directory;
    newsAndLinks_ = ServiceDirectory::readNewsAndLinks(directory);
    if (settingsFileComplete_)
        takeDirectoryAddresses(settings_, directory); // the settings file was read once, at creation
    const NewsRecord& news = newsAndLinks_.news;
    if (news.show)
        ShowNotice(news.headline, news.secondLine, news.link);
    if (!makersOwnCopy_) {
        online_->reportStart();
        saveSettings();
    }
    online_->startUpLogin();
    online_->fetchNextTicket();
}

void MainWindow::onSplashTimer()
{
    AnimateSplash(*splash, Tx(tp::MOXALINE), splashSquares, splashAnimation_);
}

void MainWindow::dismissSplash()
{
    // The top row shows what the directory named: the start finishes first.
    startNetwork_.join();
    finishStart();
    splash->hide();
    // Nothing shows the splash again: its animation stops with it.
    splashTimer->stop();
    showGameControls(true);
    showOnlineIcons();
    clearBoard();
    drawBoard();
    game_.mainViewShown = true;
    update();
}

void MainWindow::showGameControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{board, newGameButton, championsButton, rulesButton, optionsButton, aboutButton, exitButton,
                                                      storeIcon, helpIcon, statisticsIcon, movesPanel, scorePanel})
        w->setVisible(visible);
    if (visible) {
        DrawScorePanel(*scorePanel, background(), game_.score);
        DrawMovesPanel(*movesPanel, background(), game_.moves);
        titlePicture->show();
    }
    Font font = gameFont(MainButtonFontHeight, true);
    font.color = newGameButton->captionFont().color;
    for (PillButton* b : {newGameButton, championsButton, rulesButton, optionsButton, aboutButton, exitButton})
        b->setCaptionFont(font);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onCloseQuery();
    onClose();
    event->accept();
}

void MainWindow::onCloseQuery()
{
    game_.closing = true;
    // Whatever the network does, the game closes now: every call under way ends at once.
    online_->abortCalls();
    background_ = JpegPicture();
}

void MainWindow::onClose()
{
    saveSettings();
}

// ----- The board -----

void MainWindow::clearBoard()
{
    game_.board = Board{};
}

void MainWindow::dealNewGame()
{
    setTimerResolution1ms();
    game_.moves = 0;
    DrawMovesPanel(*movesPanel, background(), game_.moves);
    game_.score = 0;
    DrawScorePanel(*scorePanel, background(), game_.score);
    // A game dealt from the service's ticket is online; without one it is played all the same.
    std::uint64_t seed = offlineSeed();
    game_.gameTicket.clear();
    if (!game_.nextTicket.id.empty() && game_.nextTicket.boardSize == game_.boardSize) {
        seed = game_.nextTicket.seed;
        game_.gameTicket = game_.nextTicket.id;
    }
    game_.moveCells.clear();
    game_.board = dealBoard(game_.boardSize, seed);
    online_->fetchNextTicket();
    drawBoard();
    playSound(QStringLiteral("WBegin"));
    if (!makersOwnCopy_)
        online_->reportDealtGame();
    newGameButton->setEnabled(false);
}

void MainWindow::drawBoard()
{
    const int n = game_.boardSize;
    const QImage field = resourcePicture(QStringLiteral("POLE%1").arg(n));
    const int side = boardPictureSize(n);
    const int left = centredBoardOffset(width(), side);
    const int top = centredBoardOffset(height(), side);
    sizeImageBox(board, left, top, side, side);
    paintBackgroundBehind(*board, background());
    board->canvas().draw(0, 0, field);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            drawFigure(c, r, game_.board(c, r));
    board->update();
}

void MainWindow::drawFigure(int column, int row, int code)
{
    const int origin = BoardOrigin(game_.boardSize);
    const int x = cellStart(column, origin);
    const int y = cellStart(row, origin);
    if (isFreeFigure(std::uint8_t(code)))
        board->canvas().draw(x + 3, y + 3, resourcePicture(freeFigureName(code)));
    else if (isLockedFigure(std::uint8_t(code)))
        board->canvas().draw(x, y, resourcePicture(lockedFigureName(code - LockedOffset)));
}

void MainWindow::drawEmptyCell(int column, int row)
{
    const int origin = BoardOrigin(game_.boardSize);
    board->canvas().draw(cellStart(column, origin), cellStart(row, origin), emptyCellPicture->picture());
}

// ----- Moves -----

void MainWindow::boardHovered(int x, int y)
{
    const int n = game_.boardSize;
    const CellIndex cell = hitCell(x, y, BoardOrigin(n));
    const bool movable = isOnBoard(cell, n) && isFreeFigure(game_.board(cell.column, cell.row))
                         && emptyNeighbour(game_.board, n, cell.column, cell.row) != MoveDirection::None;
    board->setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A move. The board model changes first, then the figure slides across the two cells on the
// slide timer, one pixel a frame; the locks, sounds and panels follow when it has arrived.
//
// Clicks and keys during a slide are held and handled, in order, once the move is complete,
// so every move is painted to its end before the next one starts, and Moves and Score count
// each move once.
void MainWindow::boardClicked(Qt::MouseButton /*button*/, int x, int y)
{
    moveFigureAt(hitCell(x, y, BoardOrigin(game_.boardSize)));
}

// An arrow key acts as a click on the figure it slides into the empty cell.
void MainWindow::arrowKeyPressed(MoveDirection key)
{
    if (game_.moveInProgress) {
        heldInput_.push_back([this, key] { arrowKeyPressed(key); });
        return;
    }
    if (game_.mainViewShown)
        moveFigureAt(cellForArrowKey(game_.board, game_.boardSize, key));
}

// Ctrl+N and F2 act as a click on New Game, while that button can be clicked.
void MainWindow::newGameKeyPressed()
{
    if (game_.moveInProgress) {
        heldInput_.push_back([this] { newGameKeyPressed(); });
        return;
    }
    if (game_.mainViewShown && newGameButton->isVisible() && newGameButton->isEnabled())
        onNewGameClick();
}

void MainWindow::moveFigureAt(CellIndex cell)
{
    if (game_.moveInProgress) {
        heldInput_.push_back([this, cell] { moveFigureAt(cell); });
        return;
    }
    const int n = game_.boardSize;
    if (!isOnBoard(cell, n) || !isFreeFigure(game_.board(cell.column, cell.row)))
        return;
    game_.moveInProgress = true;

    move_ = MoveUnderWay{};
    move_.blocksBefore = CountBlocks(game_.board, n);
    game_.movingColour = game_.board(cell.column, cell.row);
    const MoveDirection direction = moveFigure(game_.board, n, cell.column, cell.row);
    if (direction != MoveDirection::None) {
        ++game_.moves;
        game_.moveCells.push_back(moveCell(n, cell.column, cell.row));
        playSound(QStringLiteral("WMove"));
    }
    game_.board = LockBlocks(game_.board, n);

    move_.column = cell.column;
    move_.row = cell.row;
    if (direction == MoveDirection::None) {
        finishMove();
        return;
    }
    startSlide(cell.column, cell.row, direction);
    stepCell(direction, move_.column, move_.row);
}

void MainWindow::finishMove()
{
    const int n = game_.boardSize;
    repaintCell(move_.column, move_.row, game_.movingColour);
    const int blocks = CountBlocks(game_.board, n);
    if (blocks > move_.blocksBefore)
        repaintLockedColour(game_.movingColour);
    board->update();
    board->setCursor(Qt::ArrowCursor);
    nudgePointer();

    const bool won = blocks == n + 1;
    if (won)
        playSound(QStringLiteral("WWin"));
    else if (blocks > move_.blocksBefore)
        playSound(QStringLiteral("WBlock"));
    game_.score = ScoreFor(n, game_.moves, blocks);
    DrawMovesPanel(*movesPanel, background(), game_.moves);
    DrawScorePanel(*scorePanel, background(), game_.score);
    game_.moveInProgress = false;
    if (won)
        endOfGame();
    // What the player did while the figure slid, in order; a held click may start the next
    // slide, which holds the rest again.
    while (!heldInput_.empty() && !game_.moveInProgress) {
        const std::function<void()> input = std::move(heldInput_.front());
        heldInput_.pop_front();
        input();
    }
}

void MainWindow::startSlide(int fromColumn, int fromRow, MoveDirection direction)
{
    move_.figure = resourcePicture(freeFigureName(game_.movingColour));
    drawEmptyCell(fromColumn, fromRow);
    move_.plan = planSlide(fromColumn, fromRow, direction, BoardOrigin(game_.boardSize));
    const SlidePlan& plan = move_.plan;
    move_.behind = board->picture().copy(plan.left, plan.top, plan.width, plan.height);
    move_.frame = 0;
    newGameButton->setEnabled(true);
    slideTimer_->start();
    showSlideFrame();
}

void MainWindow::showSlideFrame()
{
    const SlidePlan& plan = move_.plan;
    if (move_.frame >= plan.offsets.size()) {
        slideTimer_->stop();
        finishMove();
        return;
    }
    const int d = plan.offsets[move_.frame++];
    QImage frame = move_.behind;
    Canvas frameCanvas(&frame);
    if (plan.sideways)
        frameCanvas.draw(d, 3, move_.figure);
    else
        frameCanvas.draw(3, d, move_.figure);
    board->canvas().draw(plan.left, plan.top, frame);
    board->update(plan.left, plan.top, plan.width, plan.height);
}

void MainWindow::repaintLockedColour(int colour)
{
    const int n = game_.boardSize;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (game_.board(c, r) == colour + LockedOffset)
                repaintCell(c, r, colour + LockedOffset);
}

// A figure painted anew in its cell, on the empty-cell picture: painting a picture with soft
// edges over itself would darken its rim a little more at every repaint.
void MainWindow::repaintCell(int column, int row, int code)
{
    drawEmptyCell(column, row);
    drawFigure(column, row, code);
}

// One pixel to the right, so the hover handler looks at the changed board.
void MainWindow::nudgePointer()
{
    setMousePos(mousePos() + QPoint(1, 0));
}

// A won game: the rated game's result, the champion table, the Darad Aru Vad submission and
// the club currency, in this order.
void MainWindow::endOfGame()
{
    online_->updateRatingAfterWin(game_.score, [this] { enterWonGame(); });
}

void MainWindow::enterWonGame()
{
    const QString fileName = Champions::championFileName(game_.boardSize);
    if (!CheckChampionFile(fileName, true, this, championFolder))
        return; // reported; the program ends
    if (game_.score >= TenthChampionScore(fileName, championFolder) && winnerNameDialog) {
        winnerNameDialog->ask(settings_.playerName);
        showModal(winnerNameDialog);
        if (winnerNameDialog->nameEntered())
            settings_.playerName = winnerNameDialog->winnerName();
        if (!CheckChampionFile(fileName, true, this, championFolder))
            return;
        if (winnerNameDialog->nameEntered())
            AddChampion(winnerNameDialog->winnerName(), game_.score, fileName, this, championFolder);
    }
    online_->offerResultSubmission(game_.score);
    online_->rewardAndCloseRatedGame();
    game_.gameUnderWay = false;
}

void MainWindow::playSound(const QString& name)
{
    Media::PlayResourceSound(name);
}

// ----- Buttons -----

void MainWindow::onNewGameClick()
{
    if (game_.moveInProgress) {
        heldInput_.push_back([this] { onNewGameClick(); });
        return;
    }
    playSound(QStringLiteral("WClick"));
    if (online_->registering())
        return;
    online_->ratedNewGameStep([this](bool deal) {
        if (deal)
            dealNewGame();
        game_.gameUnderWay = true;
    });
}

void MainWindow::onChampionsClick()
{
    showChampionsWindow(ChampionsWindow::Mode::Champions);
}

void MainWindow::onRulesClick()
{
    showChampionsWindow(ChampionsWindow::Mode::Rules);
}

// The champions and rules window in one of its two modes.
void MainWindow::showChampionsWindow(ChampionsWindow::Mode mode)
{
    playSound(QStringLiteral("WClick"));
    if (championsWindow)
        championsWindow->mode = mode;
    showModal(championsWindow);
}

void MainWindow::onOptionsClick()
{
    if (game_.moveInProgress) {
        heldInput_.push_back([this] { onOptionsClick(); });
        return;
    }
    playSound(QStringLiteral("WClick"));
    const int sizeBefore = game_.boardSize;
    showModal(optionsDialog);
    if (game_.boardSize != sizeBefore)
        dealNewGame();
}

void MainWindow::onAboutClick()
{
    playSound(QStringLiteral("WClick"));
    showModal(aboutWindow);
}

void MainWindow::onExitClick()
{
    playSound(QStringLiteral("WClick"));
    close();
}

// ----- Picture buttons of the top row -----

void MainWindow::onTournamentIconClick()
{
    playSound(QStringLiteral("WClick"));
    online_->openTournamentTables();
}

void MainWindow::onStatisticsIconClick()
{
    playSound(QStringLiteral("WClick"));
    online_->openStatistics();
}

void MainWindow::onAccountIconClick()
{
    playSound(QStringLiteral("WClick"));
    online_->openClubFromAccountIcon();
}

void MainWindow::onHelpIconClick()
{
    playSound(QStringLiteral("WClick"));
    std::mt19937 generator = clockSeededGenerator();
    const auto& pages = programConfig().helpPages;
    openAddress(pages[std::uniform_int_distribution<int>(0, 1)(generator)]);
}

void MainWindow::onStoreIconClick()
{
    playSound(QStringLiteral("WClick"));
    if (!newsAndLinks_.storeLink.isEmpty())
        openAddress(newsAndLinks_.storeLink);
    else
        ShowNotice(quotedProductName() + Tx(tp::On) + Tx(tp::GooglePlayUnavailable));
}

void MainWindow::onDownloadIconClick()
{
    playSound(QStringLiteral("WClick"));
    const QString link = newsAndLinks_.downloadLink;
    if (link.isEmpty()) {
        ShowNotice(quotedProductName() + QLatin1Char(' ') + Tx(tp::InApkUnavailable));
        return;
    }
    const QString fileName = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    const QString extension = link.mid(link.lastIndexOf(QLatin1Char('.')) + 1);
    const QString target = saveFileDialog(this, Tx(tp::Download), QStringLiteral("%1 (*.%1)").arg(extension),
                                          Media::ExeFolder() + fileName);
    if (target.isEmpty())
        return;
    const PackageDownload download = downloadPackage(link, target, this);
    if (download.outcome == PackageDownload::Failed)
        ShowNotice(Tx(tp::DownloadFailed), download.error);
}
