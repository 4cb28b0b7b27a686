// Club profiles: the fourteen texts other members see.
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <array>

namespace MoxService {
namespace {

// Pairs a request field with its store column; maxLength is the bound passed to isProfileText.
struct ProfileField {
    std::string_view field;  // in the request
    std::string_view column; // in the store
    std::size_t maxLength;
};

// In the order of the answer's tokens and of the save request.
constexpr std::array<ProfileField, 14> ProfileFields = {{
    {"namei", "name1", 20}, {"name2", "name2", 20}, {"about", "about", 50}, {"telephone", "telephone", 20},
    {"emailo", "emailo", 50}, {"website", "website", 50}, {"skype", "skype", 50}, {"ok", "ok", 50},
    {"vk", "vk", 50}, {"telegram", "telegram", 50}, {"facebook", "facebook", 60}, {"twitter", "twitter", 50},
    {"instagramm", "instagramm", 50}, {"youtube", "youtube", 50},
}};

// Joins the columns in table order with commas, as "name1, name2, about, …". Both statements use
// it, so their column order matches the tokens and the save fields.
std::string columnList()
{
    std::string columns;
    for (const auto& f : ProfileFields)
        columns += std::string(columns.empty() ? "" : ", ") + std::string(f.column);
    return columns;
}

// Builds an upsert with fifteen placeholders, member_id then the fourteen columns. On conflict it
// copies every column from excluded, so a save replaces the whole profile.
std::string saveSql()
{
    std::string sql = "INSERT INTO profiles (member_id, " + columnList() + ") VALUES (?";
    for (std::size_t i = 0; i < ProfileFields.size(); ++i)
        sql += ", ?";
    sql += ") ON CONFLICT (member_id) DO UPDATE SET ";
    for (std::size_t i = 0; i < ProfileFields.size(); ++i) {
        const std::string column(ProfileFields[i].column);
        sql += (i ? ", " : "") + column + " = excluded." + column;
    }
    return sql;
}

} // namespace

// ReadInfo: nick, labelinforead. Public: the profile of any member, tokens at "~".
std::string readInfo(const CallContext& call, const Fields& fields)
{
    const auto nick = fieldValue(fields, "nick");
    if (!nick || !isNick(*nick))
        return Refusal;
    auto lease = call.database.acquire();
    const auto id = memberId(*lease, *nick);
    if (!id)
        return Refusal;
    // Built once, on the first call; C++ initializes a static local once even when threads race.
    static const std::string sql = "SELECT " + columnList() + " FROM profiles WHERE member_id = ?";
    Query profile(*lease, sql);
    profile.bind(*id);
    std::vector<std::string> tokens(ProfileFields.size());
    // A member without a profile row gets fourteen empty tokens, which joinTokens turns into
    // thirteen '~' alone.
    if (profile.next())
        for (std::size_t i = 0; i < tokens.size(); ++i)
            tokens[i] = profile.text(int(i));
    return singleRecordAnswer(joinTokens(tokens, '~'));
}

// SaveInfo: nick, pw, labelinfosave and the fourteen profile fields.
std::string saveInfo(const CallContext& call, const Fields& fields)
{
    // All fourteen fields are checked before the password, so a malformed save costs no password
    // check and no throttle step.
    std::vector<std::string_view> values;
    for (const auto& f : ProfileFields) {
        const auto value = fieldValue(fields, f.field);
        if (!value || !isProfileText(*value, f.maxLength))
            return Refusal;
        values.push_back(*value);
    }
    const auto id = authenticatedMember(call, fields);
    if (!id)
        return Refusal;
    auto lease = call.database.acquire();
    Transaction transaction(*lease);
    {
        static const std::string sql = saveSql();
        Query save(*lease, sql);
        save.bind(*id);
        // Bound after member_id in ProfileFields order, matching saveSql's placeholders.
        for (const auto value : values)
            save.bindText(value);
        save.run();
    }
    transaction.commit();
    return wordAnswer("ok");
}

} // namespace MoxService
