#pragma once
// ClubSession: the player's standing in the club for the whole run. The main window owns
// it next to GameState and hands it to the club window, the profile editor and the rated
// game steps; each service read replaces its part, never merges into it.
#include "wire/AccountRecords.h"
#include "platform/JpegPicture.h"

#include <optional>
#include <string>

// The account state of the player.
enum AccState { NotLoggedIn = 1, LoggedIn = 2, PlayingRated = 3 };

struct ClubSession {
    MoxOnline::ZorUser CurUser;          // the logged-in member, or what is typed for a new account
    int AccState = NotLoggedIn;
    bool RatingGameOn = false;           // a rated game is registered with the service
    MoxOnline::ZorGame CurGame;          // the member's rating record
    bool gameLoaded = false;             // the last ReadGame / ReadGameBest succeeded
    // The won game's record last sent without an answer or a read to settle it (RatedGames.h).
    std::optional<MoxOnline::ZorGame> unansweredSave;
    MoxOnline::Top10Table Top10;         // the club's best rated players; row 0 is the chairman
    bool top10Loaded = false;
    MoxOnline::Info14 ChairInfo;         // the chairman's profile
    int MembersCount = 0;
    bool membersLoaded = false;
    bool userFileSaved = false;          // the user file exists
    JpegPicture ownPhoto;                // the member's photo (200 x 250)
    bool ownPhotoLoaded = false;
    JpegPicture chairPhoto;              // the chairman's photo
    bool chairPhotoLoaded = false;
    int transferAmount = 0;              // the Zors transfer last entered on the currency tab
    std::string transferNick;
    // A transfer sent whose answer never came: repeated, it goes under the same id, so the
    // service makes it at most once.
    struct SentTransfer {
        std::string id, toNick;
        int amount = 0;
    };
    std::optional<SentTransfer> unansweredTransfer;

    bool loggedIn() const { return AccState == LoggedIn || AccState == PlayingRated; }
    // The nick of the club's chairman: the first row of the top ten.
    const std::string& chairmanNick() const { return Top10[0].nick; }
};
