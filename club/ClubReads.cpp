/*
 * Reads a member's rating record with its club place, and a member's photo, on a worker.
 * applyRatingRecord then copies the rating reading into the session on the window's thread.
 */
#include "club/ClubReads.h"

#include "club/ClubSession.h"

RatingRecord readRatingRecord(AccountService& accounts, const std::string& nick, const std::string& pw,
                              RecordKind kind)
{
    RatingRecord record;
    record.game = kind == RecordKind::Best ? accounts.ReadGameBest(nick, pw) : accounts.ReadGame(nick, pw);
    record.place = accounts.ReadRatingPlace(record.game.record.rating);
    return record;
}

void applyRatingRecord(ClubSession& session, const RatingRecord& record)
{
    session.CurGame = record.game.record;
    session.gameLoaded = record.game.ok;
    session.CurGame.place = record.place;
}

PhotoReading readPhoto(AccountService& accounts, const std::string& nick)
{
    PhotoReading photo;
    photo.loaded = accounts.LoadPhoto(nick, photo.picture);
    // Read right after LoadPhoto, so the flag belongs to this photo's call and not to a later one.
    photo.unanswered = accounts.lastCallUnanswered();
    return photo;
}
