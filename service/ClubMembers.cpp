#include "service/ClubMembers.h"

#include "service/Database.h"
#include "service/LoginThrottle.h"
#include "service/PasswordMemory.h"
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

namespace {

// The member behind a nick and password: checked against the password remembered from the
// member's last Argon2id check, or else against the stored hash (and then remembered).
std::optional<std::int64_t> checkPassword(const CallContext& call, std::string_view nick, std::string_view password)
{
    Database& database = call.database;
    std::optional<std::int64_t> id;
    std::string hash;
    {
        auto lease = call.database.acquire();
        Query member(*lease, "SELECT id, password_hash FROM members WHERE nick = ?");
        member.bindText(nick);
        if (member.next()) {
            id = member.integer(0);
            hash = member.text(1);
        }
    }
    // An unknown nick spends no hash: who is a member is public anyway (ReadInfo, the top ten,
    // CreateAccount's "is"), and a flood of made-up nicks must cost the service nothing.
    if (!id) {
        call.passwords.forget(nick);
        return std::nullopt;
    }
    if (call.passwords.matches(nick, *id, hash, password))
        return id;
    bool matches = false;
    {
        const auto turn = call.logins.hashSlots().acquire(call.clientAddress, nick);
        matches = verifyPassword(hash, password);
    }
    if (!matches) {
        call.passwords.forget(nick);
        return std::nullopt;
    }
    call.passwords.remember(nick, *id, hash, password);
    return id;
}

} // namespace

std::optional<std::int64_t> authenticatedMember(const CallContext& call, const Fields& fields)
{
    if (call.checkedMember)
        return *call.checkedMember;
    const auto nick = fieldValue(fields, "nick");
    const auto password = fieldValue(fields, "pw");
    if (!nick || !password || !isNick(*nick) || !isPassword(*password))
        return std::nullopt;
    if (!call.logins.begin(*nick, call.clientAddress))
        return std::nullopt;
    std::optional<std::int64_t> id;
    try {
        id = checkPassword(call, *nick, *password);
    } catch (...) {
        call.logins.abandoned(*nick, call.clientAddress);
        throw;
    }
    if (id)
        call.logins.succeeded(*nick, call.clientAddress);
    else
        call.logins.failed(*nick, call.clientAddress);
    call.checkedMember = id;
    return id;
}

} // namespace MoxService
