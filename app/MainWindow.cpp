#include "app/MainWindow.h"

#include "app/BoardScene.h"
#include "app/ChampionStep.h"
#include "app/DealSeed.h"
#include "app/GamePictures.h"
#include "app/KeyboardPlay.h"
#include "app/Language.h"
#include "app/OnlinePlay.h"
#include "app/OptionsDialog.h"
#include "app/Panels.h"
#include "app/ProgramConfig.h"
#include "app/StartSequence.h"
#include "app/TopRowIcons.h"
#include "app/TopRowLinks.h"
#include "app/WinnerNameDialog.h"
#include "common/AboutWindow.h"
#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "common/Texts.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

constexpr int ClientWidth = 850;
constexpr int ClientHeight = 600;
constexpr int MainButtonFontHeight = 22;
// A button clicked while the board is busy acts once when it is idle, however often it was clicked.
constexpr auto OnceWhenIdle = Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection);

// A lasting window, shown modally (none before createLastingWindows).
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
    topRow_ = std::make_unique<TopRowIcons>(this, background());
    placeControls();
    styleButtons();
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
    newGameButton_ = button("newGameButton", 10, 260, 180, 45);
    championsButton_ = button("championsButton", 10, 380, 180, 45);
    rulesButton_ = button("rulesButton", 10, 500, 180, 45);
    optionsButton_ = button("optionsButton", 660, 260, 180, 45);
    aboutButton_ = button("aboutButton", 660, 380, 180, 45);
    exitButton_ = button("exitButton", 335, 545, 180, 45);
    titlePicture_->hide();
}

void MainWindow::styleButtons()
{
    for (PillButton* b : {newGameButton_, championsButton_, rulesButton_, optionsButton_, aboutButton_, exitButton_}) {
        applyGameButtonLook(b);
        b->setGreyWhenDisabled(true);
    }
}

void MainWindow::connectHandlers()
{
    connect(start_->splash(), &ImageBox::clicked, this, &MainWindow::dismissSplash);
    connect(start_, &StartSequence::tablesPassed, this, [this](bool makersOwnCopy) {
        makersOwnCopy_ = makersOwnCopy;
        retranslate();
    });
    connect(start_, &StartSequence::finished, this, &MainWindow::finishStart);
    // Every button and icon sounds as it is clicked, before it acts.
    for (PillButton* b : {newGameButton_, championsButton_, rulesButton_, optionsButton_, aboutButton_, exitButton_})
        connect(b, &QPushButton::clicked, this, [this] { playSound(QStringLiteral("WClick")); });
    for (ImageBox* icon : {topRow_->tournament, topRow_->statistics, topRow_->account, topRow_->store, topRow_->help, topRow_->download})
        connect(icon, &ImageBox::clicked, this, [this] { playSound(QStringLiteral("WClick")); });
    connect(newGameButton_, &QPushButton::clicked, this, &MainWindow::onNewGameClick);
    connect(championsButton_, &QPushButton::clicked, this, [this] { showChampionsWindow(ChampionsWindow::Mode::Champions); });
    connect(rulesButton_, &QPushButton::clicked, this, [this] { showChampionsWindow(ChampionsWindow::Mode::Rules); });
    connect(optionsButton_, &QPushButton::clicked, this, &MainWindow::onOptionsClick);
    connect(aboutButton_, &QPushButton::clicked, this, [this] { showModal(aboutWindow_); });
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(topRow_->tournament, &ImageBox::clicked, online_, &OnlinePlay::openTournamentTables);
    connect(topRow_->statistics, &ImageBox::clicked, online_, &OnlinePlay::openStatistics);
    connect(topRow_->account, &ImageBox::clicked, online_, &OnlinePlay::openClubFromAccountIcon);
    connect(topRow_->help, &ImageBox::clicked, this, &openHelpPage);
    connect(topRow_->store, &ImageBox::clicked, this, [this] { openStorePage(newsAndLinks_.storeLink); });
    connect(topRow_->download, &ImageBox::clicked, this, [this] { offerPackageDownload(newsAndLinks_.downloadLink, this); });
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
    if (mainViewShown_) { // the top row's hints, the account lamp's included
        topRow_->show(!newsAndLinks_.storeLink.isEmpty());
        showAccountLamp();
    }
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
    topRow_->showAccountLamp(online_->club().AccState);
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
    topRow_->show(!newsAndLinks_.storeLink.isEmpty());
    showAccountLamp();
    scene_->showEmptyBoard(game_.boardSize);
    mainViewShown_ = true;
    update();
}

void MainWindow::showGameControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{scene_, newGameButton_, championsButton_, rulesButton_, optionsButton_, aboutButton_,
                                                      exitButton_, movesPanel_, scorePanel_})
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
    scene_->startNewGame(game_.boardSize, takeDealSeed(game_, online_->takeTicket(game_.boardSize)));
    showCounts(0, 0);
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
    if (!enterChampionTable(score, game_.boardSize, winnerNameDialog_, settings_.playerName, this, championFolder))
        return; // reported; the program ends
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
    if (online_->dealing())
        return;
    online_->ratedNewGameStep([this](bool deal) {
        if (deal)
            online_->dealWhenTicketed([this] { dealNewGame(); });
        game_.gameUnderWay = true;
    });
}

void MainWindow::onOptionsClick()
{
    if (scene_->busy()) {
        connect(scene_, &BoardScene::idle, this, &MainWindow::onOptionsClick, OnceWhenIdle);
        return;
    }
    // The board's size cannot change under a deal under way (a rated game's registration).
    if (online_->dealing())
        return;
    const int sizeBefore = game_.boardSize;
    showModal(optionsDialog_);
    if (game_.boardSize != sizeBefore)
        online_->dealWhenTicketed([this] { dealNewGame(); });
}

// The champions and rules window in one of its two modes.
void MainWindow::showChampionsWindow(ChampionsWindow::Mode mode)
{
    if (championsWindow_)
        championsWindow_->mode = mode;
    showModal(championsWindow_);
}
