#include "app/MainWindow.h"

#include "app/BoardScene.h"
#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "app/KeyboardPlay.h"
#include "app/Language.h"
#include "app/OnlinePlay.h"
#include "app/OptionsDialog.h"
#include "app/Panels.h"
#include "app/ProgramConfig.h"
#include "app/StartSequence.h"
#include "app/TopRowLinks.h"
#include "app/WinnerNameDialog.h"
#include "club/AccountLamp.h"
#include "common/AboutWindow.h"
#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "common/Texts.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QCloseEvent>
#include <QPainter>

#include <chrono>
#include <random>

namespace {

constexpr int ClientWidth = 850;
constexpr int ClientHeight = 600;
constexpr int MainButtonFontHeight = 22;
// A button clicked while the board is busy acts once when it is idle, however often it was clicked.
constexpr auto OnceWhenIdle = Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection);

// The seed of a game dealt without a ticket: the clock's nanoseconds mixed with the system's
// random device, so two copies started at once deal apart.
std::uint64_t offlineSeed()
{
    std::random_device device;
    const std::uint64_t drawn = (std::uint64_t(device()) << 32) | device();
    return drawn ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// The seed of the next game: the service's ticket when it holds one of the board size (the
// game is then played online and its ticket kept), else one drawn here.
std::uint64_t takeDealSeed(GameState& game)
{
    game.gameTicket.clear();
    game.moveCells.clear();
    if (game.nextTicket.id.empty() || game.nextTicket.boardSize != game.boardSize)
        return offlineSeed();
    game.gameTicket = game.nextTicket.id;
    return game.nextTicket.seed;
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
    Media::LoadJpegResource(QStringLiteral("BGB"), background_);

    start_ = new StartSequence(this, championFolder, programConfig().directoryAddress);
    placeControls();
    styleButtons();
    paintTopRowIcons();
    showGameControls(false);
    setWindowTitle(Tx(tp::Moxaline));
    settingsFileComplete_ = LoadSettings(settings_);
    Texts::languageIndex = std::uint8_t(settings_.languageIndex);
    game_.boardSize = settings_.boardSize;
    online_ = new OnlinePlay(this, game_, settings_, flagLists_, background());
    connectHandlers();
    connectScene();
}

MainWindow::~MainWindow()
{
    // The online side goes first: it reads the settings and the game state, members of this.
    delete online_;
}

void MainWindow::placeControls()
{
    auto image = [this](const char* name, int left, int top, int width, int height) {
        auto* box = new ImageBox(this);
        box->setObjectName(QLatin1String(name));
        sizeImageBox(box, left, top, width, height);
        return box;
    };
    auto button = [this](const char* name, int left, int top, int width, int height) {
        auto* b = new PillButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, top, width, height);
        return b;
    };
    scene_ = new BoardScene(background(), this);
    scene_->setObjectName(QStringLiteral("board"));
    movesPanel_ = image("movesPanel", 10, 80, 180, 130);
    scorePanel_ = image("scorePanel", 660, 80, 180, 130);
    titlePicture_ = image("titlePicture", 225, 5, 400, 70);
    tournamentIcon_ = image("tournamentIcon", 5, 5, 48, 48);
    statisticsIcon_ = image("statisticsIcon", 58, 5, 48, 48);
    accountIcon_ = image("accountIcon", 111, 5, 48, 48);
    storeIcon_ = image("storeIcon", ClientWidth - 159, 5, 48, 48);
    helpIcon_ = image("helpIcon", ClientWidth - 106, 5, 48, 48);
    downloadIcon_ = image("downloadIcon", ClientWidth - 53, 5, 48, 48);
    newGameButton_ = button("newGameButton", 10, 260, 180, 45);
    championsButton_ = button("championsButton", 10, 380, 180, 45);
    rulesButton_ = button("rulesButton", 10, 500, 180, 45);
    optionsButton_ = button("optionsButton", 660, 260, 180, 45);
    aboutButton_ = button("aboutButton", 660, 380, 180, 45);
    exitButton_ = button("exitButton", 335, 545, 180, 45);
    for (ImageBox* icon : {tournamentIcon_, statisticsIcon_, accountIcon_, storeIcon_, helpIcon_, downloadIcon_}) {
        icon->hide();
        icon->setCursor(Qt::PointingHandCursor);
    }
    titlePicture_->hide();
}

void MainWindow::styleButtons()
{
    for (PillButton* b : {newGameButton_, championsButton_, rulesButton_, optionsButton_, aboutButton_, exitButton_}) {
        applyGameButtonLook(b);
        b->setGreyWhenDisabled(true);
    }
}

// The top row over the background behind it, so it looks transparent, with the pictures of
// the statistics and help icons.
void MainWindow::paintTopRowIcons()
{
    for (ImageBox* icon : {tournamentIcon_, statisticsIcon_, accountIcon_, storeIcon_, helpIcon_, downloadIcon_})
        paintBackgroundBehind(*icon, background());
    statisticsIcon_->canvas().draw(0, 0, resourcePicture(QStringLiteral("Stat48")));
    helpIcon_->canvas().draw(0, 0, resourcePicture(QStringLiteral("Help48")));
}

void MainWindow::connectHandlers()
{
    connect(start_->splash(), &ImageBox::clicked, this, &MainWindow::dismissSplash);
    connect(start_, &StartSequence::tablesPassed, this, [this](bool makersOwnCopy) {
        makersOwnCopy_ = makersOwnCopy;
        retranslate();
    });
    connect(start_, &StartSequence::finished, this, &MainWindow::finishStart);
    connect(newGameButton_, &QPushButton::clicked, this, &MainWindow::onNewGameClick);
    connect(championsButton_, &QPushButton::clicked, this, &MainWindow::onChampionsClick);
    connect(rulesButton_, &QPushButton::clicked, this, &MainWindow::onRulesClick);
    connect(optionsButton_, &QPushButton::clicked, this, &MainWindow::onOptionsClick);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::onAboutClick);
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::onExitClick);
    connect(tournamentIcon_, &ImageBox::clicked, this, &MainWindow::onTournamentIconClick);
    connect(statisticsIcon_, &ImageBox::clicked, this, &MainWindow::onStatisticsIconClick);
    connect(accountIcon_, &ImageBox::clicked, this, &MainWindow::onAccountIconClick);
    connect(helpIcon_, &ImageBox::clicked, this, &MainWindow::onHelpIconClick);
    connect(storeIcon_, &ImageBox::clicked, this, &MainWindow::onStoreIconClick);
    connect(downloadIcon_, &ImageBox::clicked, this, &MainWindow::onDownloadIconClick);
    connect(online_, &OnlinePlay::accountStateChanged, this, &MainWindow::showAccountLamp);
    connect(online_, &OnlinePlay::settingsChanged, this, &MainWindow::saveSettings);
}

// The board's sounds and counts; the first move of a deal lets New Game deal again; a won game
// hands its moves to the online side and runs the end of the game.
void MainWindow::connectScene()
{
    connect(scene_, &BoardScene::sound, this, &MainWindow::playSound);
    connect(scene_, &BoardScene::moved, this, &MainWindow::showCounts);
    connect(scene_, &BoardScene::busyChanged, newGameButton_, [this](bool busy) {
        if (busy)
            newGameButton_->setEnabled(true);
    });
    connect(scene_, &BoardScene::won, this, [this](int score) {
        game_.moveCells = scene_->moveCells();
        endOfGame(score);
    });
    installKeyboardPlay(*this, *scene_, *newGameButton_);
}

void MainWindow::runStartAtFirstPaint()
{
    start_->runAtFirstPaint();
}

ClubSession& MainWindow::club()
{
    return online_->club();
}

void MainWindow::createLastingWindows()
{
    aboutWindow_ = new AboutWindow(aboutSettingsOf(programConfig()), &background(), this);
    winnerNameDialog_ = new WinnerNameDialog(&background(), this);
    optionsDialog_ = new OptionsDialog(game_, &background(), this);
    championsWindow_ = new ChampionsWindow(game_, &background(), this);
    connect(optionsDialog_, &OptionsDialog::languageChanged, this, &MainWindow::retranslate);
}

void MainWindow::retranslate()
{
    const bool english = Texts::languageIndex == 0;
    applyProgramLanguage();
    setWindowTitle(Tx(tp::Moxaline));
    paintBackgroundBehind(*titlePicture_, background());
    titlePicture_->canvas().draw(0, 0, resourcePicture(languagePictureName(QStringLiteral("CAPTION"))));
    titlePicture_->update();
    newGameButton_->setText(Tx(tp::NewGame));
    championsButton_->setText(Tx(tp::Champions));
    rulesButton_->setText(Tx(tp::Rules));
    optionsButton_->setText(Tx(tp::Options));
    aboutButton_->setText(Tx(tp::About));
    exitButton_->setText(Tx(tp::Exit));
    showCounts(scene_->moves(), scene_->score());
    if (optionsDialog_) {
        optionsDialog_->paintFlag(english);
        optionsDialog_->applyLanguageTexts();
    }
}

void MainWindow::saveSettings()
{
    settings_.languageIndex = Texts::languageIndex;
    settings_.boardSize = game_.boardSize;
    SaveSettings(settings_);
}

// The rest of the start, once the tables passed and the directory fetch is done: the news and
// links it named, the service addresses, the start report and the start-up login.
void MainWindow::finishStart(const std::optional<QString>& directory)
{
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

void MainWindow::showAccountLamp()
{
    ShowAccountLamp(*accountIcon_, background(), online_->club().AccState);
}

// The top row of picture buttons with their hints, the account lamp last.
void MainWindow::showOnlineIcons()
{
    placeIcon(tournamentIcon_, background(), QStringLiteral("Earth48"), QString::fromLatin1(tl::DaradAruVad));
    tournamentIcon_->show();
    placeIcon(statisticsIcon_, background(), QStringLiteral("Stat48"), Tx(tp::Statistics));
    placeIcon(storeIcon_, background(), QStringLiteral("GPlay48"),
              quoted(Tx(tp::Moxaline)) + Tx(tp::On) + QString::fromLatin1(tl::GooglePlay));
    storeIcon_->setVisible(!newsAndLinks_.storeLink.isEmpty());
    placeIcon(helpIcon_, background(), QStringLiteral("Help48"), Tx(tp::Help));
    placeIcon(downloadIcon_, background(), QStringLiteral("Android"),
              Tx(tp::Download) + QLatin1Char(' ') + quoted(TxIn(tp::Moxaline, 0) + QStringLiteral(".apk")));
    downloadIcon_->show();
    showAccountLamp();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    if (mainViewShown_ && !closing_) {
        QPainter painter(this);
        painter.drawImage(0, 0, background());
    }
}

// The splash clicked away: the game view with an empty board of the saved size.
void MainWindow::dismissSplash()
{
    start_->endSplash();
    showGameControls(true);
    showOnlineIcons();
    scene_->showEmptyBoard(game_.boardSize);
    mainViewShown_ = true;
    update();
}

void MainWindow::showGameControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{scene_, newGameButton_, championsButton_, rulesButton_, optionsButton_, aboutButton_,
                                                      exitButton_, storeIcon_, helpIcon_, statisticsIcon_, movesPanel_, scorePanel_})
        w->setVisible(visible);
    if (visible) {
        showCounts(scene_->moves(), scene_->score());
        titlePicture_->show();
    }
    Font font = gameFont(MainButtonFontHeight, true);
    font.color = newGameButton_->captionFont().color;
    for (PillButton* b : {newGameButton_, championsButton_, rulesButton_, optionsButton_, aboutButton_, exitButton_})
        b->setCaptionFont(font);
}

void MainWindow::showCounts(int moves, int score)
{
    DrawMovesPanel(*movesPanel_, background(), moves);
    DrawScorePanel(*scorePanel_, background(), score);
}

// Closing is always allowed: the calls under way end at once, nothing paints any more and the
// settings are saved.
void MainWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    online_->abortCalls();
    background_ = JpegPicture();
    saveSettings();
    event->accept();
}

// A deal of the chosen size; New Game waits for the first move before it deals again.
void MainWindow::dealNewGame()
{
    scene_->startNewGame(game_.boardSize, takeDealSeed(game_));
    showCounts(0, 0);
    online_->fetchNextTicket();
    playSound(QStringLiteral("WBegin"));
    if (!makersOwnCopy_)
        online_->reportDealtGame();
    newGameButton_->setEnabled(false);
}

void MainWindow::endOfGame(int score)
{
    online_->updateRatingAfterWin(score, [this, score] { enterWonGame(score); });
}

// The champion table, the Darad Aru Vad submission and the club currency, in this order.
void MainWindow::enterWonGame(int score)
{
    const QString fileName = Champions::championFileName(game_.boardSize);
    if (!CheckChampionFile(fileName, true, this, championFolder))
        return; // reported; the program ends
    if (score >= TenthChampionScore(fileName, championFolder) && winnerNameDialog_) {
        winnerNameDialog_->ask(settings_.playerName);
        showModal(winnerNameDialog_);
        if (winnerNameDialog_->nameEntered())
            settings_.playerName = winnerNameDialog_->winnerName();
        if (!CheckChampionFile(fileName, true, this, championFolder))
            return;
        if (winnerNameDialog_->nameEntered())
            AddChampion(winnerNameDialog_->winnerName(), score, fileName, this, championFolder);
    }
    online_->offerResultSubmission(score);
    online_->rewardAndCloseRatedGame();
    game_.gameUnderWay = false;
}

void MainWindow::playSound(const QString& name)
{
    Media::PlayResourceSound(name);
}

// New Game and Options wait until the figure on its way has arrived and the moves held behind
// it are played.
void MainWindow::onNewGameClick()
{
    if (scene_->busy()) {
        connect(scene_, &BoardScene::idle, this, &MainWindow::onNewGameClick, OnceWhenIdle);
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

void MainWindow::onOptionsClick()
{
    if (scene_->busy()) {
        connect(scene_, &BoardScene::idle, this, &MainWindow::onOptionsClick, OnceWhenIdle);
        return;
    }
    playSound(QStringLiteral("WClick"));
    const int sizeBefore = game_.boardSize;
    showModal(optionsDialog_);
    if (game_.boardSize != sizeBefore)
        dealNewGame();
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
    if (championsWindow_)
        championsWindow_->mode = mode;
    showModal(championsWindow_);
}

void MainWindow::onAboutClick()
{
    playSound(QStringLiteral("WClick"));
    showModal(aboutWindow_);
}

void MainWindow::onExitClick()
{
    playSound(QStringLiteral("WClick"));
    close();
}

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
    openHelpPage();
}

void MainWindow::onStoreIconClick()
{
    playSound(QStringLiteral("WClick"));
    openStorePage(newsAndLinks_.storeLink);
}

void MainWindow::onDownloadIconClick()
{
    playSound(QStringLiteral("WClick"));
    offerPackageDownload(newsAndLinks_.downloadLink, this);
}
