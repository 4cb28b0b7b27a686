#pragma once
// OnlinePlay: the one owner of the game's online side. It holds the workers every service call
// runs on (never the window's thread), the player's standing in the club and the club's
// account calls, the Darad Aru Vad's table choice and place, and carries out the online steps
// of the start, of New Game and of a won game, and the windows of the top row. The main window
// wires its buttons here and reacts to the signals.
#include "club/AccountService.h"
#include "club/ClubSession.h"
#include "online/RequestFrame.h"

#include <QObject>
#include <QString>
#include <memory>

class FlagImageLists;
class QImage;
class QWidget;
struct GameState;

class OnlinePlay : public QObject {
    Q_OBJECT
public:
    // window: the parent of every window opened here; game, flagLists and background belong
    // to the main window and outlive this object.
    OnlinePlay(QWidget* window, GameState& game, const FlagImageLists& flagLists, const QImage& background);
    // Ends every call under way at once; nothing of theirs is applied.
    ~OnlinePlay() override;

    ClubSession& club() { return club_; }
    AccountService& accounts() { return *accounts_; }
    // The way every call of the game goes (tests and windows read through it too).
    MoxOnline::ServiceLine serviceLine() const { return {*work_, clientTag_}; }
    BackgroundWork& work() { return *work_; }

    // The start report (and an installation's first start until it is acknowledged); sent, not
    // waited for. The acknowledgement of a first start arrives as settingsChanged.
    void reportStart();
    // The report of a dealt game; sent, not waited for.
    void reportDealtGame();
    // The start-up login with the local user file.
    void startUpLogin();
    // The rated-game part of New Game: confirm a running rated game, open the club window with
    // the rating choice, register a rated game. False when the player keeps the running game.
    bool ratedNewGameStep();
    // The won game's rating update, the result window, and the Zors of a rated game's place.
    void updateRatingAfterWin(int score);
    void offerResultSubmission(int score);
    void rewardAndCloseRatedGame();
    // The top row's windows.
    void openTournamentTables();
    void openStatistics();
    void openClubFromAccountIcon();
    // Aborts every call under way (the game is closing).
    void abortCalls();

signals:
    // The account state changed: the account lamp shows it.
    void accountStateChanged();
    // A setting changed (the first start acknowledged, a like, the tournament identity): the
    // main window saves the settings file.
    void settingsChanged();

private:
    void openClubWindow();

    QWidget* window_;
    GameState& game_;
    const FlagImageLists& flagLists_;
    const QImage& background_;
    QString clientTag_;
    std::unique_ptr<BackgroundWork> work_;
    std::unique_ptr<HttpClient> clubHttp_; // the club's calls until they run on workers
    ClubSession club_;
    std::unique_ptr<AccountService> accounts_;
};
