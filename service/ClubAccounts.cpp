// Club accounts: creation, login and the member count.
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/Passwords.h"
#include "service/TextRules.h"

#include <array>
#include <limits>

namespace MoxService {
namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

struct NewAccount {
    std::string nick, password, city, country1, country2, sex, email, dater, r01, r02, r03;
    std::int64_t r05 = 0, r06 = 0;
};

std::optional<NewAccount> ReadNewAccount(const Fields& f)
{
    constexpr std::array<std::string_view, 11> texts = {"nick", "pw", "city", "country1", "country2", "sex",
                                                        "email", "dater", "R01", "R02", "R03"};
    std::array<std::string, 11> v;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto value = FieldValue(f, texts[i]);
        if (!value)
            return std::nullopt;
        v[i] = *value;
    }
    const auto r05 = FieldValue(f, "R05");
    const auto r06 = FieldValue(f, "R06");
    const auto r05Value = r05 ? ParseInteger(*r05, Int32Min, Int32Max) : std::nullopt;
    const auto r06Value = r06 ? ParseInteger(*r06, Int32Min, Int32Max) : std::nullopt;
    if (!IsNick(v[0]) || !IsPassword(v[1]) || !IsTown(v[2]) || !IsTokenText(v[3], 15) || !IsCountryCode(v[4])
        || !IsSexLetter(v[5]) || !IsEmail(v[6]) || !IsTokenText(v[7], 20) || !IsReservedText(v[8])
        || !IsReservedText(v[9]) || !IsReservedText(v[10]) || !r05Value || !r06Value)
        return std::nullopt;
    return NewAccount{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], *r05Value, *r06Value};
}

} // namespace

// CreateAccount: nick, pw, city, country1, country2, sex, email, dater, R01..R06. The
// balance R04 the request carries is not taken: every account starts with 0 Zors.
std::string CreateAccount(Database& database, const Fields& fields)
{
    const auto account = ReadNewAccount(fields);
    if (!account)
        return Refusal;
    {
        auto lease = database.Acquire();
        if (MemberId(*lease, account->nick))
            return WordAnswer("is");
    }
    const std::string hash = HashPassword(account->password);
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    Query(*lease, "INSERT INTO members (nick, password_hash, city, country1, country2, sex, email, dater, "
                  "r01, r02, r03, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                  "ON CONFLICT (nick) DO NOTHING")
        .BindText(account->nick).BindText(hash).BindText(account->city).BindText(account->country1)
        .BindText(account->country2).BindText(account->sex).BindText(account->email).BindText(account->dater)
        .BindText(account->r01).BindText(account->r02).BindText(account->r03).Bind(account->r05)
        .Bind(account->r06).Run();
    if ((*lease).Changes() == 0)
        return WordAnswer("is");
    transaction.Commit();
    return WordAnswer("ok");
}

// LoginAccount: nick, pw, label0. Tokens: city, country name, country code, sex, e-mail,
// registration date, R01..R03, the Zors balance (R04), R05, R06.
std::string LoginAccount(Database& database, const Fields& fields)
{
    const auto id = AuthenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.Acquire();
    Query member(*lease, "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, zors, r05, r06 "
                         "FROM members WHERE id = ?");
    member.Bind(*id);
    if (!member.Next())
        return Refusal;
    std::vector<std::string> tokens;
    for (int i = 0; i < 9; ++i)
        tokens.push_back(member.Text(i));
    for (int i = 9; i < 12; ++i)
        tokens.push_back(std::to_string(member.Int(i)));
    return SingleRecordAnswer(JoinTokens(tokens, ' '));
}

// ReadMembersCount: label1.
std::string ReadMembersCount(Database& database, const Fields&)
{
    auto lease = database.Acquire();
    Query count(*lease, "SELECT count(*) FROM members");
    count.Next();
    return NumberAnswer(count.Int(0));
}

} // namespace MoxService
