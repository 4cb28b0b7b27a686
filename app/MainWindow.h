#pragma once
// MainWindow: the wiring room of the game. It builds the controls around the board (the two
// number panels, the six buttons, the title and the top row of icons), owns the background
// picture every other window paints behind itself and the windows that live as long as it
// does, and connects the buttons and icons to the board scene and to the online side, whose
// signals it shows. The game itself is the scene's; the start and its splash are the start
// sequence's.
#include "app/ChampionsWindow.h"
#include "app/GameState.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "countries/FlagImageLists.h"
#include "platform/ExeFolder.h"
#include "platform/JpegPicture.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class AboutWindow;
class BoardScene;
class ClubSession;
class ImageBox;
class OnlinePlay;
class OptionsDialog;
class PillButton;
class StartSequence;
struct TopRowIcons;
class WinnerNameDialog;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The windows that live as long as this one: the about box, the winner's name, the options
    // and the champions window, created in this order; each opens centred over this window.
    void createLastingWindows();
    // From now on the first paint runs the start: the splash, the champion tables, the news,
    // the start report and the start-up login.
    void runStartAtFirstPaint();

    // The game on the board.
    BoardScene& scene() { return *scene_; }
    // The board size chosen and what the online side keeps of the game.
    GameState& game() { return game_; }
    // The settings of this run, read once at creation; saved by saveSettings().
    Settings& settings() { return settings_; }
    // Writes the settings file with the interface language and the board size of now.
    void saveSettings();
    // The news and the two links the start's directory gave (none until the start finished).
    DirectoryNewsAndLinks& newsAndLinks() { return newsAndLinks_; }
    // The online side: the service calls, the player's standing in the club, the online steps.
    OnlinePlay& online() { return *online_; }
    ClubSession& club();
    // The background picture (resource BGB, 850 x 600) every window paints at its own (0, 0).
    const QImage& background() const { return background_.image(); }
    // Where the champion tables lie: the program's folder.
    QString championFolder = exeFolderPath();

    // A click on the splash: the game view with an empty board of the chosen size.
    void dismissSplash();
    // New Game: the online side's rated-game step, then the deal.
    void onNewGameClick();
    // Options: the options dialog; a new board size deals at once.
    void onOptionsClick();
    // Shows the interface language of now: the window's title and title picture, the
    // buttons' captions, the panels' headings and the options dialog.
    void retranslate();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

    // The end-of-game sequence of a won game; runs once, after the winning move: the rated
    // game's result, the champion table, the Darad Aru Vad submission and the club currency.
    virtual void endOfGame(int score);
    // Plays a sound resource; every sound of the window and the board goes through here.
    virtual void playSound(const QString& name);

private:
    void placeControls();
    void connectHandlers();
    void connectScene();
    void styleButtons();
    void finishStart(const std::optional<QString>& directory);
    void showGameControls(bool visible);
    void showAccountLamp();
    void showCounts(int moves, int score);
    void dealNewGame();
    void enterWonGame(int score);
    void showChampionsWindow(ChampionsWindow::Mode mode);

    GameState game_;
    Settings settings_;
    DirectoryNewsAndLinks newsAndLinks_; // from the start's directory
    JpegPicture background_;
    FlagImageLists flagLists_;           // the country flags by continent
    OnlinePlay* online_ = nullptr;
    StartSequence* start_ = nullptr;
    BoardScene* scene_ = nullptr;
    bool mainViewShown_ = false;         // the splash was dismissed and the game view is shown
    bool closing_ = false;               // the window is closing: nothing paints any more
    bool settingsFileComplete_ = false;  // the settings file was read to its end
    bool makersOwnCopy_ = false;         // the champion tables carry the maker's label

    AboutWindow* aboutWindow_ = nullptr;
    WinnerNameDialog* winnerNameDialog_ = nullptr;
    OptionsDialog* optionsDialog_ = nullptr;
    ChampionsWindow* championsWindow_ = nullptr;

    ImageBox* movesPanel_ = nullptr;
    ImageBox* scorePanel_ = nullptr;
    ImageBox* titlePicture_ = nullptr;
    std::unique_ptr<TopRowIcons> topRow_;
    PillButton* newGameButton_ = nullptr;
    PillButton* championsButton_ = nullptr;
    PillButton* rulesButton_ = nullptr;
    PillButton* optionsButton_ = nullptr;
    PillButton* aboutButton_ = nullptr;
    PillButton* exitButton_ = nullptr;
};
