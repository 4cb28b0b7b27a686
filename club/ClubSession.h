#pragma once
// ClubSession: the player's standing in the club for the whole run, and its one owner. The
// online side (OnlinePlay) owns it and hands it to the club window, the profile editor and the
// rated game steps; each service read replaces its part, never merges into it. Whoever changes
// who is logged in, or what the windows show of the member, says so (announceChange): every
// window and the main window's lamp paint from it on changed().
//
// Every login (and every sign-out) has a number of its own. A call carries the number of the
// login it was started under, and its answer is applied only while that login lasts: an answer
// that comes after the player signed out, or logged in as someone else, is dropped.
#include "wire/AccountRecords.h"
#include "platform/JpegPicture.h"

#include <QObject>
#include <optional>
#include <string>

// The account state of the player.
enum AccState { NotLoggedIn = 1, LoggedIn = 2, PlayingRated = 3 };

class ClubSession : public QObject {
    Q_OBJECT
public:
    explicit ClubSession(QObject* parent = nullptr) : QObject(parent) {}

    MoxOnline::ZorUser member;           // the logged-in member, or what is typed for a new account
    int AccState = NotLoggedIn;
    bool RatingGameOn = false;           // a rated game is registered with the service
    MoxOnline::ZorGame CurGame;          // the member's rating record
    bool gameLoaded = false;             // the last ReadGame / ReadGameBest succeeded
    // The won game's record last sent without an answer or a read to settle it (RatedGames.h).
    std::optional<MoxOnline::ZorGame> unansweredSave;
    MoxOnline::Top10Table clubTopTen;    // the club's best rated players; row 0 is the chairman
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
    // A transfer recorded before it was sent, until a definite answer settles it: repeated, it
    // goes under the same id, so the service makes it at most once. Only the same member's
    // transfer of the same amount to the same recipient is its repeat.
    struct SentTransfer {
        std::string id, fromNick, toNick;
        int amount = 0;
    };
    std::optional<SentTransfer> unansweredTransfer;
    // The balance shown may be behind the service's: a transfer went out and no balance has
    // been read since. No transfer can be sent until the balance is read back.
    bool balanceUnsure = false;

    bool loggedIn() const { return AccState == LoggedIn || AccState == PlayingRated; }
    // The nick of the club's chairman: the first row of the top ten.
    const std::string& chairmanNick() const { return clubTopTen[0].nick; }

    // The number of the login the session holds now.
    int login() const { return login_; }
    // Whether a call started under the login numbered so may still apply its answer.
    bool holds(int login) const { return login == login_; }
    // A login or a sign-out begins: from now on the answers of every call started before are
    // dropped, and no rated game of the login before goes on.
    void beginLogin()
    {
        ++login_;
        RatingGameOn = false;
        balanceUnsure = false;
    }
    // Tells every window that paints the session that it changed.
    void announceChange() { emit changed(); }

signals:
    // Who is logged in, their state, record or balance changed.
    void changed();

private:
    int login_ = 0;
};
