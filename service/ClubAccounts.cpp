// Club accounts: creation, login and the member count.
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/LoginThrottle.h"
#include "service/Passwords.h"
#include "service/TextRules.h"

#include <array>
#include <limits>

namespace MoxService {
namespace {

// The range of a 32-bit signed integer, which R05 and R06 must fit.
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The fields of a create request once each has passed its text rule, with R05 and R06 already
// parsed.
struct NewAccount {
    std::string nick, password, city, country1, country2, sex, email, dater, r01, r02, r03;
    std::int64_t r05 = 0, r06 = 0;
};

std::optional<NewAccount> readNewAccount(const Fields& f)
{
    // Each of these fields must be present. A name's position here is its index into v in the
    // checks and in the constructor below, so the three must change together.
    constexpr std::array<std::string_view, 11> texts = {"nick", "pw", "city", "country1", "country2", "sex",
                                                        "email", "dater", "R01", "R02", "R03"};
    std::array<std::string, 11> v;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto value = fieldValue(f, texts[i]);
        if (!value)
            return std::nullopt;
        v[i] = *value;
    }
    const auto r05 = fieldValue(f, "R05");
    const auto r06 = fieldValue(f, "R06");
    // A missing or out-of-range R05 or R06 leaves nullopt, which refuses the whole request below.
    const auto r05Value = r05 ? parseInteger(*r05, Int32Min, Int32Max) : std::nullopt;
    const auto r06Value = r06 ? parseInteger(*r06, Int32Min, Int32Max) : std::nullopt;
    if (!isNick(v[0]) || !isPassword(v[1]) || !isTown(v[2]) || !isTokenText(v[3], 15) || !isCountryCode(v[4])
        || !isSexLetter(v[5]) || !isEmail(v[6]) || !isTokenText(v[7], 20) || !isReservedText(v[8])
        || !isReservedText(v[9]) || !isReservedText(v[10]) || !r05Value || !r06Value)
        return std::nullopt;
    return NewAccount{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], *r05Value, *r06Value};
}

// Hashes the password as a password check does: within the address's creations of the hour and
// checks at once (LoginThrottle), in the address's turn; nothing when refused.
std::optional<std::string> throttledHash(const CallContext& call, std::string_view password)
{
    // A refused creation returns before the guard exists, so creationEnded runs only for a
    // creation that began.
    if (!call.logins.beginCreation(call.clientAddress))
        return std::nullopt;
    // The guard ends the creation on every way out, including an exception from acquire or
    // hashPassword.
    struct Ended {
        const CallContext& call;
        ~Ended() { call.logins.creationEnded(call.clientAddress); }
    } ended{call};
    // The turn is never read; it is held so that the hash runs while the address's slot is taken.
    const auto turn = call.logins.hashSlots().acquire(call.clientAddress);
    return hashPassword(password);
}

} // namespace

// CreateAccount: nick, pw, city, country1, country2, sex, email, dater, R01..R06. The
// balance R04 the request carries is not taken: every account starts with 0 Zors.
std::string createAccount(const CallContext& call, const Fields& fields)
{
    const auto account = readNewAccount(fields);
    if (!account)
        return Refusal;
    {
        // The nick check uses its own lease, which is released before the slow hash, so no lease
        // is held while hashing.
        auto lease = call.database.acquire();
        if (memberId(*lease, account->nick))
            return wordAnswer("is");
    }
    const auto hash = throttledHash(call, account->password);
    if (!hash)
        return Refusal;
    auto lease = call.database.acquire();
    Transaction transaction(*lease);
    // ON CONFLICT covers a nick created by another call between the check and here. No row changes
    // then, and the answer is "is" again.
    Query(*lease, "INSERT INTO members (nick, password_hash, city, country1, country2, sex, email, dater, "
                  "r01, r02, r03, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                  "ON CONFLICT (nick) DO NOTHING")
        .bindText(account->nick).bindText(*hash).bindText(account->city).bindText(account->country1)
        .bindText(account->country2).bindText(account->sex).bindText(account->email).bindText(account->dater)
        .bindText(account->r01).bindText(account->r02).bindText(account->r03).bind(account->r05)
        .bind(account->r06).run();
    // Zero changes means the nick was taken meanwhile; the transaction is left uncommitted.
    if ((*lease).changes() == 0)
        return wordAnswer("is");
    transaction.commit();
    return wordAnswer("ok");
}

// LoginAccount: nick, pw, label0. Tokens: city, country name, country code, sex, e-mail,
// registration date, R01..R03, the Zors balance (R04), R05, R06.
std::string loginAccount(const CallContext& call, const Fields& fields)
{
    // authenticatedMember applies the login throttle and reuses a check already made in the same
    // call.
    const auto id = authenticatedMember(call, fields);
    if (!id)
        return Refusal;
    auto lease = call.database.acquire();
    Query member(*lease, "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, zors, r05, r06 "
                         "FROM members WHERE id = ?");
    member.bind(*id);
    if (!member.next())
        return Refusal;
    std::vector<std::string> tokens;
    // Columns 0 to 8 are texts and 9 to 11 (zors, r05, r06) are integers, in the SELECT's order;
    // both loops must follow it.
    for (int i = 0; i < 9; ++i)
        tokens.push_back(member.text(i));
    for (int i = 9; i < 12; ++i)
        tokens.push_back(std::to_string(member.integer(i)));
    return singleRecordAnswer(joinTokens(tokens, ' '));
}

// ReadMembersCount: label1.
std::string readMembersCount(const CallContext& call, const Fields&)
{
    auto lease = call.database.acquire();
    Query count(*lease, "SELECT count(*) FROM members");
    // count(*) always yields one row, so the result of next is not checked.
    count.next();
    return numberAnswer(count.integer(0));
}

} // namespace MoxService
