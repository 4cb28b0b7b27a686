#include "service/ClubMembers.h"

#include "service/Database.h"
#include "service/Passwords.h"
#include "service/TextRules.h"

namespace MoxService {

std::optional<std::int64_t> MemberId(Connection& connection, std::string_view nick)
{
    Query member(connection, "SELECT id FROM members WHERE nick = ?");
    member.BindText(nick);
    if (!member.Next())
        return std::nullopt;
    return member.Int(0);
}

std::optional<std::int64_t> AuthenticatedMember(Database& database, const Fields& fields)
{
    const auto nick = FieldValue(fields, "nick");
    const auto password = FieldValue(fields, "pw");
    if (!nick || !password || !IsNick(*nick) || !IsPassword(*password))
        return std::nullopt;
    std::optional<std::int64_t> id;
    std::string hash;
    {
        auto lease = database.Acquire();
        Query member(*lease, "SELECT id, password_hash FROM members WHERE nick = ?");
        member.BindText(*nick);
        if (member.Next()) {
            id = member.Int(0);
            hash = member.Text(1);
        }
    }
    if (!id) {
        SpendVerificationTime(*password);
        return std::nullopt;
    }
    if (!VerifyPassword(hash, *password))
        return std::nullopt;
    return id;
}

} // namespace MoxService
