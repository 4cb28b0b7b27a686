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
#include "online/TournamentCalls.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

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
    // worker; it becomes nextTicket when it arrives.
    void fetchNextTicket();
    // The ticket the next game is dealt from, once the service gave it (an empty id until then).
    const MoxOnline::DealTicket& nextTicket() const { return nextTicket_; }
    // The ticket at hand for a deal of boardSize, taken (none when there is none of that size);
    // the next one is asked for at once.
    std::optional<MoxOnline::DealTicket> takeTicket(int boardSize);
    // The Darad Aru Vad place the last won game's result took (-1 until one was sent).
    int tournamentPlace() const { return tournamentPlace_; }
    // The start-up login with the local user file; the lamp follows when it answers.
    void startUpLogin();
    // The rated-game part of New Game: confirm a running rated game, open the club window with
    // the rating choice, register a rated game (the window stays responsive while it answers),
    // then then(deal): deal is false when the player keeps the running game.
    void ratedNewGameStep(std::function<void(bool deal)> then);
    // A rated game's registration is waiting for its answer: New Game waits for it.
    bool registering() const { return registering_; }
    // The one way to a deal, for New Game, Options and a rated game's registration: deal() once
    // a ticket of the board's size is at hand, asked for when there is none, or, when the
    // tournament gives none within TicketWaitMs, without one (the game is then played
    // offline). The window stays responsive meanwhile.
    void dealWhenTicketed(std::function<void()> deal);
    // A deal is under way (a registration, or a deal waiting for its ticket): another waits.
    bool dealing() const { return registering_ || ticketWait_; }
    static constexpr int TicketWaitMs = 3000;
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
    // The club session changed (ClubSession::changed: a login, a sign-out, a rated game's
    // state, the balance): the account lamp shows it.
    void accountStateChanged();
    // A setting changed (the first start acknowledged, a like, the tournament identity): the
    // main window saves the settings file.
    void settingsChanged();

private:
    void openClubWindow();
    void registerRatedGameOn(const MoxOnline::DealTicket& named, std::function<void(bool deal)> then);
    void saveWonGame(int score, std::function<void()> then);
    // The reward of the rated game just ended, for the login numbered so.
    void payReward(int login);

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
    MoxOnline::DealTicket nextTicket_; // see nextTicket()
    int tournamentPlace_ = -1;         // see tournamentPlace()
    bool ticketWait_ = false;     // a deal waits for a ticket of the board's size
    int resultRound_ = 0;         // raised by each result window: an older one's place is dropped
    bool placePending_ = false;   // the result window closed while its Send waited
    // The login whose rated game's reward waits for the place of its result.
    std::optional<int> rewardWaitingFor_;
};
