#pragma once
// Rated games: a logged-in member who chose "Play global rating" in the club window plays
// the next game for the rating. It is registered with the club when it starts (as a score of
// 0), its score enters the rating and the best score of its board when it is won, and a
// Darad Aru Vad place from 1 to 10 earns Zors. Each step has three forms: its service side
// over an AccountService (any thread: the calls block it), the asynchronous form the windows
// use (the service side on a worker with copies of the member's nick and password, the outcome
// applied to the session on the window's thread, then done), and a blocking form over a session
// for callers that still wait on their own thread. OnlinePlay asks the questions and shows
// the notices around them.
#include "wire/AccountRecords.h"
#include "wire/AccountWire.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class AccountService;
class ClubLine;
class QObject;
class ClubSession;

// The member's rating record as a step leaves it, and whether the step succeeded.
struct RatedGameStep {
    MoxOnline::Reading<MoxOnline::ZorGame> game; // ok: the record was read
    bool done = false;
    // A won game's record that was sent and whose fate is still unknown (neither its answer
    // nor a read afterwards came): the next try checks for it before sending anything.
    std::optional<MoxOnline::ZorGame> unanswered;
    // The service answered the save and refused it (a result it does not take): asking again
    // would be refused again.
    bool refused = false;
};

// How a won rated game's save ended, for the window that asks whether to repeat it. Dropped:
// the member signed out (or another logged in) before it answered; nothing was applied.
enum class WonGameSave { Saved, Refused, NotAnswered, Dropped };

// Registers a new rated game: ReadGame, then one more game counted with RatingOnStart and
// SaveGame; a failed save puts the game count and the rating back. A save whose answer never
// came is decided by reading the record again: the record sent, held by the service, means
// registered. ticket: the deal ticket the game will be played on (none: empty), named in the save.
RatedGameStep registerRatedGame(AccountService& accounts, const std::string& nick, const std::string& pw,
                                const std::string& ticket = {});
// Saves a won rated game once: ReadGame afresh, RatingOnEnd with the score, the board's best
// score raised when beaten, SaveGame. Not done when it must be asked again (nothing answered
// or the save refused); the kept best score and rating are then put back. A save whose answer
// never came is decided by reading the record again; sentBefore, the record an earlier try
// sent without an answer, is done when the service holds it (the score is never applied twice).
// ticket and moves: the game behind the result (wire/MoveList.h), sent with it when it has a ticket.
RatedGameStep saveWonRatedGame(AccountService& accounts, const std::string& nick, const std::string& pw,
                               int boardSize, int score,
                               const std::optional<MoxOnline::ZorGame>& sentBefore = std::nullopt,
                               const std::string& ticket = {}, const std::string& moves = {});

struct RewardStep {
    int reward = 0;                            // paid, or 0 when there is none or it was refused
    std::optional<std::int32_t> balance;       // the balance read after paying
};
// The Zors of a rated game's Darad Aru Vad place: SaveZors with the reward, then ReadZors.
RewardStep payRatedGameReward(AccountService& accounts, const std::string& nick, const std::string& pw,
                              int tournamentPlace);

// The asynchronous forms. CurGame and gameLoaded (and RatingGameOn for the registration, zorsBalance
// for the reward) are set on the window's thread when the answer comes, then done is called;
// nothing happens when receiver is gone by then. session must outlive receiver. An answer that
// finds another login of the session begun meanwhile is dropped, never applied: done then
// hears of nothing done (not registered, WonGameSave::Dropped, no reward).
void registerRatedGame(ClubSession& session, const ClubLine& club, QObject* receiver,
                       std::function<void(bool registered)> done, const std::string& ticket = {});
void saveWonRatedGame(ClubSession& session, const ClubLine& club, QObject* receiver, int boardSize, int score,
                      std::function<void(WonGameSave)> done, const std::string& ticket = {},
                      const std::string& moves = {});
void payRatedGameReward(ClubSession& session, const ClubLine& club, QObject* receiver, int tournamentPlace,
                        std::function<void(int reward)> done);

// The blocking forms over a session.
bool registerRatedGame(ClubSession& session, AccountService& accounts);
bool saveWonRatedGame(ClubSession& session, AccountService& accounts, int boardSize, int score);
int payRatedGameReward(ClubSession& session, AccountService& accounts, int tournamentPlace);
