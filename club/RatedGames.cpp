/*
 * Implements the rated-game steps in three layers. The service functions block on an
 * AccountService, the asynchronous wrappers run them on a worker through ClubLine::call and apply
 * the result on the receiver's thread, and the blocking wrappers apply them directly. Each service
 * function reads the member's record, derives a new one with the rating formulas and saves it.
 * When a save gets no answer, it decides the outcome by reading the record back and comparing wire
 * encodings. The apply helpers are where the session changes; the asynchronous forms call them
 * only while the session still holds the login current when the call began.
 */
#include "club/RatedGames.h"

#include "club/AccountService.h"
#include "club/ClubLine.h"
#include "club/ClubSession.h"
#include "wire/RatingFormulas.h"

#include "wire/FormEncoding.h"

using namespace MoxOnline;

namespace {

// The fields of the game behind a save: none without a ticket.
Fields playedGameFields(const std::string& ticket, const std::string* moves)
{
    // Without a ticket no game fields are sent at all, even when moves are given.
    if (ticket.empty())
        return {};
    Fields fields{{"ticket", ticket}};
    if (moves)
        fields.push_back({"moves", *moves});
    return fields;
}

// Whether a record read back is the one that was sent: the two read the same on the wire.
bool holdsAsSent(const ZorGame& held, const ZorGame& sent)
{
    // Both records are encoded with an empty nick and password, so only the record's own fields
    // take part in the comparison.
    return encodePreparedBody(saveGameFields({}, {}, held)) == encodePreparedBody(saveGameFields({}, {}, sent));
}

// A save whose answer never came: the record read again tells whether the service holds it.
bool heldAfterAll(AccountService& accounts, const std::string& nick, const std::string& pw, const ZorGame& sent)
{
    // A failed read counts as not held.
    const Reading<ZorGame> held = accounts.ReadGame(nick, pw);
    return held.ok && holdsAsSent(held.record, sent);
}

} // namespace

RatedGameStep registerRatedGame(AccountService& accounts, const std::string& nick, const std::string& pw,
                                const std::string& ticket)
{
    // The step carries the record as read unless the save below succeeds and replaces it.
    RatedGameStep step{accounts.ReadGame(nick, pw), false};
    if (!step.game.ok)
        return step;
    ZorGame& game = step.game.record;
    // When nextGameCount or RatingOnStart gives nothing, nothing is saved and the step ends not
    // done with the record untouched.
    const auto kon = nextGameCount(game.kon);
    const auto rating = kon ? RatingOnStart(*kon, 1, 0, 1, game.rating) : std::nullopt;
    if (!rating)
        return step;
    ZorGame counted = game;
    counted.kon = *kon;
    counted.rating = *rating;
    step.done = accounts.SaveGame(nick, pw, counted, playedGameFields(ticket, nullptr));
    // Only a save that got no answer is checked by reading back; a refused save stays not done.
    if (!step.done && accounts.lastCallUnanswered())
        step.done = heldAfterAll(accounts, nick, pw, counted);
    // The read record is replaced only on success, so a failed save leaves the game count and
    // rating as read.
    if (step.done)
        game = counted;
    return step;
}

RatedGameStep saveWonRatedGame(AccountService& accounts, const std::string& nick, const std::string& pw,
                               int boardSize, int score, const std::optional<ZorGame>& sentBefore,
                               const std::string& ticket, const std::string& moves)
{
    RatedGameStep step{accounts.ReadGame(nick, pw), false};
    // A failed read carries sentBefore forward, so its fate can still be checked on the next try.
    if (!step.game.ok) {
        step.unanswered = sentBefore;
        return step;
    }
    if (sentBefore && holdsAsSent(step.game.record, *sentBefore)) {
        step.done = true; // the earlier save went through: its score is not applied again
        return step;
    }
    ZorGame won = step.game.record;
    // When bestOf gives null or RatingOnEnd gives nothing, nothing is saved and neither refused
    // nor unanswered is set.
    std::int32_t* best = won.bestOf(boardSize);
    const auto rating = RatingOnEnd(won.kon, score, 0, 1, won.rating);
    if (!best || !rating)
        return step;
    won.rating = *rating;
    // The best score only rises: with best 120, a score of 150 makes it 150, while 90 keeps 120.
    if (score > *best)
        *best = score;
    step.done = accounts.SaveGame(nick, pw, won, playedGameFields(ticket, &moves));
    // Three outcomes: held after the read-back means done, unknown keeps won for the next try, and
    // an answered failure is marked refused.
    if (!step.done && accounts.lastCallUnanswered()) {
        step.done = heldAfterAll(accounts, nick, pw, won);
        if (!step.done)
            step.unanswered = won;
    } else if (!step.done) {
        step.refused = true;
    }
    if (step.done)
        step.game.record = won;
    return step;
}

RewardStep payRatedGameReward(AccountService& accounts, const std::string& nick, const std::string& pw,
                              int tournamentPlace)
{
    RewardStep step;
    // A place worth 0 makes no call at all; a refused save leaves reward at 0 and no balance.
    const int reward = ZorsRewardForPlace(tournamentPlace);
    if (reward == 0 || !accounts.SaveZors(nick, pw, reward))
        return step;
    step.reward = reward;
    step.balance = accounts.ReadZors(nick, pw);
    return step;
}

namespace {

// A registration drops any pending unanswered save; RatingGameOn follows whether it was done.
void applyRegistration(ClubSession& session, const RatedGameStep& step)
{
    session.unansweredSave.reset();
    session.CurGame = step.game.record;
    session.gameLoaded = step.game.ok;
    session.RatingGameOn = step.done;
}

void applyWonGame(ClubSession& session, const RatedGameStep& step)
{
    // Replaces the pending save with the step's own, which clears it whenever the step ended
    // without an unknown save.
    session.unansweredSave = step.unanswered;
    session.CurGame = step.game.record;
    session.gameLoaded = step.game.ok;
}

int applyReward(ClubSession& session, const RewardStep& step)
{
    if (step.balance)
        session.member.zorsBalance = *step.balance;
    return step.reward;
}

} // namespace

void registerRatedGame(ClubSession& session, const ClubLine& club, QObject* receiver,
                       std::function<void(bool registered)> done, const std::string& ticket)
{
    // Cleared before the call, so the session does not claim a rated game while the registration
    // is in flight.
    session.RatingGameOn = false;
    club.call<RatedGameStep>(
        receiver,
        [nick = session.member.nick, pw = session.member.pw, ticket](AccountService& accounts) {
            return registerRatedGame(accounts, nick, pw, ticket);
        },
        [&session, login = session.login(), done = std::move(done)](RatedGameStep step) {
            // An answer for a login that is no longer current is not applied and reports not
            // registered.
            const bool ours = session.holds(login);
            if (ours)
                applyRegistration(session, step);
            if (done)
                done(ours && step.done);
        });
}

void saveWonRatedGame(ClubSession& session, const ClubLine& club, QObject* receiver, int boardSize, int score,
                      std::function<void(WonGameSave)> done, const std::string& ticket, const std::string& moves)
{
    club.call<RatedGameStep>(
        receiver,
        [nick = session.member.nick, pw = session.member.pw, boardSize, score, ticket, moves,
         sentBefore = session.unansweredSave](AccountService& accounts) {
            return saveWonRatedGame(accounts, nick, pw, boardSize, score, sentBefore, ticket, moves);
        },
        [&session, login = session.login(), done = std::move(done)](RatedGameStep step) {
            if (!session.holds(login)) {
                if (done)
                    done(WonGameSave::Dropped);
                return;
            }
            applyWonGame(session, step);
            if (done)
                done(step.done ? WonGameSave::Saved : step.refused ? WonGameSave::Refused : WonGameSave::NotAnswered);
        });
}

void payRatedGameReward(ClubSession& session, const ClubLine& club, QObject* receiver, int tournamentPlace,
                        std::function<void(int reward)> done)
{
    club.call<RewardStep>(
        receiver,
        [nick = session.member.nick, pw = session.member.pw, tournamentPlace](AccountService& accounts) {
            return payRatedGameReward(accounts, nick, pw, tournamentPlace);
        },
        [&session, login = session.login(), done = std::move(done)](RewardStep step) {
            // The reward is reported only when the login is still current; otherwise 0, and the
            // balance is left alone.
            const int reward = session.holds(login) ? applyReward(session, step) : 0;
            if (done)
                done(reward);
        });
}

// The blocking forms send no ticket or moves and apply the outcome without a login check.
bool registerRatedGame(ClubSession& session, AccountService& accounts)
{
    const RatedGameStep step = registerRatedGame(accounts, session.member.nick, session.member.pw);
    applyRegistration(session, step);
    return step.done;
}

bool saveWonRatedGame(ClubSession& session, AccountService& accounts, int boardSize, int score)
{
    const RatedGameStep step =
        saveWonRatedGame(accounts, session.member.nick, session.member.pw, boardSize, score, session.unansweredSave);
    applyWonGame(session, step);
    return step.done;
}

int payRatedGameReward(ClubSession& session, AccountService& accounts, int tournamentPlace)
{
    return applyReward(session, payRatedGameReward(accounts, session.member.nick, session.member.pw, tournamentPlace));
}
