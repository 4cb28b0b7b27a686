/*
 * Builds the name-value field lists for each club request and reads the service's answers into the
 * account records. Requests about this game's rating carry field names with ClubGamePrefix in
 * front, while account and profile requests use plain names. Answers that hold a record are cut
 * into tokens, by spaces or by "~" for the profile, and token 0 is never read. Most readers start
 * from default records and report through the ok flag of Reading whether the numeric tokens
 * parsed.
 */
#include "wire/AccountWire.h"

#include "wire/AnswerShapes.h"
#include "wire/GameIds.h"
#include "wire/PrintableText.h"
#include "wire/RealText.h"
#include "wire/RecordFields.h"

#include <algorithm>

namespace MoxOnline {
namespace {

std::string prefixed(std::string_view name)
{
    return std::string(ClubGamePrefix) + std::string(name);
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// Token i of the tokens, or nothing when the record has fewer.
const std::string* tokenAt(const std::vector<std::string>& tokens, std::size_t i)
{
    return i < tokens.size() ? &tokens[i] : nullptr;
}

bool takeInt(const std::vector<std::string>& tokens, std::size_t i, std::int32_t& target)
{
    return takeNumberToken(tokens, i, target);
}

// A missing token leaves the target unchanged and counts as success; only a token that TextToReal
// cannot read fails.
bool takeReal(const std::vector<std::string>& tokens, std::size_t i, double& target)
{
    const std::string* token = tokenAt(tokens, i);
    if (!token)
        return true;
    const auto value = TextToReal(*token);
    if (!value)
        return false;
    target = *value;
    return true;
}

void takeText(const std::vector<std::string>& tokens, std::size_t i, std::string& target)
{
    takeTextToken(tokens, i, target);
}

// A sex letter: the token's first character; an empty token keeps the old letter.
void takeLetter(const std::vector<std::string>& tokens, std::size_t i, std::string& target)
{
    // A token whose first character is a control character is also ignored, so the old letter
    // stays.
    if (const std::string* token = tokenAt(tokens, i); token && !token->empty() && !isControlCharacter((*token)[0]))
        target = token->substr(0, 1);
}

// A refused call that answers with a record: "no" before the first "$", or no record at all.
bool refusedRecord(std::string_view answer)
{
    return IsRefusal(answer) || !readSingleRecord(answer);
}

} // namespace

// Maps board sizes 4 to 8 onto the five best fields. Callers must check for null before writing
// through the pointer.
std::int32_t* ZorGame::bestOf(int boardSize)
{
    switch (boardSize) {
    case 4: return &best;
    case 5: return &best5;
    case 6: return &best6;
    case 7: return &best7;
    case 8: return &best8;
    default: return nullptr;
    }
}

// ----- Requests -----

Fields createAccountFields(const ZorUser& u)
{
    // Every ZorUser field except pwC and info is sent; the three numbers go out as decimal text
    // under R04 to R06.
    return {{"nick", u.nick},         {"pw", u.pw},       {"city", u.city},      {"country1", u.country1},
            {"country2", u.country2}, {"sex", u.sex},     {"email", u.eMail},    {"dater", u.dateR},
            {"R01", u.r01},           {"R02", u.r02},     {"R03", u.r03},        {"R04", number(u.zorsBalance)},
            {"R05", number(u.r05)},   {"R06", number(u.r06)}};
}

Fields loginFields(const std::string& nick, const std::string& pw)
{
    // Like most requests below, this one adds a single marker field valued "0" to the credentials,
    // with a key that differs from call to call.
    return {{"nick", nick}, {"pw", pw}, {"label0", "0"}};
}

Fields readTop10Fields()
{
    return {{prefixed("kon"), "0"}};
}

Fields readRatingPlaceFields(double rating)
{
    // The rating goes out through RealToText, the same writer saveGameFields uses for it.
    return {{prefixed("rating"), RealToText(rating)}};
}

Fields readMembersCountFields()
{
    return {{"label1", "0"}};
}

Fields readGameFields(const std::string& nick, const std::string& pw)
{
    return {{"nick", nick}, {"pw", pw}, {prefixed("best4"), "0"}};
}

Fields readGameBestFields(const std::string& nick, const std::string& pw)
{
    return {{"nick", nick}, {"pw", pw}, {prefixed("best"), "0"}};
}

Fields saveGameFields(const std::string& nick, const std::string& pw, const ZorGame& g)
{
    return {{"nick", nick},
            {"pw", pw},
            {prefixed("kon"), number(g.kon)},
            {prefixed("best4"), number(g.best)},
            {prefixed("best5"), number(g.best5)},
            {prefixed("best6"), number(g.best6)},
            {prefixed("best7"), number(g.best7)},
            {prefixed("best8"), number(g.best8)},
            {prefixed("rating"), RealToText(g.rating)},
            {prefixed("R1"), number(g.r1)},
            {prefixed("R2"), g.r2}};
}

Fields readZorsFields(const std::string& nick, const std::string& pw)
{
    return {{"nick", nick}, {"pw", pw}, {"labelzorread", "0"}};
}

Fields saveZorsFields(const std::string& nick, const std::string& pw, std::int32_t amount)
{
    return {{"nick", nick}, {"pw", pw}, {"labelzorsave", "0"}, {"R04", number(amount)}};
}

Fields transferZorsFields(const std::string& nick, const std::string& pw, const std::string& toNick,
                          std::int32_t amount, const std::string& transferId)
{
    Fields fields{{"nick", nick}, {"pw", pw}, {"labelzortransfer", "0"}, {"tonick", toNick}, {"R04", number(amount)}};
    // The transfer id is added only when one is given, so an empty id sends five fields.
    if (!transferId.empty())
        fields.push_back({"transferid", transferId});
    return fields;
}

Fields readInfoFields(const std::string& nick)
{
    return {{"nick", nick}, {"labelinforead", "0"}};
}

Fields saveInfoFields(const std::string& nick, const std::string& pw, const Info14& i)
{
    // website is sent before skype, matching the order the service's answer uses rather than
    // Info14's member order.
    return {{"nick", nick},           {"pw", pw},           {"labelinfosave", "0"},
            {"namei", i.name1},       {"name2", i.name2},   {"about", i.about},
            {"telephone", i.telephone}, {"emailo", i.eMailO}, {"website", i.webSite},
            {"skype", i.skype},       {"ok", i.ok},         {"vk", i.vk},
            {"telegram", i.telegram}, {"facebook", i.faceBook}, {"twitter", i.twitter},
            {"instagramm", i.instagramm}, {"youtube", i.youTube}};
}

Fields confirmPhotoFields(const std::string& nick, const std::string& pw, const std::string& digest)
{
    return {{"nick", nick}, {"pw", pw}, {"labelphotoconfirm", "0"}, {"photodigest", digest}};
}

// ----- Answers -----

int readCreateAccountAnswer(std::string_view answer)
{
    // "is" is checked after "ok", so an answer containing both words yields 1; an answer with
    // neither stays 2.
    int result = 2;
    if (hasWord(answer, "ok"))
        result = 0;
    if (hasWord(answer, "is"))
        result = 1;
    return result;
}

ZorUser loginDefaults(const std::string& nick, const std::string& pw)
{
    ZorUser user;
    user.nick = nick;
    user.pw = pw;
    return user;
}

Reading<ZorUser> readLoginAnswer(std::string_view answer, const std::string& nick, const std::string& pw)
{
    // On refusal the reading keeps the given nick and password and the "#" defaults, with ok
    // false.
    Reading<ZorUser> reading{loginDefaults(nick, pw), false};
    if (refusedRecord(answer))
        return reading;
    // Token 0 is skipped, and the nick is not read back from the answer.
    const auto tokens = splitTokens(*readSingleRecord(answer), ' ');
    ZorUser& u = reading.record;
    takeText(tokens, 1, u.city);
    takeText(tokens, 2, u.country1);
    takeText(tokens, 3, u.country2);
    takeLetter(tokens, 4, u.sex);
    takeText(tokens, 5, u.eMail);
    takeText(tokens, 6, u.dateR);
    takeText(tokens, 7, u.r01);
    takeText(tokens, 8, u.r02);
    takeText(tokens, 9, u.r03);
    // Only the three numbers decide ok; the text fields before them cannot fail.
    reading.ok = takeInt(tokens, 10, u.zorsBalance) && takeInt(tokens, 11, u.r05) && takeInt(tokens, 12, u.r06);
    return reading;
}

Reading<Top10Table> readTop10Answer(std::string_view answer)
{
    Reading<Top10Table> reading;
    // At most ten records are read. Rows past the last record keep their defaults, so a shorter
    // list still gives ok true.
    const auto records = readRecordList(answer, reading.record.size());
    for (std::size_t row = 0; row < records.size(); ++row) {
        const auto tokens = splitTokens(records[row], ' ');
        ZorTop10& r = reading.record[row];
        takeText(tokens, 2, r.nick);
        takeText(tokens, 3, r.city);
        // Token 5 is read after token 4 into the same country field, so when both are present
        // token 5 wins.
        takeText(tokens, 4, r.country);
        takeText(tokens, 5, r.country);
        takeLetter(tokens, 6, r.sex);
        // A rating that cannot be read stops the loop with ok false; the rows already filled stay
        // in the record.
        if (!takeReal(tokens, 7, r.rating))
            return reading;
    }
    reading.ok = true;
    return reading;
}

Reading<ZorGame> readGameAnswer(std::string_view answer)
{
    Reading<ZorGame> reading;
    const auto record = readSingleRecord(answer);
    if (!record)
        return reading;
    const auto t = splitTokens(*record, ' ');
    ZorGame& g = reading.record;
    // The && chain stops at the first number that fails. r2 is read only when all the numbers
    // passed.
    reading.ok = takeInt(t, 1, g.kon) && takeInt(t, 2, g.best) && takeInt(t, 3, g.best5) && takeInt(t, 4, g.best6)
                 && takeInt(t, 5, g.best7) && takeInt(t, 6, g.best8) && takeReal(t, 7, g.rating)
                 && takeInt(t, 8, g.r1);
    if (reading.ok)
        takeText(t, 9, g.r2);
    return reading;
}

Reading<ZorGame> readGameBestAnswer(std::string_view answer)
{
    Reading<ZorGame> reading;
    const auto record = readSingleRecord(answer);
    if (!record)
        return reading;
    const auto t = splitTokens(*record, ' ');
    ZorGame& g = reading.record;
    // The best-score layout differs from readGameAnswer: rating is token 3, and sessions, konL and
    // score follow it before r1.
    reading.ok = takeInt(t, 1, g.kon) && takeInt(t, 2, g.best) && takeReal(t, 3, g.rating)
                 && takeInt(t, 4, g.sessions) && takeInt(t, 5, g.konL) && takeInt(t, 6, g.score)
                 && takeInt(t, 7, g.r1);
    if (reading.ok)
        takeText(t, 8, g.r2);
    return reading;
}

std::optional<std::int32_t> readZorsAnswer(std::string_view answer)
{
    if (IsRefusal(answer))
        return std::nullopt;
    // A refusal yields no value; otherwise readSingleValue decides the result.
    return readSingleValue(answer);
}

Info14 readInfoAnswer(std::string_view answer)
{
    Info14 info;
    if (refusedRecord(answer))
        return info;
    const auto t = splitTokens(*readSingleRecord(answer), '~');
    // The order here is the answer's: webSite comes before skype, unlike Info14's member order.
    std::string* fields[] = {&info.name1,    &info.name2, &info.about, &info.telephone, &info.eMailO,
                             &info.webSite,  &info.skype, &info.ok,    &info.vk,        &info.telegram,
                             &info.faceBook, &info.twitter, &info.instagramm, &info.youTube};
    // Each text goes into token i + 1, so token 0 is never read.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        takeText(t, i + 1, *fields[i]);
    return info;
}

bool readSaveAnswer(std::string_view answer)
{
    return !IsRefusal(answer) && hasWord(answer, "ok");
}

TransferOutcome readTransferAnswer(std::string_view answer)
{
    // Only the part before the first "$" is searched for the two refusal phrases, so the same
    // words inside a record do not count.
    const std::string_view beforeRecord = answer.substr(0, answer.find('$'));
    if (beforeRecord.find("no funds") != std::string_view::npos)
        return TransferOutcome::NoFunds;
    if (beforeRecord.find("no member") != std::string_view::npos)
        return TransferOutcome::NoMember;
    // Any other answer counts as done only when it is not a refusal and holds the word "ok".
    return readSaveAnswer(answer) ? TransferOutcome::Done : TransferOutcome::Refused;
}

std::string cleanProfileText(std::string_view text)
{
    std::string clean;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Control characters, meaning bytes below 0x20 and 0x7F, are dropped.
        if (c < 0x20 || c == 0x7F)
            continue;
        // "$" and "~" become spaces because answers are cut at those marks; for example, "a~b" is
        // sent as "a b".
        clean += (ch == '$' || ch == '~') ? ' ' : ch;
    }
    return clean;
}

Info14 cleanProfile(const Info14& i)
{
    Info14 c = i;
    // Cleans all fourteen texts of a copy; the given profile is left unchanged.
    for (std::string* f : {&c.name1, &c.name2, &c.about, &c.telephone, &c.eMailO, &c.skype, &c.webSite, &c.ok,
                           &c.vk, &c.telegram, &c.faceBook, &c.twitter, &c.instagramm, &c.youTube})
        *f = cleanProfileText(*f);
    return c;
}

} // namespace MoxOnline
