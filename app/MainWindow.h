#pragma once
// The main window and the game it shows. The window owns the game state, the shared
// background picture every other window paints behind itself, the windows that live as
// long as it does, the splash, the two number panels and the six buttons; its board image
// performs the moves.
#include "app/ChampionsWindow.h"
#include "app/GameState.h"
#include "app/OnlinePlay.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "app/Slide.h"
#include "app/Splash.h"
#include "app/StartNetwork.h"
#include "club/ClubSession.h"
#include "countries/FlagImageLists.h"
#include "platform/ExeFolder.h"
#include "platform/JpegPicture.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class AccountService;
class HttpClient;
class ImageBox;
class QTimer;
class AboutWindow;
class OptionsDialog;
class PillButton;
class WinnerNameDialog;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The game on the board, the flags of the window and the account's game.
    GameState& game() { return game_; }
    // The settings of this run, read once at creation; saved by saveSettings().
    Settings& settings() { return settings_; }
    // Writes the settings file with the interface language and the board size of now.
    void saveSettings();
    // The news and the two links the start's directory gave (none until the start finished).
    DirectoryNewsAndLinks& newsAndLinks() { return newsAndLinks_; }
    // The online side: the service calls, the player's standing in the club, the online steps.
    OnlinePlay& online() { return *online_; }
    ClubSession& club() { return online_->club(); }
    // The background picture (resource BGB, 850 x 600) every window paints at its own (0, 0).
    const QImage& background() const { return background_.image(); }

    // The windows that live as long as this one, created once after it by createLastingWindows(),
    // in this order; each is a dialog of the main window, so it opens centred over it.
    void createLastingWindows();
    AboutWindow* aboutWindow = nullptr;
    WinnerNameDialog* winnerNameDialog = nullptr;
    OptionsDialog* optionsDialog = nullptr;
    ChampionsWindow* championsWindow = nullptr;

    // Controls, as laid out in placeControls().
    ImageBox* board = nullptr;
    ImageBox* emptyCellPicture = nullptr; // hidden: the empty-cell picture
    ImageBox* splash = nullptr;
    ImageBox* movesPanel = nullptr;
    ImageBox* scorePanel = nullptr;
    ImageBox* titlePicture = nullptr;
    ImageBox* tournamentIcon = nullptr;
    ImageBox* statisticsIcon = nullptr;
    ImageBox* accountIcon = nullptr;
    ImageBox* storeIcon = nullptr;
    ImageBox* helpIcon = nullptr;
    ImageBox* downloadIcon = nullptr;
    PillButton* newGameButton = nullptr;
    PillButton* championsButton = nullptr;
    PillButton* rulesButton = nullptr;
    PillButton* optionsButton = nullptr;
    PillButton* aboutButton = nullptr;
    PillButton* exitButton = nullptr;
    std::vector<QImage> splashSquares;     // the nine 38 x 38 squares of the splash
    QTimer* splashTimer = nullptr;           // 10 ms, drives the splash animation
    FlagImageLists flagLists;          // ilEuro .. ilAfri: the country flags by continent
    QString championFolder = exeFolderPath(); // where the champion tables lie: the program's folder

    // The game on the board.
    void dealNewGame();
    void drawBoard();
    void drawFigure(int column, int row, int code);
    void drawEmptyCell(int column, int row);
    void clearBoard();
    void showGameControls(bool visible);

    // Event handlers.
    void onCreate();
    void onPaint();
    void onFirstPaint();
    void finishStart();
    void onCloseQuery();
    void onClose();
    void onSplashTimer();
    void dismissSplash();
    void onNewGameClick();
    void onChampionsClick();
    void onRulesClick();
    void onOptionsClick();
    void onAboutClick();
    void onExitClick();
    void onTournamentIconClick();
    void onStatisticsIconClick();
    void onAccountIconClick();
    void onHelpIconClick();
    void onStoreIconClick();
    void onDownloadIconClick();
    void boardClicked(Qt::MouseButton button, int x, int y);
    // Keyboard play (KeyboardPlay.h): an arrow key slides the figure it points at, as a click
    // on it would; Ctrl+N and F2 are New Game.
    void arrowKeyPressed(MoveDirection key);
    void newGameKeyPressed();
    void boardHovered(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

    // The end-of-game sequence of a won game; runs once, after the winning move: the rated
    // game's result, then enterWonGame.
    virtual void endOfGame();
    // The champion table, the Darad Aru Vad submission and the club currency, in this order.
    void enterWonGame();
    // Plays a sound resource; every sound of the window goes through here.
    virtual void playSound(const QString& name);

private:
    void placeControls();
    void connectHandlers();
    void styleButtons();
    void loadStillPictures();
    void paintTopRowIcons();
    // The road of a click on a cell: move, slide, locks, sounds, panels, end of game.
    void moveFigureAt(CellIndex cell);
    void startSlide(int fromColumn, int fromRow, MoveDirection direction);
    void showSlideFrame();
    // The rest of a move once its figure has arrived: locks, sounds, panels, end of game, and
    // then the input held during the slide.
    void finishMove();
    void repaintLockedColour(int colour);
    void repaintCell(int column, int row, int code);
    void nudgePointer();
    void showChampionsWindow(ChampionsWindow::Mode mode);
    void onLanguageChanged();
    void showOnlineIcons();
    void showAccountLamp();

    GameState game_;
    Settings settings_;
    DirectoryNewsAndLinks newsAndLinks_; // from the start's directory
    // The move whose figure is sliding.
    struct MoveUnderWay {
        int blocksBefore = 0;
        int column = 0, row = 0;  // the cell the figure slides into
        SlidePlan plan;
        QImage figure, behind;    // the sliding figure; the two cells without it
        std::size_t frame = 0;    // the next of plan.offsets
    };
    MoveUnderWay move_;
    QTimer* slideTimer_ = nullptr;          // 1 ms, one frame of the slide each
    std::deque<std::function<void()>> heldInput_; // clicks and keys during a slide
    // The start's network work (the directory now), running while the splash animates.
    StartNetwork startNetwork_;
    bool firstPaintDone_ = false;  // the splash is up and the champion tables passed
    bool startFinished_ = false;   // finishStart has run
    bool settingsFileComplete_ = false; // the settings file was read to its end
    bool makersOwnCopy_ = false;        // the champion tables carry the maker's label
    OnlinePlay* online_ = nullptr;
    SplashAnimation splashAnimation_;
    JpegPicture background_;
};
