#include "service/WebPages.h"

#include "service/Database.h"
#include "service/HttpService.h"
#include "service/RatingPlaces.h"
#include "service/TextRules.h"
#include "service/WebBoard.h"
#include "service/WebCountries.h"
#include "service/WebTexts.h"
#include "wire/Cp1251.h"
#include "wire/FormatRating.h"
#include "wire/GameIds.h"

#include <sodium.h>

#include <charconv>
#include <exception>
#include <optional>

namespace MoxService {
namespace {

constexpr const char* HtmlType = "text/html; charset=utf-8";
constexpr std::string_view WebPrefix = "/web/";
constexpr std::string_view TablesPrefix = "/web/tables/";
constexpr std::string_view MembersPrefix = "/web/members/";
constexpr std::string_view ResultsPrefix = "/web/results/";

// Where a page is asked for, and in which language.
struct PageContext {
    Language language = Language::English;
    bool languageAsked = false; // by the address's "lang": the page's links keep it
    std::string path;
    const WebFileShelf& files;

    // An address of the site, with the language when the visitor chose it.
    std::string link(std::string_view address) const
    {
        return languageAsked ? std::string(address) + "?lang=" + std::string(languageCode(language))
                             : std::string(address);
    }
    const char* say(const WebText& text) const { return MoxService::say(text, language); }
};

// Text for HTML, in element content and in quoted attributes alike.
std::string escaped(std::string_view utf8)
{
    std::string html;
    html.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        case '\'': html += "&#39;"; break;
        default: html += c;
        }
    }
    return html;
}

// A stored Windows-1251 text, escaped for HTML.
std::string shown(std::string_view ansi)
{
    return escaped(MoxOnline::Cp1251ToUtf8(ansi));
}

// The percent-encoded UTF-8 of a text, for a path segment.
std::string pathSegment(std::string_view utf8)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string segment;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-'
            || byte == '.' || byte == '_' || byte == '~') {
            segment += c;
        } else {
            segment += '%';
            segment += Digits[byte >> 4];
            segment += Digits[byte & 15];
        }
    }
    return segment;
}

// A decoded path as an address again: each segment percent-encoded.
std::string addressOf(std::string_view path)
{
    std::string address;
    for (const char c : path)
        address += c == '/' ? std::string("/") : pathSegment(std::string_view(&c, 1));
    return address;
}

std::string memberAddress(std::string_view ansiNick)
{
    return "/web/members/" + pathSegment(MoxOnline::Cp1251ToUtf8(ansiNick));
}

// The date part of a stored time ("2026-12-15 14:07:11").
std::string dateOf(std::string_view storedTime)
{
    return escaped(storedTime.substr(0, storedTime.find(' ')));
}

// A table cell's text that a phone's narrow screen may cut short (the whole in its title).
std::string clipped(const std::string& html)
{
    return "<span class=\"clip\" title=\"" + html + "\">" + html + "</span>";
}

std::string faceOf(const PageContext& page, std::string_view sex)
{
    const bool man = sex == "M";
    const char* text = page.say(man ? Texts::Male : Texts::Female);
    return std::string("<img class=\"face\" src=\"/web/pictures/") + (man ? "FaceMan16" : "FaceWoman16")
         + ".png\" alt=\"" + text + "\" title=\"" + text + "\">";
}

// A country code's flag and, unless flagOnly, its name; the code itself (escaped) when it
// names no country.
std::string countryOf(const PageContext& page, std::string_view code, bool flagOnly)
{
    const auto country = countryOfCode(code);
    if (!country)
        return shown(code);
    const std::string name = escaped(page.language == Language::Russian ? country->names.russian
                                                                        : country->names.english);
    std::string html = "<img class=\"flag\" src=\"/web/flags/" + country->flag + "\" alt=\"" + name + "\" title=\""
                     + name + "\">";
    if (!flagOnly)
        html += "<span class=\"wide\">" + name + "</span>";
    return html;
}

std::string pageHtml(const PageContext& page, std::string_view title, std::string_view main, bool withScript = false)
{
    const Language other = page.language == Language::Russian ? Language::English : Language::Russian;
    std::string html;
    html.reserve(main.size() + 2048);
    html += "<!DOCTYPE html>\n<html lang=\"";
    html += languageCode(page.language);
    html += "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>";
    html += title;
    html += " \xE2\x80\x94 ";
    html += page.say(Texts::GameName);
    html += "</title><link rel=\"stylesheet\" href=\"" + page.files.styleAddress()
          + "\"><link rel=\"icon\" href=\"/web/pictures/Icon48.png\">";
    if (withScript)
        html += "<script src=\"" + page.files.scriptAddress() + "\" defer></script>";
    html += "</head><body><header><nav><a class=\"home\" href=\"" + page.link("/web/")
          + "\"><img src=\"/web/pictures/Icon48.png\" alt=\"\"><span>" + page.say(Texts::GameName) + "</span></a>";
    html += "<a href=\"" + page.link("/web/") + "\">" + page.say(Texts::Statistics) + "</a>";
    html += "<a href=\"" + page.link("/web/tables/4/windows") + "\">" + page.say(Texts::Tournament) + "</a>";
    html += "<a href=\"" + page.link("/web/club") + "\">" + page.say(Texts::Club) + "</a>";
    html += "<a class=\"lang\" hreflang=\"" + std::string(languageCode(other)) + "\" href=\"" + addressOf(page.path)
          + "?lang=" + std::string(languageCode(other)) + "\">" + say(other == Language::Russian ? Texts::Russian
                                                                                              : Texts::English,
                                                                   other)
          + "</a></nav></header><main>";
    html += main;
    html += "</main></body></html>\n";
    return html;
}

// ---- The pages: each gives its HTML, or nothing when the address names nothing.

std::optional<std::string> statisticsPage(Connection& connection, const PageContext& page)
{
    Query row(connection, "SELECT starts, unique_starts, likes, last_like, x1 FROM statistics WHERE gid = ?");
    row.bind(MoxOnline::StatGameId);
    std::int64_t starts = 0, unique = 0, likes = 0, games = 0;
    std::string lastLike;
    if (row.next()) {
        starts = row.integer(0);
        unique = row.integer(1);
        likes = row.integer(2);
        lastLike = row.text(3);
        games = row.integer(4);
    }
    const auto line = [&](const WebText& label, const std::string& value) {
        return std::string("<tr><td>") + page.say(label) + ":</td><td class=\"num\">" + value + "</td></tr>";
    };
    std::string main = "<h1>WORLD STATS</h1><div class=\"scroll\"><table class=\"stats\"><tbody>";
    main += line(Texts::NumberOfStarts, std::to_string(starts));
    main += line(Texts::NumberOfUniqueStarts, std::to_string(unique));
    main += line(Texts::Likes, std::to_string(likes));
    main += line(Texts::LastLike, "<span class=\"nick\">" + shown(lastLike) + "</span>");
    main += line(Texts::StartedGames, std::to_string(games));
    main += "</tbody></table></div><p class=\"note\">";
    main += page.say(Texts::StatisticSince);
    main += "</p>";
    return pageHtml(page, page.say(Texts::Statistics), main);
}

std::optional<int> parseNumber(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high || text.empty()
        || text[0] == '0')
        return std::nullopt;
    return value;
}

std::optional<std::string> tablePage(Connection& connection, const PageContext& page, int board, bool android)
{
    const int gid = *MoxOnline::GameId(board) + (android ? MoxOnline::AndroidTableOffset : 0);
    if (!MoxOnline::boardSizeOfTable(gid))
        return std::nullopt;
    std::string main = "<h1>DARAD ARU VAD</h1><ul class=\"choices\">";
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        const bool there = MoxOnline::boardSizeOfTable(*MoxOnline::GameId(n) + (android ? 100 : 0)).has_value();
        if (n == board)
            main += "<li><strong>" + size + "</strong></li>";
        else
            main += "<li><a href=\"" + page.link("/web/tables/" + std::to_string(n) + (there && android ? "/android" : "/windows"))
                  + "\">" + size + "</a></li>";
    }
    main += "</ul><ul class=\"choices\">";
    for (const bool platform : {false, true}) {
        const char* name = platform ? "Android" : "Windows";
        const std::string icon = std::string("<img src=\"/web/pictures/") + name + ".png\" alt=\"\">" + name;
        if (platform && board == MaxBoardSize)
            continue; // no Android table of 8 x 8
        if (platform == android)
            main += "<li><strong>" + icon + "</strong></li>";
        else
            main += "<li><a href=\"" + page.link("/web/tables/" + std::to_string(board) + (platform ? "/android" : "/windows"))
                  + "\">" + icon + "</a></li>";
    }
    main += "</ul>";
    Query rows(connection, "SELECT id, score, nick, country, city, sex, sent_at, "
                           "CASE WHEN coalesce(moves, '') = '' THEN 0 ELSE 1 END FROM results "
                           "WHERE gid = ? ORDER BY score DESC, id LIMIT 10");
    rows.bind(gid);
    std::string body;
    int place = 0;
    while (rows.next()) {
        ++place;
        const std::string score = std::to_string(rows.integer(1));
        body += "<tr><td class=\"num\">" + std::to_string(place) + ".</td><td class=\"nick\">" + faceOf(page, rows.text(5))
              + clipped(shown(rows.text(2))) + "</td><td>"
              + (android ? shown(rows.text(3)) : countryOf(page, rows.text(3), false)) + "</td><td class=\"town\">"
              + clipped(shown(rows.text(4))) + "</td><td class=\"num\">"
              + (rows.integer(7) ? "<a href=\"" + page.link("/web/results/" + std::to_string(rows.integer(0))) + "\">"
                                       + score + "</a>"
                                 : score)
              + "</td><td>" + dateOf(rows.text(6)) + "</td></tr>";
    }
    if (place == 0) {
        main += std::string("<p>") + page.say(Texts::NoResults) + "</p>";
    } else {
        main += std::string("<div class=\"scroll\"><table class=\"ranks\"><thead><tr><th class=\"num\">\xE2\x84\x96</th><th>")
              + page.say(Texts::Nick) + "</th><th><span class=\"wide\">" + page.say(Texts::Country)
              + "</span><span class=\"narrow\">C</span></th><th>" + page.say(Texts::City)
              + "</th><th class=\"num\">" + page.say(Texts::Score) + "</th><th>" + page.say(Texts::Date)
              + "</th></tr></thead><tbody>" + body + "</tbody></table></div>";
    }
    Query count(connection, "SELECT coalesce(sum(results), 0) FROM result_counts WHERE gid = ?");
    count.bind(gid).next();
    main += std::string("<p>") + page.say(Texts::AllGames) + " " + std::to_string(count.integer(0)) + "</p>";
    const std::string title = std::string(page.say(Texts::Tournament)) + " " + std::to_string(board) + "x"
                            + std::to_string(board) + (android ? " Android" : " Windows");
    return pageHtml(page, title, main);
}

std::optional<std::string> clubPage(Connection& connection, const PageContext& page)
{
    Query rows(connection, "SELECT m.nick, m.city, m.country2, m.sex, g.rating FROM game_records g "
                           "JOIN members m ON m.id = g.member_id WHERE g.prefix = ? AND g.kon > 0 "
                           "ORDER BY g.rating DESC, g.member_id LIMIT 10");
    rows.bindText(MoxOnline::ClubGamePrefix);
    std::string body;
    int place = 0;
    while (rows.next()) {
        ++place;
        const std::string nick = rows.text(0);
        body += "<tr><td class=\"num\">" + std::to_string(place) + ".</td><td class=\"nick\"><a href=\""
              + page.link(memberAddress(nick)) + "\">" + clipped(shown(nick)) + "</a></td><td>"
              + countryOf(page, rows.text(2), true) + "</td><td>" + faceOf(page, rows.text(3)) + "</td><td class=\"town\">"
              + clipped(shown(rows.text(1))) + "</td><td class=\"num\">" + MoxOnline::FormatRating(rows.real(4)) + "</td></tr>";
    }
    std::string main = std::string("<h1>") + escaped(page.say(Texts::ClubName)) + "</h1><h2>"
                     + page.say(Texts::TopTenTitle) + "</h2>";
    if (place == 0)
        main += std::string("<p>") + page.say(Texts::NoMembers) + "</p>";
    else
        main += std::string("<div class=\"scroll\"><table class=\"ranks\"><thead><tr><th class=\"num\">\xE2\x84\x96</th><th>")
              + page.say(Texts::Nick) + "</th><th>C</th><th>" + page.say(Texts::Sex) + "</th><th>"
              + page.say(Texts::City) + "</th><th class=\"num\">" + page.say(Texts::Rating)
              + "</th></tr></thead><tbody>" + body + "</tbody></table></div>";
    Query members(connection, "SELECT count(*) FROM members");
    members.next();
    main += std::string("<p>") + page.say(Texts::ClubMembers) + std::to_string(members.integer(0)) + "</p>";
    return pageHtml(page, page.say(Texts::Club), main);
}

// The profile texts a member's card shows, in the game's order, with their icons.
struct ProfileLine {
    const char* column;
    const char* icon;
    const WebText& label;
};
const ProfileLine ProfileLines[] = {
    {"about", "GAcAbout", Texts::About},          {"telephone", "GAcTelephone", Texts::Telephone},
    {"emailo", "GAcEMail", Texts::Email},         {"website", "GAcWebSite", Texts::WebSite},
    {"skype", "GAcSkype", Texts::Skype},          {"ok", "GAcOK", Texts::Odnoklassniki},
    {"vk", "GAcVK", Texts::Vkontakte},            {"telegram", "GAcTelegram", Texts::Telegram},
    {"facebook", "GAcFaceBook", Texts::Facebook}, {"twitter", "GAcTwitter", Texts::Twitter},
    {"instagramm", "GAcInstagramm", Texts::Instagram}, {"youtube", "GAcYouTube", Texts::YouTube},
};

// A profile text as a link when it is a web address, as text otherwise.
std::string profileValue(const std::string& ansi)
{
    const std::string text = shown(ansi);
    if (ansi.starts_with("https://") || ansi.starts_with("http://"))
        return "<a href=\"" + text + "\" rel=\"nofollow noopener noreferrer\">" + text + "</a>";
    return text;
}

std::optional<std::string> memberPage(Connection& connection, const PageContext& page, std::string_view utf8Nick)
{
    const auto nick = MoxOnline::Utf8ToCp1251(utf8Nick);
    if (!nick || !isNick(*nick))
        return std::nullopt;
    static const std::string sql = [] {
        std::string columns;
        for (const ProfileLine& line : ProfileLines)
            columns += std::string(", coalesce(p.") + line.column + ", '')";
        return "SELECT m.id, m.nick, m.city, m.country2, m.sex, coalesce(p.name1, ''), coalesce(p.name2, '')"
             + columns + " FROM members m LEFT JOIN profiles p ON p.member_id = m.id WHERE m.nick = ?";
    }();
    Query member(connection, sql);
    member.bindText(*nick);
    if (!member.next())
        return std::nullopt;
    const std::int64_t id = member.integer(0);
    const std::string storedNick = member.text(1), city = member.text(2), country = member.text(3),
                      sex = member.text(4), name1 = member.text(5), name2 = member.text(6);
    std::vector<std::string> profile;
    for (std::size_t i = 0; i < std::size(ProfileLines); ++i)
        profile.push_back(member.text(int(7 + i)));

    Query photo(connection, "SELECT 1 FROM photos WHERE member_id = ?");
    photo.bind(id);
    const bool hasPhoto = photo.next();

    std::string main = "<h1>" + shown(storedNick) + "</h1><div class=\"card\"><img class=\"photo\" src=\""
                     + (hasPhoto ? "/web/photos/" + pathSegment(MoxOnline::Cp1251ToUtf8(storedNick)) + ".jpg"
                                 : std::string("/web/pictures/") + (sex == "M" ? "GAcNoM" : "GAcNoF") + ".png")
                     + "\" alt=\"" + page.say(Texts::Photo) + "\" width=\"200\" height=\"250\"><div class=\"facts\">";
    if (!name1.empty() || !name2.empty())
        main += "<h2>" + shown(name1) + " " + shown(name2) + "</h2>";
    const auto line = [&](const WebText& label, const std::string& value) {
        return std::string("<tr><td>") + page.say(label) + ":</td><td class=\"wrap\">" + value + "</td></tr>";
    };
    main += "<div class=\"scroll\"><table><tbody>";
    main += line(Texts::Player, "<span class=\"nick\">" + shown(storedNick) + "</span>");
    main += line(Texts::Country, countryOf(page, country, true) + [&] {
        const auto known = countryOfCode(country);
        return known ? escaped(page.language == Language::Russian ? known->names.russian : known->names.english)
                     : std::string();
    }());
    main += line(Texts::City, shown(city));
    main += line(Texts::Sex, faceOf(page, sex) + page.say(sex == "M" ? Texts::Male : Texts::Female));
    Query record(connection, "SELECT kon, rating, best4, best5, best6, best7, best8 FROM game_records "
                             "WHERE member_id = ? AND prefix = ?");
    record.bind(id).bindText(MoxOnline::ClubGamePrefix);
    if (record.next()) {
        const std::int64_t games = record.integer(0);
        const double rating = record.real(1);
        std::vector<std::int64_t> bests;
        for (int i = 2; i <= 6; ++i)
            bests.push_back(record.integer(i));
        main += line(Texts::Rating, MoxOnline::FormatRating(rating));
        if (games > 0) {
            main += line(Texts::Place, std::to_string(ratingPlace(connection, MoxOnline::ClubGamePrefix, rating)));
        }
        main += line(Texts::PlayedGames, std::to_string(games));
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
            const std::string size = std::to_string(n) + "x" + std::to_string(n);
            main += std::string("<tr><td>") + page.say(Texts::BestScore) + " (" + size + "):</td><td>"
                  + std::to_string(bests[std::size_t(n - MinBoardSize)]) + "</td></tr>";
        }
    }
    main += "</tbody></table></div>";
    std::string lines;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i].empty())
            continue;
        const ProfileLine& shape = ProfileLines[i];
        const char* label = page.say(shape.label);
        lines += std::string("<tr><td><img src=\"/web/pictures/") + shape.icon + ".png\" alt=\"" + label + "\" title=\""
               + label + "\"></td><td class=\"wrap\">" + profileValue(profile[i]) + "</td></tr>";
    }
    if (!lines.empty())
        main += "<div class=\"scroll\"><table class=\"profile\"><tbody>" + lines + "</tbody></table></div>";
    main += "</div></div>";
    return pageHtml(page, shown(storedNick), main);
}

std::optional<std::string> resultPage(Connection& connection, const PageContext& page, std::string_view idText)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (error != std::errc() || end != idText.data() + idText.size() || id <= 0 || idText[0] == '0')
        return std::nullopt;
    Query row(connection, "SELECT gid, score, nick, country, city, sex, sent_at, board, coalesce(seed, ''), "
                          "coalesce(moves, '') FROM results WHERE id = ?");
    row.bind(id);
    if (!row.next())
        return std::nullopt;
    const int gid = int(row.integer(0));
    const std::int64_t score = row.integer(1);
    const std::string nick = row.text(2), country = row.text(3), city = row.text(4), sex = row.text(5),
                      sentAt = row.text(6), seedText = row.text(8), moves = row.text(9);
    const int board = int(row.integer(7));
    std::uint64_t seed = 0;
    const auto parsed = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (seedText.empty() || parsed.ec != std::errc() || parsed.ptr != seedText.data() + seedText.size())
        return std::nullopt;
    const auto game = replayForPage(board, seed, moves);
    if (!game)
        return std::nullopt;
    const bool android = MoxOnline::isAndroidTable(gid);
    const std::string size = std::to_string(board) + "x" + std::to_string(board);
    std::string locks;
    for (const int at : game->lockMoves)
        locks += (locks.empty() ? "" : ",") + std::to_string(at);

    std::string main = std::string("<h1>") + page.say(Texts::ReplayOf) + "</h1><p>" + faceOf(page, sex)
                     + "<span class=\"nick\">" + shown(nick) + "</span>, "
                     + (android ? shown(country) : countryOf(page, country, false)) + ", " + shown(city) + "</p>";
    main += "<div class=\"scroll\"><table><tbody><tr><td>" + std::string(page.say(Texts::Tournament)) + ":</td><td><a href=\""
          + page.link("/web/tables/" + std::to_string(board) + (android ? "/android" : "/windows")) + "\">" + size
          + (android ? " Android" : " Windows") + "</a></td></tr><tr><td>" + page.say(Texts::Score)
          + ":</td><td class=\"num\">" + std::to_string(score) + "</td></tr><tr><td>" + page.say(Texts::Moves)
          + ":</td><td class=\"num\">" + std::to_string(moves.size()) + "</td></tr><tr><td>" + page.say(Texts::Date)
          + ":</td><td>" + dateOf(sentAt) + "</td></tr></tbody></table></div>";
    main += "<div class=\"boards\"><figure><figcaption data-live=\"" + std::string(page.say(Texts::Replay)) + "\">"
          + page.say(Texts::DealtBoard) + "</figcaption>"
          + boardHtml(game->dealt, board, "data-size=\"" + std::to_string(board) + "\" data-moves=\"" + escaped(moves)
                                              + "\" data-locks=\"" + locks + "\" data-state=\"dealt\"")
          + "<div class=\"controls\" hidden><button type=\"button\" data-action=\"play\">" + page.say(Texts::Play)
          + "</button><button type=\"button\" data-action=\"pause\" hidden>" + page.say(Texts::Pause)
          + "</button><button type=\"button\" data-action=\"step\">" + page.say(Texts::Step)
          + "</button><button type=\"button\" data-action=\"again\">" + page.say(Texts::Again) + "</button><span>"
          + page.say(Texts::Moves) + ": <output>0 / " + std::to_string(moves.size())
          + "</output></span></div></figure><figure><figcaption>" + page.say(Texts::SolvedBoard) + "</figcaption>"
          + boardHtml(game->solved, board, "") + "</figure></div>";
    return pageHtml(page, page.say(Texts::Replay), main, true);
}

// The page an address names, if it names one.
std::optional<std::string> renderPage(Connection& connection, const PageContext& page)
{
    const std::string_view path = page.path;
    if (path == "/web/" || path == "/web/stats")
        return statisticsPage(connection, page);
    if (path == "/web/club")
        return clubPage(connection, page);
    if (path.starts_with(TablesPrefix)) {
        const std::string_view rest = path.substr(TablesPrefix.size());
        const auto slash = rest.find('/');
        const auto board = slash == rest.npos ? std::nullopt : parseNumber(rest.substr(0, slash), MinBoardSize,
                                                                            MaxBoardSize);
        const std::string_view platform = slash == rest.npos ? std::string_view() : rest.substr(slash + 1);
        if (!board || (platform != "windows" && platform != "android"))
            return std::nullopt;
        return tablePage(connection, page, *board, platform == "android");
    }
    if (path.starts_with(MembersPrefix) && path.find('/', MembersPrefix.size()) == path.npos)
        return memberPage(connection, page, path.substr(MembersPrefix.size()));
    if (path.starts_with(ResultsPrefix))
        return resultPage(connection, page, path.substr(ResultsPrefix.size()));
    return std::nullopt;
}

HttpAnswer withHeaders(HttpAnswer answer, const char* cacheControl, bool variesByLanguage)
{
    answer.headers = webHeaders();
    answer.headers.emplace_back("Cache-Control", cacheControl);
    if (variesByLanguage)
        answer.headers.emplace_back("Vary", "Accept-Language");
    return answer;
}

} // namespace

std::vector<std::pair<std::string, std::string>> webHeaders()
{
    return {{"Content-Security-Policy", "default-src 'none'; style-src 'self'; img-src 'self'; script-src 'self'; "
                                        "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
            {"Referrer-Policy", "no-referrer"}};
}

WebPages::WebPages() : files_(boardGeometryStyle()) {}

// A page's answer, tagged with a digest of its bytes: a tag fits this page as it is now and
// no other.
HttpAnswer WebPages::pageAnswer(std::string html, const std::string& knownTag)
{
    HttpAnswer answer{200, HtmlType, {}};
    answer.etag = '"' + webDigest(html) + '"';
    if (knownTag == answer.etag)
        answer.status = 304;
    else
        answer.body = std::move(html);
    return withHeaders(std::move(answer), "no-cache", true);
}

HttpReply WebPages::answer(const ServiceSetup& setup, const HttpRequest& request) const
{
    const std::string_view path = request.path;
    if (path.starts_with(WebPrefix)) {
        if (const ServedFile* file = files_.find(path.substr(WebPrefix.size()))) {
            HttpAnswer answer{200, file->contentType, {}};
            answer.etag = file->etag;
            if (request.ifNoneMatch == file->etag)
                answer.status = 304;
            else
                answer.sharedBody = file->bytes;
            return {withHeaders(std::move(answer), "public, max-age=86400", false), {}};
        }
    }
    const bool asked = request.languageArgument == "en" || request.languageArgument == "ru";
    PageContext page{chosenLanguage(request.languageArgument, request.acceptLanguage), asked,
                     path == "/web" ? std::string("/web/") : request.path, files_};
    // One copy per address, language and the links' form, for the store's generation.
    std::string variant = std::string(languageCode(page.language)) + (asked ? "!" : "");
    const std::uint64_t generation = setup.answers.generation();
    if (auto html = setup.answers.find(page.path, variant, generation))
        return {pageAnswer(std::move(*html), request.ifNoneMatch), {}};
    // A page not kept is made on a worker: it reads the store.
    return {{}, [&setup, page = std::move(page), variant = std::move(variant), generation,
                 knownTag = request.ifNoneMatch] {
                std::optional<std::string> html;
                try {
                    auto lease = setup.database.acquire();
                    html = renderPage(*lease, page);
                } catch (const std::exception&) { // the store could not be read: no page now
                    HttpAnswer answer{503, HtmlType,
                                      pageHtml(page, page.say(Texts::NotFoundTitle),
                                               std::string("<p>") + page.say(Texts::Unavailable) + "</p>")};
                    return withHeaders(std::move(answer), "no-store", true);
                }
                if (!html) {
                    HttpAnswer answer{404, HtmlType,
                                      pageHtml(page, page.say(Texts::NotFoundTitle),
                                               std::string("<h1>") + page.say(Texts::NotFoundTitle) + "</h1><p>"
                                                   + page.say(Texts::NotFound) + "</p>")};
                    return withHeaders(std::move(answer), "no-cache", true);
                }
                setup.answers.keep(page.path, variant, generation, *html);
                return pageAnswer(std::move(*html), knownTag);
            }};
}

} // namespace MoxService
