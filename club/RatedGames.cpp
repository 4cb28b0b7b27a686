#include "club/RatedGames.h"

#include "club/AccountService.h"
#include "club/ClubSession.h"
#include "wire/RatingFormulas.h"

using namespace MoxOnline;

bool registerRatedGame(ClubSession& session, AccountService& accounts)
{
    const auto reading = accounts.ReadGame(session.CurUser.nick, session.CurUser.pw);
    session.CurGame = reading.record;
    session.gameLoaded = reading.ok;
    session.RatingGameOn = false;
    if (!reading.ok)
        return false;
    ZorGame& game = session.CurGame;
    const std::int32_t keptKon = game.kon;
    const double keptRating = game.rating;
    const auto kon = nextGameCount(game.kon);
    const auto rating = kon ? RatingOnStart(*kon, 1, 0, 1, game.rating) : std::nullopt;
    if (!rating)
        return false;
    game.kon = *kon;
    game.rating = *rating;
    session.RatingGameOn = accounts.SaveGame(session.CurUser.nick, session.CurUser.pw, game);
    if (!session.RatingGameOn) {
        game.kon = keptKon;
        game.rating = keptRating;
    }
    return session.RatingGameOn;
}

bool saveWonRatedGame(ClubSession& session, AccountService& accounts, int boardSize, int score)
{
    const auto reading = accounts.ReadGame(session.CurUser.nick, session.CurUser.pw);
    session.CurGame = reading.record;
    session.gameLoaded = reading.ok;
    if (!reading.ok)
        return false;
    ZorGame& game = session.CurGame;
    std::int32_t* best = game.bestOf(boardSize);
    const auto rating = RatingOnEnd(game.kon, score, 0, 1, game.rating);
    if (!best || !rating)
        return false;
    const std::int32_t keptBest = *best;
    const double keptRating = game.rating;
    game.rating = *rating;
    if (score > *best)
        *best = score;
    if (accounts.SaveGame(session.CurUser.nick, session.CurUser.pw, game))
        return true;
    *best = keptBest;
    game.rating = keptRating;
    return false;
}

int payRatedGameReward(ClubSession& session, AccountService& accounts, int tournamentPlace)
{
    const int reward = ZorsRewardForPlace(tournamentPlace);
    if (reward == 0 || !accounts.SaveZors(session.CurUser.nick, session.CurUser.pw, reward))
        return 0;
    if (const auto balance = accounts.ReadZors(session.CurUser.nick, session.CurUser.pw))
        session.CurUser.r04 = *balance;
    return reward;
}
