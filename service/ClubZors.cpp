// Zors, the club currency: the balance, the reward of a rated game and transfers between
// members. Every move is one transaction and is written to the ledger zor_moves.
#include "online/GameIds.h"
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <limits>

namespace MoxService {
namespace {

constexpr std::int64_t MaxBalance = std::numeric_limits<std::int32_t>::max();
// The rewards of a rated game: place 1, places 2 to 10.
constexpr std::int64_t FirstPlaceReward = 25;
constexpr std::int64_t TopTenReward = 10;

void recordMove(Connection& connection, std::string_view kind, std::optional<std::int64_t> from,
                std::int64_t to, std::int64_t amount)
{
    Query move(connection, "INSERT INTO zor_moves (kind, from_member, to_member, amount) VALUES (?, ?, ?, ?)");
    move.bindText(kind);
    if (from)
        move.bind(*from);
    else
        move.bindNull();
    move.bind(to).bind(amount).run();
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

// A reward is due when the latest rated game has its result saved and was not rewarded yet.
bool takeRewardClaim(Connection& connection, std::int64_t member)
{
    Query(connection, "UPDATE game_records SET reward_kon = kon WHERE member_id = ? AND prefix = ? "
                      "AND kon > 0 AND result_kon = kon AND reward_kon < kon")
        .bind(member).bindText(std::string(MoxOnline::ClubGamePrefix)).run();
    return connection.changes() == 1;
}

} // namespace

// ReadZors: nick, pw, labelzorread. A single value: the balance.
std::string readZors(Database& database, const Fields& fields)
{
    const auto id = authenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.acquire();
    Query balance(*lease, "SELECT zors FROM members WHERE id = ?");
    balance.bind(*id);
    if (!balance.next())
        return Refusal;
    return singleRecordAnswer(std::to_string(balance.integer(0)));
}

// SaveZors: nick, pw, labelzorsave, R04 = the reward (25 or 10). Credited once per rated
// game, after that game's result was saved.
std::string saveZors(Database& database, const Fields& fields)
{
    const auto text = fieldValue(fields, "R04");
    const auto amount = text ? parseInteger(*text, 0, MaxBalance) : std::nullopt;
    if (amount != FirstPlaceReward && amount != TopTenReward)
        return Refusal;
    const auto id = authenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.acquire();
    Transaction transaction(*lease);
    if (!takeRewardClaim(*lease, *id) || !credit(*lease, *id, *amount))
        return Refusal;
    recordMove(*lease, "reward", std::nullopt, *id, *amount);
    transaction.commit();
    return wordAnswer("ok");
}

// TransferZors: nick, pw, labelzortransfer, tonick, R04 = the amount. All or nothing.
std::string transferZors(Database& database, const Fields& fields)
{
    const auto recipientNick = fieldValue(fields, "tonick");
    const auto text = fieldValue(fields, "R04");
    const auto amount = text ? parseInteger(*text, 1, MaxBalance) : std::nullopt;
    const auto senderNick = fieldValue(fields, "nick");
    if (!recipientNick || !isNick(*recipientNick) || !amount || senderNick == recipientNick)
        return Refusal;
    const auto sender = authenticatedMember(database, fields);
    if (!sender)
        return Refusal;
    auto lease = database.acquire();
    Transaction transaction(*lease);
    const auto recipient = memberId(*lease, *recipientNick);
    if (!recipient)
        return wordAnswer("no member");
    if (!debit(*lease, *sender, *amount))
        return wordAnswer("no funds");
    if (!credit(*lease, *recipient, *amount))
        return Refusal;
    recordMove(*lease, "transfer", *sender, *recipient, *amount);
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
