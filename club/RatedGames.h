#pragma once
// Rated games: a logged-in member who chose "Play global rating" in the club window plays
// the next game for the rating. It is registered with the club when it starts (as a score of
// 0), its score enters the rating and the best score of its board when it is won, and a
// Darad Aru Vad place from 1 to 10 earns Zors. The service side of each step is a function
// here; the main window asks the questions and shows the notices around them.
#include <cstdint>

class AccountService;
struct ClubSession;

// Registers a new rated game: ReadGame into CurGame, then one more game counted with
// RatingOnStart and SaveGame. Sets and returns RatingGameOn; a failed save puts the game
// count and the rating back.
bool registerRatedGame(ClubSession& session, AccountService& accounts);

// Saves a won rated game once: ReadGame afresh, RatingOnEnd with the score, the board's best
// score raised when beaten, SaveGame. False when it must be asked again (nothing answered or
// the save refused); the kept best score and rating are then put back.
bool saveWonRatedGame(ClubSession& session, AccountService& accounts, int boardSize, int score);

// The Zors of a rated game's Darad Aru Vad place: SaveZors with the reward, then the balance
// read into CurUser.r04. The reward paid, or 0 when there is none or the service refused it.
int payRatedGameReward(ClubSession& session, AccountService& accounts, int tournamentPlace);
