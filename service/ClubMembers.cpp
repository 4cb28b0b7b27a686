#include "service/ClubMembers.h"

#include "service/Database.h"
#include "service/LoginThrottle.h"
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

std::optional<std::int64_t> authenticatedMember(const CallContext& call, const Fields& fields)
{
    const auto nick = fieldValue(fields, "nick");
    const auto password = fieldValue(fields, "pw");
    if (!nick || !password || !isNick(*nick) || !isPassword(*password))
        return std::nullopt;
    if (!call.logins.mayTry(*nick, call.clientAddress))
        return std::nullopt;
    std::optional<std::int64_t> id;
    std::string hash;
    {
        auto lease = call.database.acquire();
        Query member(*lease, "SELECT id, password_hash FROM members WHERE nick = ?");
        member.bindText(*nick);
        if (member.next()) {
            id = member.integer(0);
            hash = member.text(1);
        }
    }
    if (!id) {
        spendVerificationTime(*password);
        call.logins.failed(*nick, call.clientAddress);
        return std::nullopt;
    }
    if (!verifyPassword(hash, *password)) {
        call.logins.failed(*nick, call.clientAddress);
        return std::nullopt;
    }
    call.logins.succeeded(*nick);
    return id;
}

} // namespace MoxService
