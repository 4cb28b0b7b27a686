// Zors, the club currency: the balance, the reward of a rated game and transfers between
// members. Every move is one transaction and is written to the ledger zor_moves.
#include "wire/GameIds.h"
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/RatingRules.h"
#include "service/TextRules.h"

#include <cctype>
#include <ctime>
#include <limits>

namespace MoxService {
namespace {

// A transfer's id as the game makes it: 8 to 64 letters, digits and hyphens.
bool isTransferId(std::string_view id)
{
    if (id.size() < 8 || id.size() > 64)
        return false;
    for (const char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}

constexpr std::int64_t MaxBalance = std::numeric_limits<std::int32_t>::max();
// The rewards of a rated game: place 1, places 2 to 10.
constexpr std::int64_t FirstPlaceReward = 25;
constexpr std::int64_t TopTenReward = 10;

// A move, with the address of the client that asked for it (none for a refill).
void recordMove(Connection& connection, std::string_view kind, std::optional<std::int64_t> from,
                std::int64_t to, std::int64_t amount, std::string_view clientAddress = {})
{
    Query move(connection, "INSERT INTO zor_moves (kind, from_member, to_member, amount, client_address) "
                           "VALUES (?, ?, ?, ?, ?)");
    move.bindText(kind);
    if (from)
        move.bind(*from);
    else
        move.bindNull();
    move.bind(to).bind(amount);
    if (clientAddress.empty())
        move.bindNull();
    else
        move.bindText(clientAddress);
    move.run();
}

// Adds amount to a balance unless it would pass the largest balance; false when refused.
bool credit(Connection& connection, std::int64_t member, std::int64_t amount)
{
    Query(connection, "UPDATE members SET zors = zors + ?1 WHERE id = ?2 AND zors <= ?3 - ?1")
        .bind(amount).bind(member).bind(MaxBalance).run();
    return connection.changes() == 1;
}

// Takes amount from a balance that holds at least that much; false when refused.
bool debit(Connection& connection, std::int64_t member, std::int64_t amount)
{
    Query(connection, "UPDATE members SET zors = zors - ?1 WHERE id = ?2 AND zors >= ?1")
        .bind(amount).bind(member).run();
    return connection.changes() == 1;
}

// The latest rated game of the member, as far as a reward needs it.
struct RewardClaim {
    std::int64_t kon = 0;
    std::int64_t score = -1;
    int board = 0;
    std::int64_t mark = 0;
    std::string ticket; // the ticket the game was played on
};

// The latest rated game, when its result was saved and it was not rewarded yet.
std::optional<RewardClaim> openClaim(Connection& connection, std::int64_t member)
{
    Query game(connection, "SELECT kon, result_score, result_board, result_mark, ticket FROM game_records "
                           "WHERE member_id = ? AND prefix = ? AND kon > 0 AND result_kon = kon AND reward_kon < kon "
                           "AND result_score >= 0");
    game.bind(member).bindText(std::string(MoxOnline::ClubGamePrefix));
    if (!game.next())
        return std::nullopt;
    return RewardClaim{game.integer(0), game.integer(1), int(game.integer(2)), game.integer(3), game.text(4)};
}

// A Windows tournament result of the same game (its ticket: replayed, and the game the rated
// result replayed), of the game's score, written after the game's result, that took
// a place the amount rewards when it was written (25: place 1; 10: places 2 to 10) and that
// backs no other reward; its id. The place was kept when the result was written: one lookup in
// the index of the results that may still back a reward.
std::optional<std::int64_t> backingResult(Connection& connection, const RewardClaim& claim, std::int64_t amount,
                                          bool replayed)
{
    const int lowPlace = amount == FirstPlaceReward ? 1 : 2;
    const int highPlace = amount == FirstPlaceReward ? 1 : 10;
    Query result(connection,
                 "SELECT id FROM results WHERE score = ? AND rewarded_member IS NULL AND place <= 10 "
                 "AND place BETWEEN ? AND ? AND id > ? AND gid IN (?, ?, ?, ?, ?) AND (? = 0 OR board = ?) "
                 "AND (? = 0 OR ticket = ?) ORDER BY id LIMIT 1");
    if (replayed && claim.ticket.empty())
        return std::nullopt;
    result.bind(claim.score).bind(lowPlace).bind(highPlace).bind(claim.mark);
    for (int board = SmallestBoard; board <= LargestBoard; ++board)
        result.bind(*MoxOnline::GameId(board));
    result.bind(claim.board).bind(claim.board).bind(replayed ? 1 : 0).bindText(claim.ticket);
    if (!result.next())
        return std::nullopt;
    return result.integer(0);
}

// A time as the store writes times: "YYYY-MM-DD HH:MM:SS", UTC.
std::string storeTime(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[24];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// The start of today (UTC).
std::string startOfToday()
{
    const std::time_t now = std::time(nullptr);
    return storeTime(now - now % 86400);
}

// The moves of a kind made since a time (as the store writes times) to a member, or from one.
int movesOfMember(Connection& connection, bool asSender, std::int64_t member, std::string_view kind,
                  const std::string& since)
{
    Query count(connection, asSender ? "SELECT count(*) FROM zor_moves WHERE from_member = ? AND kind = ? AND made_at >= ?"
                                     : "SELECT count(*) FROM zor_moves WHERE to_member = ? AND kind = ? AND made_at >= ?");
    count.bind(member).bindText(kind).bindText(since).next();
    return int(count.integer(0));
}

// The moves of a kind that callers from the client address asked for since a time.
int movesFromAddress(Connection& connection, std::string_view address, std::string_view kind, const std::string& since)
{
    Query count(connection, "SELECT count(*) FROM zor_moves WHERE client_address = ? AND kind = ? AND made_at >= ?");
    count.bindText(address).bindText(kind).bindText(since).next();
    return int(count.integer(0));
}

// A member earns rewards once it has shown play: the rated games of the probation, and an
// account older than the probation's time.
bool pastProbation(Connection& connection, std::int64_t member, const ClubRules& rules)
{
    if (rules.rewardProbation.count() == 0)
        return true;
    Query row(connection, "SELECT m.created_at, coalesce(g.sessions, 0) FROM members m "
                              "LEFT JOIN game_records g ON g.member_id = m.id AND g.prefix = ? WHERE m.id = ?");
    row.bindText(std::string(MoxOnline::ClubGamePrefix)).bind(member);
    if (!row.next())
        return false;
    const std::string createdBefore = storeTime(std::time(nullptr) - rules.rewardProbation.count());
    return row.text(0) <= createdBefore && row.integer(1) >= rules.rewardProbationGames;
}

// Takes the reward of the latest rated game: due once, after its result, backed by its
// tournament place, within the day's rewards of the member and of the caller's address, and
// past the member's probation; false when refused.
bool takeRewardClaim(Connection& connection, std::int64_t member, std::int64_t amount, const CallContext& call)
{
    const auto claim = openClaim(connection, member);
    const std::string today = startOfToday();
    if (!claim || movesOfMember(connection, false, member, "reward", today) >= call.rules.rewardsPerDay
        || movesFromAddress(connection, call.clientAddress, "reward", today) >= call.rules.rewardsPerAddressPerDay
        || !pastProbation(connection, member, call.rules))
        return false;
    // A replayed rated game is backed by the tournament result of the same game.
    const auto backing = backingResult(connection, *claim, amount,
                                       call.rules.replayResults || !claim->ticket.empty());
    if (!backing)
        return false;
    Query(connection, "UPDATE results SET rewarded_member = ? WHERE id = ?").bind(member).bind(*backing).run();
    Query(connection, "UPDATE game_records SET reward_kon = kon WHERE member_id = ? AND prefix = ?")
        .bind(member).bindText(std::string(MoxOnline::ClubGamePrefix)).run();
    return true;
}

} // namespace

// ReadZors: nick, pw, labelzorread. A single value: the balance.
std::string readZors(const CallContext& call, const Fields& fields)
{
    const auto id = authenticatedMember(call, fields);
    if (!id)
        return Refusal;
    auto lease = call.database.acquire();
    Query balance(*lease, "SELECT zors FROM members WHERE id = ?");
    balance.bind(*id);
    if (!balance.next())
        return Refusal;
    return singleRecordAnswer(std::to_string(balance.integer(0)));
}

// SaveZors: nick, pw, labelzorsave, R04 = the reward (25 or 10). Credited once per rated
// game, after that game's result was saved, when a tournament result of its score took the
// rewarded place, at most ClubRules::rewardsPerDay times a day per member and
// rewardsPerAddressPerDay per client address, and only past the member's probation.
std::string saveZors(const CallContext& call, const Fields& fields)
{
    const auto text = fieldValue(fields, "R04");
    const auto amount = text ? parseInteger(*text, 0, MaxBalance) : std::nullopt;
    if (amount != FirstPlaceReward && amount != TopTenReward)
        return Refusal;
    const auto id = authenticatedMember(call, fields);
    if (!id)
        return Refusal;
    auto lease = call.database.acquire();
    Transaction transaction(*lease);
    if (!takeRewardClaim(*lease, *id, *amount, call) || !credit(*lease, *id, *amount))
        return Refusal;
    recordMove(*lease, "reward", std::nullopt, *id, *amount, call.clientAddress);
    transaction.commit();
    return wordAnswer("ok");
}

// TransferZors: nick, pw, labelzortransfer, tonick, R04 = the amount, and the game's own id
// of the transfer when it sends one. All or nothing; a transfer made under an id is made once:
// the same call again moves nothing and answers as the first did. At most
// ClubRules::transfersPerMemberPerDay transfers of the sender and transfersPerAddressPerDay of
// the client address within 24 hours: the ledger grows no faster.
std::string transferZors(const CallContext& call, const Fields& fields)
{
    const auto recipientNick = fieldValue(fields, "tonick");
    const auto text = fieldValue(fields, "R04");
    const auto amount = text ? parseInteger(*text, 1, MaxBalance) : std::nullopt;
    const auto senderNick = fieldValue(fields, "nick");
    const auto transferId = fieldValue(fields, "transferid");
    if (!recipientNick || !isNick(*recipientNick) || !amount || senderNick == recipientNick
        || (transferId && !isTransferId(*transferId)))
        return Refusal;
    const auto sender = authenticatedMember(call, fields);
    if (!sender)
        return Refusal;
    auto lease = call.database.acquire();
    Transaction transaction(*lease);
    const auto recipient = memberId(*lease, *recipientNick);
    if (!recipient)
        return wordAnswer("no member");
    if (transferId) {
        Query made(*lease, "SELECT to_member, amount FROM zor_transfers WHERE from_member = ? AND transfer_id = ?");
        made.bind(*sender).bindText(*transferId);
        if (made.next())
            return made.integer(0) == *recipient && made.integer(1) == *amount ? wordAnswer("ok") : Refusal;
    }
    const std::string dayAgo = storeTime(std::time(nullptr) - 86400);
    if (movesOfMember(*lease, true, *sender, "transfer", dayAgo) >= call.rules.transfersPerMemberPerDay
        || movesFromAddress(*lease, call.clientAddress, "transfer", dayAgo) >= call.rules.transfersPerAddressPerDay)
        return Refusal;
    if (!debit(*lease, *sender, *amount))
        return wordAnswer("no funds");
    if (!credit(*lease, *recipient, *amount))
        return Refusal;
    recordMove(*lease, "transfer", *sender, *recipient, *amount, call.clientAddress);
    if (transferId)
        Query(*lease, "INSERT INTO zor_transfers (from_member, transfer_id, to_member, amount) VALUES (?, ?, ?, ?)")
            .bind(*sender).bindText(*transferId).bind(*recipient).bind(*amount).run();
    transaction.commit();
    return wordAnswer("ok");
}

} // namespace MoxService

namespace MoxService {

bool creditRefill(Database& database, std::string_view nick, std::int64_t amount)
{
    auto lease = database.acquire();
    Transaction transaction(*lease);
    const auto id = memberId(*lease, nick);
    if (!id || amount < 1 || !credit(*lease, *id, amount))
        return false;
    recordMove(*lease, "refill", std::nullopt, *id, amount);
    transaction.commit();
    return true;
}

} // namespace MoxService
