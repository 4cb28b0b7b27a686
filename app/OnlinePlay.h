#pragma once
// OnlinePlay: the one owner of the game's online side. It holds the workers every service call
// runs on (never the window's thread), the player's standing in the club and the club's
// account calls, the Darad Aru Vad's table choice and place, and carries out the online steps
// of the start, of New Game and of a won game, and the windows of the top row. The main window
// wires its buttons here and reacts to the signals.
#include "club/AccountService.h"
#include "club/ClubLine.h"
#include "club/ClubSession.h"
#include "online/RequestFrame.h"

#include <QObject>
#include <QString>
#include <memory>

namespace MoxOnline {
struct DealTicket;
}
class FlagImageLists;
class QImage;
class QWidget;
struct GameState;
struct Settings;

class OnlinePlay : public QObject {
    Q_OBJECT
public:
    // window: the parent of every window opened here; game, settings, flagLists and background
    // belong to the main window and outlive this object. The service addresses and the
    // tournament identity are read from settings, and the changes the online steps make to it
    // are told by settingsChanged.
    OnlinePlay(QWidget* window, GameState& game, Settings& settings, const FlagImageLists& flagLists,
               const QImage& background);
    // Ends every call under way at once; nothing of theirs is applied.
    ~OnlinePlay() override;

    ClubSession& club() { return club_; }
    // The club's calls, each on a worker.
    ClubLine clubLine() const { return ClubLine(serviceLine(), clubAddresses_); }
    // The way every call of the game goes (tests and windows read through it too).
    MoxOnline::ServiceLine serviceLine() const { return {*work_, clientTag_}; }
    BackgroundWork& work() { return *work_; }

    // The start report (and an installation's first start until it is acknowledged); sent, not
    // waited for. The acknowledgement of a first start arrives as settingsChanged.
    void reportStart();
    // The report of a dealt game; sent, not waited for.
    void reportDealtGame();
    // Asks the tournament address for the ticket of the next game of the board size, on a
    // worker; it lands in the game state's nextTicket when it arrives (New Game never waits).
    void fetchNextTicket();
    // The start-up login with the local user file; the lamp follows when it answers.
    void startUpLogin();
    // The rated-game part of New Game: confirm a running rated game, open the club window with
    // the rating choice, register a rated game (the window stays responsive while it answers),
    // then then(deal): deal is false when the player keeps the running game.
    void ratedNewGameStep(std::function<void(bool deal)> then);
    // A rated game's registration is waiting for its answer: New Game waits for it.
    bool registering() const { return registering_; }
    // The won game's rating update (asking to repeat a save that failed), then then().
    void updateRatingAfterWin(int score, std::function<void()> then);
    // The result window of a won game; the place it took is kept in the game state.
    void offerResultSubmission(int score);
    // The Zors of a rated game's place, then the rated game ends.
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
    void registerRatedGameOn(const MoxOnline::DealTicket& named, std::function<void(bool deal)> then);
    void saveWonGame(int score, std::function<void()> then);

    QWidget* window_;
    GameState& game_;
    Settings& settings_;
    const FlagImageLists& flagLists_;
    const QImage& background_;
    QString clientTag_;
    std::unique_ptr<BackgroundWork> work_;
    ClubAddresses clubAddresses_;
    ClubSession club_;
    bool registering_ = false;
};
