/*
 * Builds the statistics service's requests and parses its totals answer. ReadStat posts a plain
 * field list and hands the answer to readStatisticsAnswer. The three Send functions post a
 * prepared body through postAcknowledged and report only whether readStatAck accepted the answer.
 * Every request carries the same gid text, and only ReadStat sets the frame's read time-out.
 */
#include "online/StatisticsCalls.h"

#include "wire/AnswerShapes.h"
#include "wire/GameIds.h"
#include "wire/RecordFields.h"

namespace MoxOnline {
namespace {

// Built once, so every call sends the identical gid text.
const std::string GidValue = std::to_string(StatGameId);

// A failed request and an answer that is not an acknowledgement both come back as the same false.
bool postAcknowledged(RequestFrame& frame, const QString& address, const Fields& fields)
{
    const auto answer = frame.postPreparedBody(address, fields);
    return answer && readStatAck(*answer);
}

} // namespace

bool readStatisticsAnswer(std::string_view answer, StatisticsTotals& totals)
{
    // Only the first record is asked for. An answer with no record leaves totals untouched and
    // still counts as read, so after ReadStat's reset it reports all zeros as success.
    const auto records = readRecordList(answer, 1);
    if (records.empty())
        return true;
    const auto tokens = splitTokens(records.front(), ' ');
    if (!takeNumberToken(tokens, 1, totals.starts) || !takeNumberToken(tokens, 2, totals.uniqueStarts)
        || !takeNumberToken(tokens, 3, totals.likes))
        return false;
    // The result of takeTextToken is not checked, so a text token can never fail the read.
    takeTextToken(tokens, 4, totals.lastLikeNick);
    for (std::size_t i = 0; i < totals.gameCounters.size(); ++i)
        if (!takeNumberToken(tokens, 5 + i, totals.gameCounters[i]))
            return false;
    if (!takeNumberToken(tokens, 17, totals.reservedNumber))
        return false;
    takeTextToken(tokens, 18, totals.reservedText);
    return true;
}

bool ReadStat(RequestFrame& frame, const QString& address, StatisticsTotals& totals)
{
    // The reset comes first so that a failed request leaves no totals from an earlier read.
    totals = StatisticsTotals{};
    frame.setReadTimeout(TableReadTimeoutMs);
    const auto answer = frame.postFieldList(address, {{"gid", GidValue}});
    return answer && readStatisticsAnswer(*answer, totals);
}

bool SendStarts(RequestFrame& frame, const QString& address, bool firstStart)
{
    return postAcknowledged(frame, address, {{"gid", GidValue}, {"stat1", "1"}, {"stat2", firstStart ? "1" : "0"}});
}

bool SendLike(RequestFrame& frame, const QString& address, const std::string& nick)
{
    return postAcknowledged(frame, address, {{"gid", GidValue}, {"stat3", "1"}, {"stat4", nick}});
}

bool SendGameStart(RequestFrame& frame, const QString& address)
{
    Fields fields{{"gid", GidValue}};
    for (int i = 1; i <= 12; ++i)
        fields.push_back({"R" + std::to_string(i), i == 1 ? "1" : "0"});
    return postAcknowledged(frame, address, fields);
}

} // namespace MoxOnline
