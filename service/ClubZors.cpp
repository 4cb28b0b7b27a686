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

void RecordMove(Connection& connection, std::string_view kind, std::optional<std::int64_t> from,
                std::int64_t to, std::int64_t amount)
{
    Query move(connection, "INSERT INTO zor_moves (kind, from_member, to_member, amount) VALUES (?, ?, ?, ?)");
    move.BindText(kind);
    if (from)
        move.Bind(*from);
    else
        move.BindNull();
    move.Bind(to).Bind(amount).Run();
}

// Adds amount to a balance unless it would pass the largest balance; false when refused.
bool Credit(Connection& connection, std::int64_t member, std::int64_t amount)
{
    Query(connection, "UPDATE members SET zors = zors + ?1 WHERE id = ?2 AND zors <= ?3 - ?1")
        .Bind(amount).Bind(member).Bind(MaxBalance).Run();
    return connection.Changes() == 1;
}

// Takes amount from a balance that holds at least that much; false when refused.
bool Debit(Connection& connection, std::int64_t member, std::int64_t amount)
{
    Query(connection, "UPDATE members SET zors = zors - ?1 WHERE id = ?2 AND zors >= ?1")
        .Bind(amount).Bind(member).Run();
    return connection.Changes() == 1;
}

// A reward is due when the latest rated game has its result saved and was not rewarded yet.
bool TakeRewardClaim(Connection& connection, std::int64_t member)
{
    Query(connection, "UPDATE game_records SET reward_kon = kon WHERE member_id = ? AND prefix = ? "
                      "AND kon > 0 AND result_kon = kon AND reward_kon < kon")
        .Bind(member).BindText(std::string(MoxOnline::ClubGamePrefix)).Run();
    return connection.Changes() == 1;
}

} // namespace

// ReadZors: nick, pw, labelzorread. A single value: the balance.
std::string ReadZors(Database& database, const Fields& fields)
{
    const auto id = AuthenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.Acquire();
    Query balance(*lease, "SELECT zors FROM members WHERE id = ?");
    balance.Bind(*id);
    if (!balance.Next())
        return Refusal;
    return SingleRecordAnswer(std::to_string(balance.Int(0)));
}

// SaveZors: nick, pw, labelzorsave, R04 = the reward (25 or 10). Credited once per rated
// game, after that game's result was saved.
std::string SaveZors(Database& database, const Fields& fields)
{
    const auto text = FieldValue(fields, "R04");
    const auto amount = text ? ParseInteger(*text, 0, MaxBalance) : std::nullopt;
    if (amount != FirstPlaceReward && amount != TopTenReward)
        return Refusal;
    const auto id = AuthenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    if (!TakeRewardClaim(*lease, *id) || !Credit(*lease, *id, *amount))
        return Refusal;
    RecordMove(*lease, "reward", std::nullopt, *id, *amount);
    transaction.Commit();
    return WordAnswer("ok");
}

// TransferZors: nick, pw, labelzortransfer, tonick, R04 = the amount. All or nothing.
std::string TransferZors(Database& database, const Fields& fields)
{
    const auto recipientNick = FieldValue(fields, "tonick");
    const auto text = FieldValue(fields, "R04");
    const auto amount = text ? ParseInteger(*text, 1, MaxBalance) : std::nullopt;
    const auto senderNick = FieldValue(fields, "nick");
    if (!recipientNick || !IsNick(*recipientNick) || !amount || senderNick == recipientNick)
        return Refusal;
    const auto sender = AuthenticatedMember(database, fields);
    if (!sender)
        return Refusal;
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    const auto recipient = MemberId(*lease, *recipientNick);
    if (!recipient)
        return WordAnswer("no member");
    if (!Debit(*lease, *sender, *amount))
        return WordAnswer("no funds");
    if (!Credit(*lease, *recipient, *amount))
        return Refusal;
    RecordMove(*lease, "transfer", *sender, *recipient, *amount);
    transaction.Commit();
    return WordAnswer("ok");
}

} // namespace MoxService

namespace MoxService {

bool CreditRefill(Database& database, std::string_view nick, std::int64_t amount)
{
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    const auto id = MemberId(*lease, nick);
    if (!id || amount < 1 || !Credit(*lease, *id, amount))
        return false;
    RecordMove(*lease, "refill", std::nullopt, *id, amount);
    transaction.Commit();
    return true;
}

} // namespace MoxService
