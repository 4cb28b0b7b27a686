#include "app/MainWindow.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/WinnerNameDialog.h"
#include "app/OptionsDialog.h"
#include "app/GamePictures.h"
#include "app/KeyboardPlay.h"
#include "app/Language.h"
#include "app/OnlinePlay.h"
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

std::mt19937 clockSeededGenerator()
{
    return std::mt19937(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

// ---------------------------------------------------------------------------------------
// Steps of the start, the buttons and a won game that other units carry out. Each is
// called exactly where it belongs and does nothing until its unit is part of the game.
// ---------------------------------------------------------------------------------------

// The Darad Aru Vad window starts on its table of Windows games, ClubGamePrefix := "anymx",
// RatingGameOn := false. The service calls and the tournament window plug in here.
void resetOnlineStateAtCreate() {}
// The club's account calls over the main window's HTTP client, with the addresses of this
// installation (the club address as the settings and the directory name it).
std::unique_ptr<AccountService> createClubAccounts(HttpClient& http)
{
    const ProgramConfig& config = programConfig();
    ClubAddresses addresses;
    addresses.clientTag = config.clientTag;
    addresses.clubAddress = [] {
        return Hidden::RevealString(Settings::clubServerPath.toStdString(), Hidden::PasswordKey);
    };
    addresses.photoFolder = config.photoFolder;
    addresses.photoHost = config.photoHost;
    addresses.photoPort = config.photoPort;
    addresses.photoUser = config.photoUser;
    addresses.photoUploadFolder = config.photoUploadFolder;
    addresses.photoPassword = config.photoPassword;
    addresses.paymentPage = config.paymentPage;
    return std::make_unique<AccountService>(http, std::move(addresses));
}
// The club window, modal; the main window's flags decide whether the rating may be chosen
// and whether the account is locked.
void openClubWindow(MainWindow& window)
{
    ClubWindowContext context;
    context.ratingChoiceOpen = window.game().ratingChoiceOpen;
    context.gameUnderWay = window.game().gameUnderWay;
    context.flagLists = &window.flagLists;
    context.userFilePath = userFilePath(exeFolderPath());
    ClubWindow club(window.club(), window.accounts().addresses(), context, &window);
    club.exec();
}
void showAccountLamp(MainWindow& window)
{
    ShowAccountLamp(*window.accountIcon, window.background(), window.club().AccState);
}
// The start report to the statistics service.
void reportStart(MainWindow& window)
{
    OnlinePlay::reportStart(window);
}
// The start-up login with the local user file; AccState 2 on success. The account calls plug in here.
void startUpLogin(MainWindow& window)
{
    StartUpLogin(window.club(), window.accounts(), userFilePath(exeFolderPath()));
}
// Places and paints the top row of picture buttons with their hints, the account lamp last.
void showOnlineIcons(MainWindow& window)
{
    OnlinePlay::ShowOnlineIcons(window);
    showAccountLamp(window);
}
// The rated-game part of New Game: confirm a running rated game, open the club window with
// RatingChoiceOpen set, register a rated game, repaint the account lamp. False when the player
// keeps the running rated game. The rated games and the club window plug in here.
bool ratedNewGameStep(MainWindow& window)
{
    ClubSession& club = window.club();
    if (club.RatingGameOn && !askYesNo(&window, Tx(tp::GameOnRating) + "\n" + Tx(tp::ReallyStartNewGame)))
        return false;
    club.RatingGameOn = false;
    window.game().ratingChoiceOpen = true;
    window.game().gameUnderWay = false;
    openClubWindow(window);
    if (club.AccState == PlayingRated)
        registerRatedGame(club, window.accounts());
    else
        club.RatingGameOn = false;
    if (!club.RatingGameOn && club.AccState == PlayingRated) {
        ShowNotice(Tx(tp::CouldNotConnect), Tx(tp::GameNotOnRating));
        club.AccState = NotLoggedIn;
    }
    showAccountLamp(window);
    return true;
}
// The dealt game reported to the statistics service (SendGameStart).
void reportDealtGame(MainWindow& window)
{
    OnlinePlay::reportDealtGame(window);
}
// The rating update of a won rated game and RatingGameOn := false. The rated games plug in here.
void updateRatingAfterWin(MainWindow& window)
{
    ClubSession& club = window.club();
    if (club.AccState == PlayingRated && club.RatingGameOn) {
        // Each repeat waits for the player's Yes.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (saveWonRatedGame(club, window.accounts(), window.game().boardSize, window.game().score))
                break;
            if (!askYesNo(&window, Tx(tp::CouldNotConnect) + "\n" + Tx(tp::Repeat)))
                break;
        }
    }
    club.RatingGameOn = false;
}
// WTScore := score, WTPlace := -1 and the result window; the place stays in the game state.
void offerResultSubmission(MainWindow& window, int score)
{
    OnlinePlay::offerResultSubmission(window, score);
}
// The Zors of a rated game with places 1..10, then AccState 3 becomes 2. The rated games plug in here.
void rewardAndCloseRatedGame(MainWindow& window)
{
    ClubSession& club = window.club();
    if (club.AccState == PlayingRated) {
        if (const int reward = payRatedGameReward(club, window.accounts(), window.game().tournamentPlace))
            ShowNotice(Tx(tp::YouGet) + " " + QString::number(reward) + QString::fromLatin1(tl::Zors));
        club.AccState = LoggedIn;
    }
}
// The top row: the Darad Aru Vad tables, the statistics window, the club window with the
// account lamp.
void openTournamentTables(MainWindow& window)
{
    OnlinePlay::openTournamentTables(window);
}
void openStatistics(MainWindow& window)
{
    OnlinePlay::openStatistics(window);
}
void openClubFromAccountIcon(MainWindow& window)
{
    window.game().ratingChoiceOpen = false;
    openClubWindow(window);
    showAccountLamp(window);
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

void paintBackgroundBehind(ImageBox& box, const QImage& background)
{
    box.canvas().draw(-box.x(), -box.y(), background);
}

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
    http = MoxOnline::makeServiceClient();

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
    LoadSettings(game_.boardSize, exeFolderPath(), DirectoryAddresses::Later);
    resetOnlineStateAtCreate();
    game_.gameUnderWay = false;
    accounts_ = createClubAccounts(*http);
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
    LoadSettings(game_.boardSize, exeFolderPath(), DirectoryAddresses::Later);
    DrawSplash(*splash, QSize(ClientWidth, ClientHeight),
               {Tx(tp::ReleaseDate), Tx(tp::SplashCredit), QString::fromUtf8(tl::Version)}, splashAnimation_);
    splash->raise();
    splashTimer->start();
    // The splash shows now, before the tables are tested and the language applied.
    splash->repaint();
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
        if (!CheckChampionFile(Champions::championFileName(n), true, this, championFolder))
            return; // reported; the main window is closed and the program ends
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
    ServiceDirectory::rememberDirectory(startNetwork_.join().directory);
    ReadNewsAndLinks();
    LoadSettings(game_.boardSize); // the file again, with the directory's service addresses
    if (ServiceDirectory::news.show)
        ShowNotice(ServiceDirectory::news.headline, ServiceDirectory::news.secondLine,
                   ServiceDirectory::news.link);
    if (!Champions::isMakersOwnCopy()) {
        reportStart(*this);
        SaveSettings(game_.boardSize);
    }
    startUpLogin(*this);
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
    showOnlineIcons(*this);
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
    Font font = newGameButton->captionFont();
    font.name = QStringLiteral("Comic Sans MS");
    font.bold = true;
    font.height = MainButtonFontHeight;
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
    background_ = JpegPicture();
}

void MainWindow::onClose()
{
    SaveSettings(game_.boardSize);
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
    game_.figuresPerColour = game_.boardSize - 1;
    game_.colourCount = game_.boardSize + 1;
    std::mt19937 generator = clockSeededGenerator();
    game_.board = dealBoard(game_.boardSize, generator);
    drawBoard();
    playSound(QStringLiteral("WBegin"));
    if (!Champions::isMakersOwnCopy())
        reportDealtGame(*this);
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

// A move. The board model changes first, then the figure slides across the two cells.
//
// Clicks during a slide: between frames the window repaints and runs its timers but holds
// mouse and keyboard input back, so whatever the player clicks meanwhile is handled, in order,
// once this move is complete. Anything that still reaches the board, New Game or Options while
// the slide runs (MoveInProgress) is ignored. So every move is painted to its end before the
// next one starts, and Moves and Score count each move once.
void MainWindow::boardClicked(Qt::MouseButton /*button*/, int x, int y)
{
    moveFigureAt(hitCell(x, y, BoardOrigin(game_.boardSize)));
}

// An arrow key acts as a click on the figure it slides into the empty cell.
void MainWindow::arrowKeyPressed(MoveDirection key)
{
    if (game_.mainViewShown)
        moveFigureAt(cellForArrowKey(game_.board, game_.boardSize, key));
}

// Ctrl+N and F2 act as a click on New Game, while that button can be clicked.
void MainWindow::newGameKeyPressed()
{
    if (game_.mainViewShown && newGameButton->isVisible() && newGameButton->isEnabled())
        onNewGameClick();
}

void MainWindow::moveFigureAt(CellIndex cell)
{
    if (game_.moveInProgress)
        return;
    const int n = game_.boardSize;
    if (!isOnBoard(cell, n) || !isFreeFigure(game_.board(cell.column, cell.row)))
        return;
    game_.moveInProgress = true;

    const int blocksBefore = CountBlocks(game_.board, n);
    game_.lastColumn = cell.column;
    game_.lastRow = cell.row;
    game_.movingColour = game_.board(cell.column, cell.row);
    const MoveDirection direction = moveFigure(game_.board, n, cell.column, cell.row);
    if (direction != MoveDirection::None) {
        ++game_.moves;
        playSound(QStringLiteral("WMove"));
    }
    game_.board = LockBlocks(game_.board, n);

    int column = cell.column, row = cell.row;
    if (direction != MoveDirection::None) {
        slideFigure(column, row, direction);
        stepCell(direction, column, row);
    }
    repaintCell(column, row, game_.movingColour);

    const int blocks = CountBlocks(game_.board, n);
    if (blocks > blocksBefore)
        repaintLockedColour(game_.movingColour);
    board->update();
    board->setCursor(Qt::ArrowCursor);
    nudgePointer();

    const bool won = blocks == n + 1;
    if (won)
        playSound(QStringLiteral("WWin"));
    else if (blocks > blocksBefore)
        playSound(QStringLiteral("WBlock"));
    game_.score = ScoreFor(n, game_.moves, blocks);
    DrawMovesPanel(*movesPanel, background(), game_.moves);
    DrawScorePanel(*scorePanel, background(), game_.score);
    game_.moveInProgress = false;
    if (won)
        endOfGame();
}

void MainWindow::slideFigure(int fromColumn, int fromRow, MoveDirection direction)
{
    const QImage figure = resourcePicture(freeFigureName(game_.movingColour));
    drawEmptyCell(fromColumn, fromRow);
    const SlidePlan plan = planSlide(fromColumn, fromRow, direction, BoardOrigin(game_.boardSize));
    const QImage background = board->picture().copy(plan.left, plan.top, plan.width, plan.height);
    newGameButton->setEnabled(true);
    for (int d : plan.offsets) {
        QImage frame = background;
        Canvas frameCanvas(&frame);
        if (plan.sideways)
            frameCanvas.draw(d, 3, figure);
        else
            frameCanvas.draw(3, d, figure);
        board->canvas().draw(plan.left, plan.top, frame);
        board->repaint(plan.left, plan.top, plan.width, plan.height);
        sleepMs(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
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
    updateRatingAfterWin(*this);
    const QString fileName = Champions::championFileName(game_.boardSize);
    if (!CheckChampionFile(fileName, true, this, championFolder))
        return; // reported; the program ends
    if (game_.score >= TenthChampionScore(fileName, championFolder) && winnerNameDialog) {
        winnerNameDialog->clearName();
        showModal(winnerNameDialog);
        if (!CheckChampionFile(fileName, true, this, championFolder))
            return;
        if (winnerNameDialog->nameEntered())
            AddChampion(winnerNameDialog->winnerName(), game_.score, fileName, this, championFolder);
    }
    offerResultSubmission(*this, game_.score);
    rewardAndCloseRatedGame(*this);
    game_.gameUnderWay = false;
}

void MainWindow::playSound(const QString& name)
{
    Media::PlayResourceSound(name);
}

// ----- Buttons -----

void MainWindow::onNewGameClick()
{
    if (game_.moveInProgress)
        return;
    playSound(QStringLiteral("WClick"));
    if (ratedNewGameStep(*this))
        dealNewGame();
    game_.gameUnderWay = true;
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
    if (game_.moveInProgress)
        return;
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
    openTournamentTables(*this);
}

void MainWindow::onStatisticsIconClick()
{
    playSound(QStringLiteral("WClick"));
    openStatistics(*this);
}

void MainWindow::onAccountIconClick()
{
    playSound(QStringLiteral("WClick"));
    openClubFromAccountIcon(*this);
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
    if (!ServiceDirectory::storeLink.isEmpty())
        openAddress(ServiceDirectory::storeLink);
    else
        ShowNotice(quotedProductName() + Tx(tp::On) + Tx(tp::GooglePlayUnavailable));
}

void MainWindow::onDownloadIconClick()
{
    playSound(QStringLiteral("WClick"));
    const QString link = ServiceDirectory::downloadLink;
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
