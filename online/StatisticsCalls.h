#pragma once
// The statistics calls to the statistics address, every one with gid = 72: the totals, the
// report of a start (and of an installation's first start), a like, and a dealt game.
#include "online/RequestFrame.h"

#include <array>
#include <string>
#include <string_view>

namespace MoxOnline {

// The totals the statistics service keeps. Texts are 8-bit Windows-1251 without control characters.
struct StatisticsTotals {
    int gid = 72;
    int starts = 0;
    int uniqueStarts = 0;            // installations
    int likes = 0;
    std::string lastLikeNick;        // the nick of the last like
    std::array<int, 12> gameCounters{}; // gameCounters[0]: dealt games
    int reservedNumber = 0;
    std::string reservedText;
};

// Fills totals from the first record of a statistics answer: tokens 1 starts, 2 unique starts,
// 3 likes, 4 last like's nick, 5..16 the counters, 17 a reserved number, 18 a reserved text.
// False when a number token does not convert; the fields filled before that stay filled.
bool readStatisticsAnswer(std::string_view answer, StatisticsTotals& totals);

// ReadStat: sets the client's read time-out to 3000 ms and posts the field list gid=72; totals
// are reset first. False when the request failed or the record could not be read.
bool ReadStat(RequestFrame& frame, const QString& address, StatisticsTotals& totals);
// SendStarts: the prepared body gid, stat1=1, stat2=1 for a first start (else 0); whether the
// service acknowledged it.
bool SendStarts(RequestFrame& frame, const QString& address, bool firstStart);
// SendLike: the prepared body gid, stat3=1, stat4=nick (8-bit); whether it was acknowledged.
bool SendLike(RequestFrame& frame, const QString& address, const std::string& nick);
// SendGameStart: the prepared body gid, R1=1, R2..R12=0; whether it was acknowledged.
bool SendGameStart(RequestFrame& frame, const QString& address);

} // namespace MoxOnline
