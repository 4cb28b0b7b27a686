#include "service/ClubMembers.h"

#include "service/Database.h"
#include "service/Passwords.h"
#include "service/TextRules.h"

namespace MoxService {

std::optional<std::int64_t> memberId(Connection& connection, std::string_view nick)
{
    Query member(connection, "SELECT id FROM members WHERE nick = ?");
    member.bindText(nick);
    if (!member.next())
        return std::nullopt;
    return member.integer(0);
}

std::optional<std::int64_t> authenticatedMember(Database& database, const Fields& fields)
{
    const auto nick = fieldValue(fields, "nick");
    const auto password = fieldValue(fields, "pw");
    if (!nick || !password || !isNick(*nick) || !isPassword(*password))
        return std::nullopt;
    std::optional<std::int64_t> id;
    std::string hash;
    {
        auto lease = database.acquire();
        Query member(*lease, "SELECT id, password_hash FROM members WHERE nick = ?");
        member.bindText(*nick);
        if (member.next()) {
            id = member.integer(0);
            hash = member.text(1);
        }
    }
    if (!id) {
        spendVerificationTime(*password);
        return std::nullopt;
    }
    if (!verifyPassword(hash, *password))
        return std::nullopt;
    return id;
}

} // namespace MoxService
