#pragma once
// What the club window reads, in two halves: the reading on a worker over an AccountService
// (the calls block it), and the outcome applied to the session on the window's thread.
#include "club/AccountService.h"
#include "platform/JpegPicture.h"
#include "wire/AccountRecords.h"
#include "wire/AccountWire.h"

#include <string>

class ClubSession;

// The member's rating record (ReadGame, or ReadGameBest right after joining) and its place
// in the club (ReadRatingPlace of the record's rating; -1 when unknown).
struct RatingRecord {
    MoxOnline::Reading<MoxOnline::ZorGame> game;
    int place = -1;
};
enum class RecordKind { Game, Best };
RatingRecord readRatingRecord(AccountService& accounts, const std::string& nick, const std::string& pw,
                              RecordKind kind = RecordKind::Game);
// CurGame, its place and gameLoaded.
void applyRatingRecord(ClubSession& session, const RatingRecord& record);

// A member's photo; unanswered when the photo folder gave no answer at all (the other photos
// of the same opening are then skipped).
struct PhotoReading {
    JpegPicture picture;
    bool loaded = false;
    bool unanswered = false;
};
PhotoReading readPhoto(AccountService& accounts, const std::string& nick);
