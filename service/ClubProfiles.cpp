// Club profiles: the fourteen texts other members see.
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <array>

namespace MoxService {
namespace {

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

std::string ColumnList()
{
    std::string columns;
    for (const auto& f : ProfileFields)
        columns += std::string(columns.empty() ? "" : ", ") + std::string(f.column);
    return columns;
}

std::string SaveSql()
{
    std::string sql = "INSERT OR REPLACE INTO profiles (member_id, " + ColumnList() + ") VALUES (?";
    for (std::size_t i = 0; i < ProfileFields.size(); ++i)
        sql += ", ?";
    return sql + ")";
}

} // namespace

// ReadInfo: nick, labelinforead. Public: the profile of any member, tokens at "~".
std::string ReadInfo(Database& database, const Fields& fields)
{
    const auto nick = FieldValue(fields, "nick");
    if (!nick || !IsNick(*nick))
        return Refusal;
    auto lease = database.Acquire();
    const auto id = MemberId(*lease, *nick);
    if (!id)
        return Refusal;
    static const std::string sql = "SELECT " + ColumnList() + " FROM profiles WHERE member_id = ?";
    Query profile(*lease, sql);
    profile.Bind(*id);
    std::vector<std::string> tokens(ProfileFields.size());
    if (profile.Next())
        for (std::size_t i = 0; i < tokens.size(); ++i)
            tokens[i] = profile.Text(int(i));
    return SingleRecordAnswer(JoinTokens(tokens, '~'));
}

// SaveInfo: nick, pw, labelinfosave and the fourteen profile fields.
std::string SaveInfo(Database& database, const Fields& fields)
{
    std::vector<std::string_view> values;
    for (const auto& f : ProfileFields) {
        const auto value = FieldValue(fields, f.field);
        if (!value || !IsProfileText(*value, f.maxLength))
            return Refusal;
        values.push_back(*value);
    }
    const auto id = AuthenticatedMember(database, fields);
    if (!id)
        return Refusal;
    auto lease = database.Acquire();
    Transaction transaction(*lease);
    {
        static const std::string sql = SaveSql();
        Query save(*lease, sql);
        save.Bind(*id);
        for (const auto value : values)
            save.BindText(value);
        save.Run();
    }
    transaction.Commit();
    return WordAnswer("ok");
}

} // namespace MoxService
