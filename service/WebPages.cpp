/*
 * Builds the site's HTML from the database: statistics, tournament tables per board and platform,
 * the club's top ten, the members' list with its nick search, member cards with their results and
 * rated games, and replays, plus robots.txt and the sitemap. WebPages::answer serves built-in
 * files first, then robots and sitemap, then builds a PageContext from the request's arguments. A
 * copy kept in setup.answers for the current generation is served at once; otherwise a worker
 * leases a connection, runs renderPage, keeps the result unless it is a search, and tags it. Every
 * page is wrapped by pageHtml, and every link goes through PageContext::link.
 */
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


#include <charconv>
#include <exception>
#include <optional>

namespace MoxService {
namespace {

constexpr const char* HtmlType = "text/html; charset=utf-8";
// A path under WebPrefix is first looked up as a built-in file. The three longer prefixes route,
// in renderPage, to the table, member and result pages, and the rest of the path after the prefix
// is parsed there.
constexpr std::string_view WebPrefix = "/web/";
constexpr std::string_view TablesPrefix = "/web/tables/";
constexpr std::string_view MembersPrefix = "/web/members/";
constexpr std::string_view ResultsPrefix = "/web/results/";

constexpr std::string_view MembersAddress = "/web/members";
// Rows on a page of a long list (a table, the members, a member's games), and on a card.
constexpr int RowsPerPage = 25;
// A member's card lists at most this many verified results and this many rated games, each section
// linking to its full list when more exist.
constexpr int RowsOnCard = 10;
// The highest number the "page" argument may name: parseNumber rejects anything above it, which
// gives a 404, and the sitemap stops listing a list's pages there.
constexpr int LastPage = 100000;
// A longer "nick" argument names no member's nick's beginning (a nick has at most 30 letters).
constexpr std::size_t LongestNickPrefix = 30;

// Text for HTML, in element content and in quoted attributes alike.
std::string escaped(std::string_view utf8)
{
    // Works byte by byte, so every other byte passes unchanged, the bytes of a multi-byte UTF-8
    // letter included, and only the five special characters are replaced; "a<b" becomes "a&lt;b".
    std::string html;
    html.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        // The apostrophe is escaped too, so the same text fits an attribute quoted with either
        // kind of quote.
        case '\'': html += "&#39;"; break;
        default: html += c;
        }
    }
    return html;
}

// A stored Windows-1251 text, escaped for HTML.
std::string shown(std::string_view ansi)
{
    // Converted to UTF-8 first, because every page declares charset utf-8.
    return escaped(MoxOnline::Cp1251ToUtf8(ansi));
}

// The percent-encoded UTF-8 of a text, for a path segment.
std::string pathSegment(std::string_view utf8)
{
    // Letters, digits and - . _ ~ pass unchanged; any other byte becomes % and two upper-case hex
    // digits. A space gives "%20", and a two-byte UTF-8 letter gives two such triples.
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
    // Encoding each byte alone gives the same result as encoding the whole segment, because
    // pathSegment also works one byte at a time. Slashes stay as separators, so "/web/members/a b"
    // becomes "/web/members/a%20b".
    for (const char c : path)
        address += c == '/' ? std::string("/") : pathSegment(std::string_view(&c, 1));
    return address;
}

std::string memberAddress(std::string_view ansiNick)
{
    // The stored Windows-1251 nick is turned into UTF-8 before it is percent-encoded, and
    // memberOfAddress converts the decoded path back again to find the member.
    return "/web/members/" + pathSegment(MoxOnline::Cp1251ToUtf8(ansiNick));
}

// The date part of a stored time ("2026-12-15 14:07:11").
std::string dateOf(std::string_view storedTime)
{
    // Keeps the text up to the first space; a stored time with no space has find return npos, and
    // then substr keeps the whole text.
    return escaped(storedTime.substr(0, storedTime.find(' ')));
}

// A table cell's text that a phone's narrow screen may cut short (the whole in its title).
std::string clipped(const std::string& html)
{
    // The html must already be escaped, because the same text goes unchanged into the title
    // attribute and into the content.
    return "<span class=\"clip\" title=\"" + html + "\">" + html + "</span>";
}

// Where a page is asked for, and in which language.
struct PageContext {
    Language language = Language::English;
    bool languageAsked = false; // by the address's "lang": the page's links keep it
    std::string path;
    // A reference: a PageContext that is copied or moved into a worker still refers to the
    // WebPages' own shelf.
    const WebFileShelf& files;
    // answer sets it only after parseNumber has accepted it, so it lies between 1 and LastPage.
    int pageNumber = 1;     // of a long list, from the "page" argument
    std::string nickPrefix; // the members' list's search, UTF-8, from the "nick" argument
    // Escaped wherever it goes into a page's head or into the sitemap.
    std::string_view site;  // where visitors reach the service, "https://example.org", for whole addresses

    // An address of the site with its arguments (already escaped, "a=1&amp;b=2"), and the
    // language when the visitor chose it.
    std::string link(std::string_view address, std::string query = {}) const
    {
        // With a language asked, "lang=xx" is appended, joined by an escaped "&amp;" when other
        // arguments come first. So link("/web/club") with Russian asked gives "/web/club?lang=ru",
        // and with no language asked and no query it gives the bare address.
        if (languageAsked)
            query += (query.empty() ? "lang=" : "&amp;lang=") + std::string(languageCode(language));
        return query.empty() ? std::string(address) : std::string(address) + "?" + query;
    }
    // This page's own arguments, the language aside, for another page of its list.
    std::string ownQuery(int number) const
    {
        // The nick search is percent-encoded again for the address. Page 1 gets no page argument,
        // so ownQuery(1) with no search is empty, ownQuery(3) gives "page=3", and a search "ab" on
        // page 2 gives "nick=ab&amp;page=2".
        std::string query = nickPrefix.empty() ? std::string() : "nick=" + pathSegment(nickPrefix);
        if (number > 1)
            query += (query.empty() ? "page=" : "&amp;page=") + std::to_string(number);
        return query;
    }
    // The first row of this page of a list.
    int offset() const { return (pageNumber - 1) * RowsPerPage; }
    const char* say(const WebText& text) const { return MoxService::say(text, language); }
};

std::string faceOf(const PageContext& page, std::string_view sex)
{
    // Only the exact text "M" counts as male; any other value, an empty one included, shows the
    // woman's face and label.
    const bool man = sex == "M";
    const char* text = page.say(man ? Texts::Male : Texts::Female);
    return std::string("<img class=\"face\" src=\"/web/pictures/") + (man ? "FaceMan16" : "FaceWoman16")
         + ".png\" alt=\"" + text + "\" title=\"" + text + "\">";
}

// A country code's flag and, unless flagOnly, its name; the code itself (escaped) when it
// names no country.
std::string countryOf(const PageContext& page, std::string_view code, bool flagOnly)
{
    // An unknown or malformed code is shown as stored text, with no flag picture.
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

// A country's name in the page's language; the code itself when it names no country.
std::string countryName(const PageContext& page, std::string_view code)
{
    const auto country = countryOfCode(code);
    if (!country)
        return shown(code);
    return escaped(page.language == Language::Russian ? country->names.russian : country->names.english);
}

// A rating as the page's language writes numbers: "2,323.000" in English, "2323,000" in
// Russian (as the game shows it).
std::string ratingText(const PageContext& page, double rating)
{
    // FormatRating's text already uses the Russian form with a decimal comma, so only English
    // needs regrouping.
    std::string text = MoxOnline::FormatRating(rating);
    if (page.language == Language::Russian)
        return text;
    const auto comma = text.find(',');
    const std::size_t digitsStart = text.starts_with('-') ? 1 : 0;
    std::string whole = text.substr(digitsStart, comma - digitsStart);
    // Commas are inserted from the right, so each insertion leaves the positions still to the left
    // unchanged. For example "2323,000" gives whole "2323", one comma at 1, and the result
    // "2,323.000"; "-1234,5" keeps its sign and gives "-1,234.5".
    for (auto at = whole.size(); at > 3; at -= 3)
        whole.insert(at - 3, ",");
    // With no decimal comma, comma is npos, so whole takes everything after the sign, and no
    // decimal part is appended.
    return text.substr(0, digitsStart) + whole + (comma == text.npos ? std::string() : "." + text.substr(comma + 1));
}

// A board's size as titles write it, "4 x 4".
std::string boardSizeText(int n)
{
    return std::to_string(n) + " x " + std::to_string(n);
}

// A nick in a table: a link to its member's card when it is a member's.
std::string nickHtml(const PageContext& page, const std::string& ansiNick, bool member)
{
    const std::string text = clipped(shown(ansiNick));
    // Only a member's nick links to a card; a non-member's result shows the clipped nick as plain
    // text.
    return member ? "<a href=\"" + page.link(memberAddress(ansiNick)) + "\">" + text + "</a>" : text;
}

// What a page says about itself to a browser's tab, a search engine and a link's preview.
struct PageHead {
    std::string title;       // escaped
    std::string description; // escaped
    std::string image;       // an address under /web/, or empty
};

std::string pageHtml(const PageContext& page, const PageHead& head, std::string_view main, bool withScript = false)
{
    // The language switch and the hreflang alternates always add lang explicitly, so following
    // them fixes the language.
    const Language other = page.language == Language::Russian ? Language::English : Language::Russian;
    // page.path is the decoded path, so it is encoded again here; a nick with non-ASCII letters
    // then appears percent-encoded in every head link.
    const std::string address = addressOf(page.path);
    const std::string own = page.ownQuery(page.pageNumber);
    const std::string site = escaped(page.site);
    // Always appends lang to the page's own arguments, so page 2 of a list in Russian gives
    // "<address>?page=2&amp;lang=ru".
    const auto inLanguage = [&](Language language) {
        return address + "?" + own + (own.empty() ? "lang=" : "&amp;lang=") + std::string(languageCode(language));
    };
    std::string html;
    // Only a capacity guess for the surrounding markup; the string still grows past it when
    // needed.
    html.reserve(main.size() + 3072);
    html += "<!DOCTYPE html>\n<html lang=\"";
    html += languageCode(page.language);
    html += "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>";
    html += head.title;
    html += "</title><meta name=\"description\" content=\"" + head.description + "\">";
    // og:url goes through link, so it keeps lang only when the visitor asked for a language.
    html += "<meta property=\"og:url\" content=\"" + site + page.link(address, own) + "\">";
    html += "<meta property=\"og:type\" content=\"website\"><meta property=\"og:site_name\" content=\""
          + std::string(page.say(Texts::GameName)) + "\"><meta property=\"og:locale\" content=\""
          + (page.language == Language::Russian ? "ru_RU" : "en_GB") + "\"><meta property=\"og:title\" content=\""
          + head.title + "\"><meta property=\"og:description\" content=\"" + head.description + "\">";
    if (!head.image.empty())
        html += "<meta property=\"og:image\" content=\"" + site + head.image + "\">";
    for (const Language language : {Language::English, Language::Russian})
        html += "<link rel=\"alternate\" hreflang=\"" + std::string(languageCode(language)) + "\" href=\""
              + site + inLanguage(language) + "\">";
    // The x-default alternate is the page's own address and arguments with no lang at all.
    html += "<link rel=\"alternate\" hreflang=\"x-default\" href=\"" + site
          + (own.empty() ? address : address + "?" + own) + "\">";
    // The stylesheet's address carries its digest, so a changed stylesheet gets a new address,
    // which the page's own tag also reflects.
    html += "<link rel=\"stylesheet\" href=\"" + page.files.styleAddress()
          + "\"><link rel=\"icon\" href=\"/web/pictures/Icon48.png\">";
    // Only replay pages ask for the script; it is loaded with defer, so it runs after the document
    // has been parsed.
    if (withScript)
        html += "<script src=\"" + page.files.scriptAddress() + "\" defer></script>";
    html += "</head><body><header><nav><a class=\"home\" href=\"" + page.link("/web/")
          + "\"><img src=\"/web/pictures/Icon48.png\" alt=\"\" width=\"32\" height=\"32\"><span>"
          + page.say(Texts::GameName) + "</span></a>";
    html += "<a href=\"" + page.link("/web/") + "\">" + page.say(Texts::Statistics) + "</a>";
    html += "<a href=\"" + page.link("/web/tables/4/windows") + "\">" + page.say(Texts::Tournament) + "</a>";
    html += "<a href=\"" + page.link("/web/club") + "\">" + page.say(Texts::Club) + "</a>";
    html += "<a href=\"" + page.link(MembersAddress) + "\">" + page.say(Texts::Members) + "</a>";
    // The switch names the other language in that language's own words, because say is given other
    // rather than the page's language.
    html += "<a class=\"lang\" hreflang=\"" + std::string(languageCode(other)) + "\" lang=\""
          + std::string(languageCode(other)) + "\" href=\"" + inLanguage(other) + "\">"
          + say(other == Language::Russian ? Texts::Russian : Texts::English, other) + "</a></nav></header><main>";
    html += main;
    html += "</main></body></html>\n";
    return html;
}

// "Title — Moxaline", escaped.
PageHead headOf(const PageContext& page, const std::string& subject, const std::string& description,
                std::string image = {})
{
    std::string title = subject;
    // Pages after the first get their number in the title, so each page of a list has a title of
    // its own.
    if (page.pageNumber > 1)
        title += ", " + std::string(page.say(Texts::PageWord)) + " " + std::to_string(page.pageNumber);
    return {title + " \xE2\x80\x94 " + page.say(Texts::GameName), description, std::move(image)};
}

// Links to the page before and after this one of its list, when there are such.
std::string pagerHtml(const PageContext& page, bool more)
{
    // Nothing is shown when the list fits on one page: that is page 1 with no next row found.
    if (page.pageNumber == 1 && !more)
        return {};
    const std::string address = addressOf(page.path);
    std::string html = std::string("<nav class=\"pager\" aria-label=\"") + page.say(Texts::Pages) + "\">";
    if (page.pageNumber > 1)
        html += "<a rel=\"prev\" href=\"" + page.link(address, page.ownQuery(page.pageNumber - 1)) + "\">\xE2\x86\x90 "
              + page.say(Texts::Previous) + "</a>";
    html += std::string("<span>") + page.say(Texts::PageWord) + " " + std::to_string(page.pageNumber) + "</span>";
    if (more)
        html += "<a rel=\"next\" href=\"" + page.link(address, page.ownQuery(page.pageNumber + 1)) + "\">"
              + page.say(Texts::Next) + " \xE2\x86\x92</a>";
    return html + "</nav>";
}

// A table that may be wider than a phone: it scrolls sideways, by the keys too, and a wide one
// (a tournament table, whose last column a phone cuts) says so.
std::string scrollingTable(const PageContext& page, const std::string& table, bool wide)
{
    // tabindex 0 makes the region focusable, so it can be scrolled with the keys. Only a wide
    // table adds the hint paragraph.
    return "<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-label=\"" + std::string(page.say(Texts::Table))
         + "\">" + table + "</div>"
         + (wide ? std::string("<p class=\"scroll-hint\">") + page.say(Texts::ScrollHint) + "</p>" : std::string());
}

// ---- The pages: each gives its HTML, or nothing when the address names nothing.

std::optional<std::string> statisticsPage(Connection& connection, const PageContext& page)
{
    // A missing statistics row leaves every count at zero and the last like empty, so this page is
    // always made.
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
    std::string main = std::string("<h1>") + page.say(Texts::WorldStats)
                     + "</h1><div class=\"scroll\"><table class=\"stats\"><tbody>";
    main += line(Texts::NumberOfStarts, std::to_string(starts));
    main += line(Texts::NumberOfUniqueStarts, std::to_string(unique));
    main += line(Texts::Likes, std::to_string(likes));
    main += line(Texts::LastLike, "<span class=\"nick\">" + shown(lastLike) + "</span>");
    main += line(Texts::StartedGames, std::to_string(games));
    main += "</tbody></table></div><p class=\"note\">";
    main += page.say(Texts::StatisticSince);
    main += "</p>";
    return pageHtml(page, headOf(page, page.say(Texts::Statistics), page.say(Texts::StatisticsDescription)), main);
}

// Accepts only plain decimal text with no leading zero inside low..high: "07", "0", "" and "3x"
// all fail, so each number has a single spelling. from_chars rejects a leading '+', and the lower
// bound of 1 rejects a '-'.
std::optional<int> parseNumber(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high || text.empty()
        || text[0] == '0')
        return std::nullopt;
    return value;
}

std::string tableAddress(int board, bool android)
{
    return "/web/tables/" + std::to_string(board) + (android ? "/android" : "/windows");
}

std::optional<std::string> tablePage(Connection& connection, const PageContext& page, int board, bool android)
{
    // The board comes from parseNumber within MinBoardSize..MaxBoardSize, which is what the
    // dereference of GameId relies on. A platform with no table of that size makes this address
    // name nothing.
    const int gid = *MoxOnline::GameId(board) + (android ? MoxOnline::AndroidTableOffset : 0);
    if (!MoxOnline::boardSizeOfTable(gid))
        return std::nullopt;
    std::string main = "<h1>DARAD ARU VAD</h1><ul class=\"choices\">";
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        // A size that the current platform lacks is linked to its Windows table instead of an
        // address that would be a 404.
        const bool there = MoxOnline::boardSizeOfTable(*MoxOnline::GameId(n) + (android ? 100 : 0)).has_value();
        if (n == board)
            main += "<li><strong aria-current=\"page\">" + size + "</strong></li>";
        else
            main += "<li><a href=\"" + page.link(tableAddress(n, there && android)) + "\">" + size + "</a></li>";
    }
    main += "</ul><ul class=\"choices\">";
    for (const bool platform : {false, true}) {
        const char* name = platform ? "Android" : "Windows";
        const std::string icon = std::string("<img src=\"/web/pictures/") + name + ".png\" alt=\"\">" + name;
        if (platform && board == MaxBoardSize)
            continue; // no Android table of 8 x 8
        if (platform == android)
            main += "<li><strong aria-current=\"page\">" + icon + "</strong></li>";
        else
            main += "<li><a href=\"" + page.link(tableAddress(board, platform)) + "\">" + icon + "</a></li>";
    }
    main += "</ul>";
    // The two CASE columns mark whether the result has stored moves (its score then links to the
    // replay) and whether its nick is a member's. Ties in score go to the earlier id.
    Query rows(connection, "SELECT r.id, r.score, r.nick, r.country, r.city, r.sex, r.sent_at, "
                           "CASE WHEN coalesce(r.moves, '') = '' THEN 0 ELSE 1 END, "
                           "CASE WHEN m.id IS NULL THEN 0 ELSE 1 END FROM results r "
                           "LEFT JOIN members m ON m.nick = r.nick "
                           "WHERE r.gid = ? ORDER BY r.score DESC, r.id LIMIT ? OFFSET ?");
    // One row more than a page is read only to learn whether a next page exists; that row is not
    // shown.
    rows.bind(gid).bind(RowsPerPage + 1).bind(page.offset());
    std::string body;
    int shown_ = 0;
    bool more = false;
    while (rows.next()) {
        if (shown_ == RowsPerPage) {
            more = true;
            break;
        }
        ++shown_;
        const std::string score = std::to_string(rows.integer(1));
        // The place counts on from the page's offset, so the first row of page 2 is numbered 26.
        body += "<tr><td class=\"num\">" + std::to_string(page.offset() + shown_) + ".</td><td class=\"nick\">"
              + faceOf(page, rows.text(5)) + nickHtml(page, rows.text(2), rows.integer(8) != 0) + "</td><td>"
              + (android ? shown(rows.text(3)) : countryOf(page, rows.text(3), false)) + "</td><td class=\"town\">"
              + clipped(shown(rows.text(4))) + "</td><td class=\"num\">"
              + (rows.integer(7) ? "<a href=\"" + page.link("/web/results/" + std::to_string(rows.integer(0))) + "\">"
                                       + score + "</a>"
                                 : score)
              + "</td><td>" + dateOf(rows.text(6)) + "</td></tr>";
    }
    // An empty page past the first is a 404, so page numbers beyond the end of a list name
    // nothing, while an empty first page says there are no results.
    if (shown_ == 0 && page.pageNumber > 1)
        return std::nullopt;
    if (shown_ == 0) {
        main += std::string("<p>") + page.say(Texts::NoResults) + "</p>";
    } else {
        main += scrollingTable(page, std::string("<table class=\"ranks\"><thead><tr><th class=\"num\">\xE2\x84\x96</th><th>")
                                         + page.say(Texts::Nick) + "</th><th>" + page.say(Texts::Country) + "</th><th>"
                                         + page.say(Texts::City) + "</th><th class=\"num\">" + page.say(Texts::Score)
                                         + "</th><th>" + page.say(Texts::Date) + "</th></tr></thead><tbody>" + body
                                         + "</tbody></table>",
                                true)
              + pagerHtml(page, more);
    }
    // coalesce makes the sum 0 when the table has no counted rows, so integer(0) always has a
    // value to read.
    Query count(connection, "SELECT coalesce(sum(results), 0) FROM result_counts WHERE gid = ?");
    count.bind(gid).next();
    main += std::string("<p>") + page.say(Texts::AllGames) + " " + std::to_string(count.integer(0)) + "</p>";
    const std::string subject = std::string(page.say(Texts::Tournament)) + " " + boardSizeText(board)
                              + (android ? " Android" : " Windows");
    const std::string description = std::string(page.say(Texts::TableDescription)) + " " + boardSizeText(board)
                                  + (android ? " (Android)" : " (Windows)") + ". " + page.say(Texts::AllGames) + " "
                                  + std::to_string(count.integer(0)) + ".";
    return pageHtml(page, headOf(page, subject, description), main);
}

// The head of a table of members: place, nick, country, sex, town and rating.
std::string membersTable(const PageContext& page, const std::string& body)
{
    return scrollingTable(page, std::string("<table class=\"ranks\"><thead><tr><th class=\"num\">\xE2\x84\x96</th><th>")
                                    + page.say(Texts::Nick) + "</th><th>" + page.say(Texts::Country) + "</th><th>"
                                    + page.say(Texts::Sex) + "</th><th>" + page.say(Texts::City)
                                    + "</th><th class=\"num\">" + page.say(Texts::Rating) + "</th></tr></thead><tbody>"
                                    + body + "</tbody></table>",
                          false);
}

// One row of a table of members from a query's columns nick, city, country, sex, rating and
// the number of rated games.
std::string memberRow(const PageContext& page, const Query& rows, int place)
{
    // Columns in order: nick, city, country, sex, rating and rated games. A member with no rated
    // games gets a dash instead of both a place and a rating.
    return "<tr><td class=\"num\">" + (rows.integer(5) > 0 ? std::to_string(place) + "." : std::string("\xE2\x80\x94"))
         + "</td><td class=\"nick\">" + nickHtml(page, rows.text(0), true) + "</td><td>"
         + countryOf(page, rows.text(2), true) + "</td><td>" + faceOf(page, rows.text(3)) + "</td><td class=\"town\">"
         + clipped(shown(rows.text(1))) + "</td><td class=\"num\">"
         + (rows.integer(5) > 0 ? ratingText(page, rows.real(4)) : std::string("\xE2\x80\x94")) + "</td></tr>";
}

std::int64_t memberCount(Connection& connection)
{
    // count(*) always yields a single row, so reading column 0 after next is always defined.
    Query members(connection, "SELECT count(*) FROM members");
    members.next();
    return members.integer(0);
}

std::optional<std::string> clubPage(Connection& connection, const PageContext& page)
{
    // Only members with at least one rated game under the club's prefix qualify; ties in rating go
    // to the lower member id, and the list holds at most 10 rows.
    Query rows(connection, "SELECT m.nick, m.city, m.country2, m.sex, g.rating, g.kon FROM game_records g "
                           "JOIN members m ON m.id = g.member_id WHERE g.prefix = ? AND g.kon > 0 "
                           "ORDER BY g.rating DESC, g.member_id LIMIT 10");
    rows.bindText(MoxOnline::ClubGamePrefix);
    std::string body;
    int place = 0;
    while (rows.next())
        body += memberRow(page, rows, ++place);
    std::string main = std::string("<h1>") + escaped(page.say(Texts::ClubName)) + "</h1><h2>"
                     + page.say(Texts::TopTenTitle) + "</h2>";
    if (place == 0)
        main += std::string("<p>") + page.say(Texts::NoMembers) + "</p>";
    else
        main += membersTable(page, body);
    main += std::string("<p>") + page.say(Texts::ClubMembers) + std::to_string(memberCount(connection))
          + " \xC2\xB7 <a href=\"" + page.link(MembersAddress) + "\">" + page.say(Texts::AllMembers) + "</a></p>";
    return pageHtml(page, headOf(page, escaped(page.say(Texts::ClubName)) + ": " + page.say(Texts::TopTenTitle),
                                 page.say(Texts::ClubDescription)),
                    main);
}

std::optional<std::string> membersPage(Connection& connection, const PageContext& page)
{
    // The search: the members whose nick begins with the asked text (in the store's letters).
    const auto prefix = page.nickPrefix.size() <= LongestNickPrefix * 2 ? MoxOnline::Utf8ToCp1251(page.nickPrefix)
                                                                          : std::nullopt;
    const bool searching = !page.nickPrefix.empty();
    // After conversion the prefix must fit in a nick's 30 bytes; an unsearchable search runs no
    // query and shows the no-member-found text.
    const bool searchable = prefix && prefix->size() <= LongestNickPrefix;
    std::string body;
    int listed = 0;
    bool more = false;
    if (!searching || searchable) {
        Query rows(connection, std::string("SELECT m.nick, m.city, m.country2, m.sex, coalesce(g.rating, 0), "
                                           "coalesce(g.kon, 0) FROM members m LEFT JOIN game_records g "
                                           "ON g.member_id = m.id AND g.prefix = ? ")
                                   + (searching ? "WHERE substr(m.nick, 1, CAST(? AS INTEGER)) = ? " : "")
                                   + "ORDER BY CASE WHEN g.kon > 0 THEN g.rating ELSE -1 END DESC, m.id "
                                     "LIMIT ? OFFSET ?");
        rows.bindText(MoxOnline::ClubGamePrefix);
        if (searching)
            rows.bind(std::int64_t(prefix->size())).bindText(*prefix);
        rows.bind(RowsPerPage + 1).bind(page.offset());
        while (rows.next()) {
            if (listed == RowsPerPage) {
                more = true;
                break;
            }
            ++listed;
            body += memberRow(page, rows, page.offset() + listed);
        }
    }
    if (listed == 0 && page.pageNumber > 1)
        return std::nullopt;
    std::string main = std::string("<h1>") + page.say(Texts::ClubMembersTitle) + "</h1>";
    // The form's action has no lang; a hidden lang field keeps the visitor's chosen language
    // across a search.
    main += "<form class=\"search\" action=\"" + std::string(MembersAddress) + "\" method=\"get\" role=\"search\">"
          + "<label for=\"nick\">" + page.say(Texts::NickBegins) + "</label><input id=\"nick\" name=\"nick\" "
          + "maxlength=\"30\" value=\"" + escaped(page.nickPrefix) + "\">"
          + (page.languageAsked ? "<input type=\"hidden\" name=\"lang\" value=\""
                                      + std::string(languageCode(page.language)) + "\">"
                                : std::string())
          + "<button type=\"submit\">" + page.say(Texts::Find) + "</button></form>";
    if (listed == 0)
        main += std::string("<p>") + page.say(searching ? Texts::NoMemberFound : Texts::NoMembers) + "</p>";
    else
        main += membersTable(page, body) + pagerHtml(page, more);
    main += std::string("<p>") + page.say(Texts::ClubMembers) + std::to_string(memberCount(connection)) + "</p>";
    return pageHtml(page, headOf(page, page.say(Texts::ClubMembersTitle), page.say(Texts::MembersDescription)), main);
}

// The profile texts a member's card shows, in the game's order, with their icons.
struct ProfileLine {
    // Interpolated into memberPage's SQL as a column of profiles, so it must name a real column.
    // ProfileLines' order fixes that query's column positions.
    const char* column;
    const char* icon;
    const WebText& label;
};
// memberPage reads the profile column at position 5 + i for entry i, so this order and that query
// stay in step.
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

// A member found by the nick of an address (UTF-8): the id and the nick as stored.
struct MemberOfAddress {
    std::int64_t id;
    std::string nick;
};

std::optional<MemberOfAddress> memberOfAddress(Connection& connection, std::string_view utf8Nick)
{
    // A nick that fails to convert or is not a valid nick is rejected before any query, so such an
    // address is a 404.
    const auto nick = MoxOnline::Utf8ToCp1251(utf8Nick);
    if (!nick || !isNick(*nick))
        return std::nullopt;
    Query member(connection, "SELECT id, nick FROM members WHERE nick = ?");
    member.bindText(*nick);
    if (!member.next())
        return std::nullopt;
    // The stored nick is returned, not the address's text, and every later link and query uses it.
    return MemberOfAddress{member.integer(0), member.text(1)};
}

// A member's verified tournament results, newest first: rows of date, table and score, the
// score a link to the replay. How many rows and from which, and whether there are more.
struct ListPart {
    int offset;
    int rows;
};

// Only results with stored moves are listed, because only those can be replayed. An empty string
// means no rows, and callers show the no-games text for it.
std::string resultRows(Connection& connection, const PageContext& page, const std::string& ansiNick, ListPart part,
                       bool& more)
{
    Query rows(connection, "SELECT id, gid, board, score, sent_at FROM results WHERE nick = ? "
                           "AND coalesce(moves, '') <> '' ORDER BY id DESC LIMIT ? OFFSET ?");
    rows.bindText(ansiNick).bind(part.rows + 1).bind(part.offset);
    std::string body;
    int listed = 0;
    // Reset on every call, so memberPage can pass one flag to both of its lists.
    more = false;
    while (rows.next()) {
        // The post-increment compares before counting, so with rows 10, the 11th row read only
        // sets more.
        if (listed++ == part.rows) {
            more = true;
            break;
        }
        const int board = int(rows.integer(2));
        const bool android = MoxOnline::isAndroidTable(int(rows.integer(1)));
        body += "<tr><td>" + dateOf(rows.text(4)) + "</td><td><a href=\"" + page.link(tableAddress(board, android))
              + "\">" + std::to_string(board) + "x" + std::to_string(board) + (android ? " Android" : " Windows")
              + "</a></td><td class=\"num\"><a href=\"" + page.link("/web/results/" + std::to_string(rows.integer(0)))
              + "\">" + std::to_string(rows.integer(3)) + "</a></td></tr>";
    }
    if (body.empty())
        return {};
    return std::string("<table class=\"games\"><thead><tr><th>") + page.say(Texts::Date) + "</th><th>"
         + page.say(Texts::Tournament) + "</th><th class=\"num\">" + page.say(Texts::Score) + "</th></tr></thead><tbody>"
         + body + "</tbody></table>";
}

std::string ratedGameRows(Connection& connection, const PageContext& page, const MemberOfAddress& member,
                          ListPart part, bool& more)
{
    Query rows(connection, "SELECT kon, board, score, saved_at FROM rated_games WHERE member_id = ? "
                           "ORDER BY kon DESC LIMIT ? OFFSET ?");
    rows.bind(member.id).bind(part.rows + 1).bind(part.offset);
    std::string body;
    int listed = 0;
    more = false;
    // Each rated game links to the member's address plus /games/ and its number, which memberPages
    // routes to ratedGamePage.
    const std::string address = memberAddress(member.nick) + "/games/";
    while (rows.next()) {
        if (listed++ == part.rows) {
            more = true;
            break;
        }
        const int board = int(rows.integer(1));
        body += "<tr><td class=\"num\">" + std::to_string(rows.integer(0)) + "</td><td>" + dateOf(rows.text(3))
              + "</td><td>" + std::to_string(board) + "x" + std::to_string(board) + "</td><td class=\"num\"><a href=\""
              + page.link(address + std::to_string(rows.integer(0))) + "\">" + std::to_string(rows.integer(2))
              + "</a></td></tr>";
    }
    if (body.empty())
        return {};
    return std::string("<table class=\"games\"><thead><tr><th class=\"num\">\xE2\x84\x96</th><th>") + page.say(Texts::Date)
         + "</th><th>" + page.say(Texts::Board) + "</th><th class=\"num\">" + page.say(Texts::Score)
         + "</th></tr></thead><tbody>" + body + "</tbody></table>";
}

std::optional<std::string> memberPage(Connection& connection, const PageContext& page, const MemberOfAddress& found)
{
    // Built once for every call: five fixed columns, then one per ProfileLine, so column 5 + i
    // belongs to ProfileLines[i]. The LEFT JOIN with coalesce gives empty texts when a member has
    // no profile row.
    static const std::string sql = [] {
        std::string columns;
        for (const ProfileLine& line : ProfileLines)
            columns += std::string(", coalesce(p.") + line.column + ", '')";
        return "SELECT m.city, m.country2, m.sex, coalesce(p.name1, ''), coalesce(p.name2, '')" + columns
             + " FROM members m LEFT JOIN profiles p ON p.member_id = m.id WHERE m.id = ?";
    }();
    Query member(connection, sql);
    member.bind(found.id);
    if (!member.next())
        return std::nullopt;
    const std::string& storedNick = found.nick;
    const std::string city = member.text(0), country = member.text(1), sex = member.text(2), name1 = member.text(3),
                      name2 = member.text(4);
    std::vector<std::string> profile;
    for (std::size_t i = 0; i < std::size(ProfileLines); ++i)
        profile.push_back(member.text(int(5 + i)));

    // Only whether a photo row exists matters here; the picture itself is served from the photo
    // address.
    Query photo(connection, "SELECT 1 FROM photos WHERE member_id = ?");
    photo.bind(found.id);
    const bool hasPhoto = photo.next();

    // With no photo, a placeholder picture is chosen by the same sex test as faceOf: "M" gives the
    // man's, anything else the woman's.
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
    // For an unknown code, countryOf already shows the code text, so the name is added only for a
    // known code.
    main += line(Texts::Country, countryOf(page, country, true) + (countryOfCode(country) ? countryName(page, country)
                                                                                           : std::string()));
    main += line(Texts::City, shown(city));
    main += line(Texts::Sex, faceOf(page, sex) + page.say(sex == "M" ? Texts::Male : Texts::Female));
    // No game record under the club's prefix means no rating, place, games or best-score lines,
    // and the description stays without them.
    Query record(connection, "SELECT kon, rating, best4, best5, best6, best7, best8 FROM game_records "
                             "WHERE member_id = ? AND prefix = ?");
    record.bind(found.id).bindText(MoxOnline::ClubGamePrefix);
    std::string description = shown(storedNick);
    if (!city.empty())
        description += ", " + shown(city);
    if (countryOfCode(country))
        description += ", " + countryName(page, country);
    if (record.next()) {
        const std::int64_t games = record.integer(0);
        const double rating = record.real(1);
        std::vector<std::int64_t> bests;
        // Columns 2 to 6 are best4 to best8, read in order; the loop below indexes them by n -
        // MinBoardSize.
        for (int i = 2; i <= 6; ++i)
            bests.push_back(record.integer(i));
        main += line(Texts::Rating, ratingText(page, rating));
        description += ". " + std::string(page.say(Texts::Rating)) + ": " + ratingText(page, rating);
        if (games > 0) {
            main += line(Texts::Place, std::to_string(ratingPlace(connection, MoxOnline::ClubGamePrefix, rating)));
        }
        main += line(Texts::PlayedGames, std::to_string(games));
        description += ". " + std::string(page.say(Texts::PlayedGames)) + ": " + std::to_string(games);
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
            const std::int64_t best = bests[std::size_t(n - MinBoardSize)];
            main += std::string("<tr><td>") + page.say(Texts::BestScore) + " (" + std::to_string(n) + "x"
                  + std::to_string(n) + "):</td><td>" + (best > 0 ? std::to_string(best) : "\xE2\x80\x94") + "</td></tr>";
        }
    }
    description += ".";
    main += "</tbody></table></div>";
    std::string lines;
    // Profile texts left empty by coalesce are skipped, so only filled-in lines and their icons
    // appear.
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

    // The newest results and rated games, each a link to its replay, and to all of them.
    const std::string address = memberAddress(storedNick);
    // Appends to main through the capture; the "all of them" link appears only when the card's
    // short list found a further row.
    const auto section = [&](const WebText& heading, const std::string& table, bool more, const char* list) {
        main += std::string("<h2>") + page.say(heading) + "</h2>";
        main += table.empty() ? std::string("<p>") + page.say(Texts::NoGamesYet) + "</p>"
                              : "<div class=\"scroll\">" + table + "</div>";
        if (more)
            main += "<p><a href=\"" + page.link(address + list) + "\">" + page.say(Texts::AllOfThem) + "</a></p>";
    };
    bool more = false;
    // The card's lists start at row 0 and hold RowsOnCard rows; their full lists are at the
    // member's address plus /results and /games.
    const std::string results = resultRows(connection, page, storedNick, {0, RowsOnCard}, more);
    section(Texts::VerifiedResults, results, more, "/results");
    const std::string games = ratedGameRows(connection, page, found, {0, RowsOnCard}, more);
    section(Texts::RatedGames, games, more, "/games");
    return pageHtml(page,
                    headOf(page, shown(storedNick) + " \xE2\x80\x94 " + page.say(Texts::MemberTitle), description,
                           hasPhoto ? "/web/photos/" + pathSegment(MoxOnline::Cp1251ToUtf8(storedNick)) + ".jpg"
                                    : std::string()),
                    main);
}

// All of a member's verified results or rated games, a page of them.
std::optional<std::string> memberListPage(Connection& connection, const PageContext& page,
                                          const MemberOfAddress& member, bool ratedGames)
{
    bool more = false;
    // Page numbers share offset() with the other lists, so page 2 of a member's games starts at
    // row 25.
    const ListPart part{page.offset(), RowsPerPage};
    const std::string table = ratedGames ? ratedGameRows(connection, page, member, part, more)
                                         : resultRows(connection, page, member.nick, part, more);
    // A page past the first with no rows is a 404; a first page with none says there are no games
    // yet.
    if (table.empty() && page.pageNumber > 1)
        return std::nullopt;
    const WebText& heading = ratedGames ? Texts::RatedGames : Texts::VerifiedResults;
    std::string main = "<h1><a href=\"" + page.link(memberAddress(member.nick)) + "\">" + shown(member.nick)
                     + "</a></h1><h2>" + page.say(heading) + "</h2>";
    main += table.empty() ? std::string("<p>") + page.say(Texts::NoGamesYet) + "</p>"
                          : "<div class=\"scroll\">" + table + "</div>" + pagerHtml(page, more);
    const std::string subject = shown(member.nick) + " \xE2\x80\x94 " + page.say(heading);
    return pageHtml(page, headOf(page, subject, subject + "."), main);
}

// A won game to replay on its page, and who played it.
struct ReplaySubject {
    std::string nick, country, city, sex; // as stored
    bool member = false;                  // the nick is a member's
    // When set, the country is printed as stored text; otherwise it is treated as a code that may
    // map to a flag.
    bool countryIsText = false;           // an Android result's country is a text
    int board = 0;
    std::string seed, moves;
    std::int64_t score = 0;
    std::string date;
    // Already HTML; replayPage puts it unescaped at the top of the facts table.
    std::string where; // the row that says which table or which rated game, HTML
};

std::optional<std::string> replayPage(const PageContext& page, const ReplaySubject& subject)
{
    // The seed must be whole unsigned decimal text; an empty seed, trailing characters or overflow
    // make the replay page a 404.
    std::uint64_t seed = 0;
    const std::string& seedText = subject.seed;
    const auto parsed = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (seedText.empty() || parsed.ec != std::errc() || parsed.ptr != seedText.data() + seedText.size())
        return std::nullopt;
    // When replayForPage cannot rebuild the game from the board, the seed and the moves, the page
    // is a 404 too.
    const auto game = replayForPage(subject.board, seed, subject.moves);
    if (!game)
        return std::nullopt;
    const int n = subject.board;
    // The number of moves shown is the length of the moves text; the same number appears in the
    // facts, the controls and the description.
    const std::string moveCount = std::to_string(subject.moves.size());
    std::string locks;
    for (const int at : game->lockMoves)
        locks += (locks.empty() ? "" : ",") + std::to_string(at);

    // Who played: the face, the nick (a link when a member's) and where from, what is known.
    std::string who = faceOf(page, subject.sex) + "<span class=\"nick\">"
                    + (subject.member ? "<a href=\"" + page.link(memberAddress(subject.nick)) + "\">"
                                            + shown(subject.nick) + "</a>"
                                      : shown(subject.nick))
                    + "</span>";
    // A country is added only when it can be shown: an Android result's non-empty text, or a known
    // code with flag and name. An unknown code is left out.
    if (subject.countryIsText && !subject.country.empty())
        who += ", " + shown(subject.country);
    else if (countryOfCode(subject.country))
        who += ", " + countryOf(page, subject.country, true) + countryName(page, subject.country);
    if (!subject.city.empty())
        who += ", " + shown(subject.city);
    std::string main = std::string("<h1>") + page.say(Texts::ReplayOf) + "</h1><p>" + who + "</p>";
    main += "<div class=\"scroll\"><table><tbody>" + subject.where + "<tr><td>" + page.say(Texts::Score)
          + ":</td><td class=\"num\">" + std::to_string(subject.score) + "</td></tr><tr><td>" + page.say(Texts::Moves)
          + ":</td><td class=\"num\">" + moveCount + "</td></tr><tr><td>" + page.say(Texts::Date) + ":</td><td>"
          + dateOf(subject.date) + "</td></tr></tbody></table></div>";

    std::string colourNames;
    // The colour names go comma-joined into a data attribute, in the same order that ColourNames
    // is indexed by a move's colour.
    for (const WebText& name : Texts::ColourNames)
        colourNames += (colourNames.empty() ? "" : ",") + std::string(page.say(name));
    // The dealt board carries the moves, the lock moves and its size as data attributes, and the
    // controls and key hint start hidden in the markup.
    main += "<div class=\"boards\"><figure><figcaption data-live=\"" + std::string(page.say(Texts::Replay)) + "\">"
          + page.say(Texts::DealtBoard) + "</figcaption>"
          + boardHtml(game->dealt, n, "data-size=\"" + std::to_string(n) + "\" data-moves=\"" + escaped(subject.moves)
                                          + "\" data-locks=\"" + locks + "\" data-state=\"dealt\"", page.language)
          + "<div class=\"controls\" hidden><button type=\"button\" data-action=\"back\">\xE2\x97\x80 "
          + page.say(Texts::Back) + "</button><button type=\"button\" data-action=\"play\" data-play=\""
          + page.say(Texts::Play) + "\" data-pause=\"" + page.say(Texts::Pause) + "\">" + page.say(Texts::Play)
          + "</button><button type=\"button\" data-action=\"forward\">" + page.say(Texts::Forward)
          + " \xE2\x96\xB6</button><button type=\"button\" data-action=\"again\">" + page.say(Texts::Again)
          + "</button><label>" + page.say(Texts::Speed) + " <select data-action=\"speed\"><option value=\"800\">"
          + page.say(Texts::Slow) + "</option><option value=\"350\" selected>" + page.say(Texts::Normal)
          + "</option><option value=\"120\">" + page.say(Texts::Fast) + "</option></select></label><span>"
          + page.say(Texts::Moves) + ": <output>0 / " + moveCount + "</output></span></div>"
          + "<p class=\"keys\" hidden>" + page.say(Texts::KeysHint) + "</p>"
          + "<p class=\"status\" role=\"status\" data-colours=\"" + colourNames + "\" data-next=\""
          + page.say(Texts::NextMove) + "\" data-from=\"" + page.say(Texts::From) + "\" data-locked=\""
          + page.say(Texts::LockedColours) + "\" data-none=\"" + page.say(Texts::NoneWord) + "\" data-empty=\""
          + page.say(Texts::Empty) + "\" data-locked-word=\"" + page.say(Texts::Locked) + "\"></p>"
          + positionTableHtml(game->dealt, n, "data-live=\"position\"", page.language)
          + "</figure><figure><figcaption>" + page.say(Texts::SolvedBoard) + "</figcaption>"
          + boardHtml(game->solved, n, "", page.language) + positionTableHtml(game->solved, n, "", page.language)
          + "</figure></div>";

    main += std::string("<details class=\"movelist\"><summary>") + page.say(Texts::MoveList) + "</summary><ol>";
    for (std::size_t i = 0; i < game->moves.size(); ++i) {
        const auto& move = game->moves[i];
        const std::string id = "move-" + std::to_string(i + 1);
        // A move's colour is counted from 1 here, hence the - 1 into ColourNames; each item has an
        // id of its own, move-1, move-2 and so on, that its link points to.
        main += "<li id=\"" + id + "\"><a href=\"#" + id + "\">" + page.say(Texts::ColourNames[move.colour - 1]) + " "
              + page.say(Texts::From) + " " + cellName(move.column, move.row) + "</a></li>";
    }
    main += "</ol></details>";

    const std::string title = shown(subject.nick) + " \xE2\x80\x94 " + std::to_string(subject.score) + " "
                            + page.say(Texts::OnBoard) + " " + boardSizeText(n) + " \xE2\x80\x94 "
                            + page.say(Texts::ReplayTitle);
    // The replay's head image is the board picture for its size, and withScript is set so that the
    // page loads the replay script.
    return pageHtml(page, {title, std::string(page.say(Texts::ReplayDescription)) + " " + moveCount + " "
                                      + page.say(Texts::Moves) + ".", boardPictureAddress(n)},
                    main, true);
}

std::optional<std::int64_t> parseId(std::string_view text)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Accepts only positive decimal ids with no leading zero. Empty text fails in from_chars
    // first, so text[0] is read only when it exists.
    if (error != std::errc() || end != text.data() + text.size() || id <= 0 || text[0] == '0')
        return std::nullopt;
    return id;
}

std::optional<std::string> resultPage(Connection& connection, const PageContext& page, std::string_view idText)
{
    const auto id = parseId(idText);
    if (!id)
        return std::nullopt;
    Query row(connection, "SELECT r.gid, r.score, r.nick, r.country, r.city, r.sex, r.sent_at, r.board, "
                          "coalesce(r.seed, ''), coalesce(r.moves, ''), CASE WHEN m.id IS NULL THEN 0 ELSE 1 END "
                          "FROM results r LEFT JOIN members m ON m.nick = r.nick WHERE r.id = ?");
    row.bind(*id);
    if (!row.next())
        return std::nullopt;
    const bool android = MoxOnline::isAndroidTable(int(row.integer(0)));
    const int board = int(row.integer(7));
    // Filled in ReplaySubject's field order: the moves and seed columns use coalesce, so a missing
    // value arrives as empty text, and an empty seed then fails in replayPage.
    ReplaySubject subject{row.text(2), row.text(3), row.text(4), row.text(5), row.integer(10) != 0, android, board,
                          row.text(8), row.text(9), row.integer(1), row.text(6), {}};
    subject.where = "<tr><td>" + std::string(page.say(Texts::Tournament)) + ":</td><td><a href=\""
                  + page.link(tableAddress(board, android)) + "\">" + std::to_string(board) + "x"
                  + std::to_string(board) + (android ? " Android" : " Windows") + "</a></td></tr>";
    return replayPage(page, subject);
}

std::optional<std::string> ratedGamePage(Connection& connection, const PageContext& page,
                                         const MemberOfAddress& member, std::string_view konText)
{
    const auto kon = parseId(konText);
    if (!kon)
        return std::nullopt;
    Query row(connection, "SELECT g.board, g.seed, g.moves, g.score, g.saved_at, m.country2, m.city, m.sex "
                          "FROM rated_games g JOIN members m ON m.id = g.member_id "
                          "WHERE g.member_id = ? AND g.kon = ?");
    row.bind(member.id).bind(*kon);
    if (!row.next())
        return std::nullopt;
    // A rated game is always a member's own and its country is always a code, hence true and false
    // here.
    ReplaySubject subject{member.nick, row.text(5), row.text(6), row.text(7), true, false, int(row.integer(0)),
                          row.text(1), row.text(2), row.integer(3), row.text(4), {}};
    subject.where = "<tr><td>" + std::string(page.say(Texts::RatedGame)) + ":</td><td><a href=\""
                  + page.link(memberAddress(member.nick) + "/games") + "\">\xE2\x84\x96 " + std::to_string(*kon)
                  + "</a></td></tr>";
    return replayPage(page, subject);
}

// The member pages: /web/members/<nick>, .../results, .../games and .../games/<number>.
std::optional<std::string> memberPages(Connection& connection, const PageContext& page, std::string_view rest)
{
    // Splits at the first slash: the part before it is the nick, and any rest selects a list or a
    // rated game. A nick that finds no member makes the address a 404.
    const auto slash = rest.find('/');
    const auto member = memberOfAddress(connection, rest.substr(0, slash));
    if (!member)
        return std::nullopt;
    // The card itself is not paged, so a page argument above 1 on it is a 404.
    if (slash == rest.npos)
        return page.pageNumber == 1 ? memberPage(connection, page, *member) : std::nullopt;
    const std::string_view part = rest.substr(slash + 1);
    if (part == "results" || part == "games")
        return memberListPage(connection, page, *member, part == "games");
    if (part.starts_with("games/") && page.pageNumber == 1)
        return ratedGamePage(connection, page, *member, part.substr(6));
    return std::nullopt;
}

// The page an address names, if it names one.
std::optional<std::string> renderPage(Connection& connection, const PageContext& page)
{
    const std::string_view path = page.path;
    // Only the members' list, the tables and the member pages accept a page above 1; elsewhere a
    // page argument makes a 404, so each page has only one address.
    const bool paged = path == MembersAddress || path.starts_with(TablesPrefix) || path.starts_with(MembersPrefix);
    if (page.pageNumber > 1 && !paged)
        return std::nullopt;
    // A nick search is allowed only on the members' list; on any other address it makes a 404.
    if (!page.nickPrefix.empty() && path != MembersAddress)
        return std::nullopt;
    if (path == "/web/" || path == "/web/stats")
        return statisticsPage(connection, page);
    if (path == "/web/club")
        return clubPage(connection, page);
    if (path == MembersAddress)
        return membersPage(connection, page);
    if (path.starts_with(TablesPrefix)) {
        const std::string_view rest = path.substr(TablesPrefix.size());
        const auto slash = rest.find('/');
        // A table address needs both a size and a platform: "/web/tables/4/windows" gives size 4
        // on Windows, while "/web/tables/4" or a size out of range names nothing.
        const auto board = slash == rest.npos ? std::nullopt : parseNumber(rest.substr(0, slash), MinBoardSize,
                                                                            MaxBoardSize);
        const std::string_view platform = slash == rest.npos ? std::string_view() : rest.substr(slash + 1);
        if (!board || (platform != "windows" && platform != "android"))
            return std::nullopt;
        return tablePage(connection, page, *board, platform == "android");
    }
    if (path.starts_with(MembersPrefix))
        return memberPages(connection, page, path.substr(MembersPrefix.size()));
    if (path.starts_with(ResultsPrefix) && page.pageNumber == 1)
        return resultPage(connection, page, path.substr(ResultsPrefix.size()));
    return std::nullopt;
}

// ---- The files for search engines: what they may read, and every page worth finding.

std::string robotsText(std::string_view site)
{
    // Everything under /web/ may be crawled except the members' search pages; every other path of
    // the service is disallowed.
    return "User-agent: *\nAllow: /web/\nDisallow: /web/members?nick=\nDisallow: /\nSitemap: " + std::string(site)
         + "/sitemap.xml\n";
}

// The statistics, the club, every page of every table and of the members' list, and every
// member's card (at most a sitemap's 50,000 addresses).
std::string sitemapXml(Connection& connection, std::string_view site)
{
    constexpr int MostAddresses = 50000;
    int listed = 0;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    const auto add = [&](const std::string& address) {
        // Every address is counted, but only the first 50,000 are written; anything past the limit
        // is dropped silently.
        if (listed++ < MostAddresses)
            xml += "<url><loc>" + escaped(site) + address + "</loc></url>\n";
    };
    const auto addPages = [&](const std::string& address, std::int64_t rows) {
        add(address);
        // Pages go on while earlier pages do not yet cover every row: 51 rows give page 1 plus
        // pages 2 and 3, since 25 and 50 are below 51 but 75 is not; LastPage caps the count.
        for (std::int64_t number = 2; (number - 1) * RowsPerPage < rows && number <= LastPage; ++number)
            add(address + "?page=" + std::to_string(number));
    };
    add("/web/");
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
        for (const bool android : {false, true}) {
            const int gid = *MoxOnline::GameId(n) + (android ? MoxOnline::AndroidTableOffset : 0);
            if (!MoxOnline::boardSizeOfTable(gid))
                continue;
            // Counts the table's result rows directly, which is the number that tablePage pages
            // through.
            Query count(connection, "SELECT count(*) FROM results WHERE gid = ?");
            count.bind(gid).next();
            addPages(tableAddress(n, android), count.integer(0));
        }
    add("/web/club");
    addPages(std::string(MembersAddress), memberCount(connection));
    Query members(connection, "SELECT nick FROM members ORDER BY id LIMIT ?");
    // No more members are read than the sitemap could list anyway.
    members.bind(MostAddresses);
    while (members.next())
        add(memberAddress(members.text(0)));
    return xml + "</urlset>\n";
}

HttpAnswer withHeaders(HttpAnswer answer, const char* cacheControl, bool variesByLanguage)
{
    // Any headers the answer already had are replaced, so each answer carries the shared security
    // headers, then Cache-Control, then Vary when the language can change the page.
    answer.headers = webHeaders();
    answer.headers.emplace_back("Cache-Control", cacheControl);
    if (variesByLanguage)
        answer.headers.emplace_back("Vary", "Accept-Language");
    return answer;
}

HttpAnswer notFoundAnswer(const PageContext& page)
{
    // The 404 is a full page in the visitor's language; no-cache and Vary go with it.
    HttpAnswer answer{404, HtmlType,
                      pageHtml(page, headOf(page, page.say(Texts::NotFoundTitle), page.say(Texts::NotFound)),
                               std::string("<h1>") + page.say(Texts::NotFoundTitle) + "</h1><p>"
                                   + page.say(Texts::NotFound) + "</p>")};
    return withHeaders(std::move(answer), "no-cache", true);
}

} // namespace

std::vector<std::pair<std::string, std::string>> webHeaders()
{
    // Styles, pictures and scripts are allowed only from this site, with no inline script or
    // style, no framing, and forms that submit only to this site.
    return {{"Content-Security-Policy", "default-src 'none'; style-src 'self'; img-src 'self'; script-src 'self'; "
                                        "base-uri 'none'; form-action 'self'; frame-ancestors 'none'"},
            {"Referrer-Policy", "no-referrer"}};
}

// The board geometry rules are appended to the stylesheet, so its digest and address cover them.
WebPages::WebPages() : files_(boardGeometryStyle()) {}

// A page's answer, tagged with a digest of its bytes: a tag fits this page as it is now and
// no other.
HttpAnswer WebPages::pageAnswer(std::string html, const std::string& knownTag)
{
    HttpAnswer answer{200, HtmlType, {}};
    // The tag is a digest of the page's bytes. When the request's If-None-Match is exactly that
    // tag, a 304 with no body is sent; it is compared as it came in.
    answer.etag = '"' + webDigest(html) + '"';
    if (knownTag == answer.etag)
        answer.status = 304;
    else
        answer.body = std::move(html);
    return withHeaders(std::move(answer), "no-cache", true);
}

// The reply holds either a ready answer or, with an empty answer part, a function that makes one;
// pages and the sitemap that are not already kept come back as the function.
HttpReply WebPages::answer(const ServiceSetup& setup, const HttpRequest& request) const
{
    const std::string_view path = request.path;
    if (path.starts_with(WebPrefix)) {
        // Built-in files may be cached for a day, because the stylesheet and script addresses
        // change with their digests.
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
    if (path == "/robots.txt")
        return {withHeaders({200, "text/plain; charset=utf-8", robotsText(setup.directory.publicUrl)},
                            "public, max-age=86400", false),
                {}};
    if (path == "/sitemap.xml") {
        const auto sitemapAnswer = [](std::string xml) {
            return withHeaders({200, "application/xml; charset=utf-8", std::move(xml)}, "no-cache", false);
        };
        // The generation is read once and used both to look up a kept copy and to keep a new one,
        // so a sitemap made on the worker is filed under the generation seen when the request
        // arrived.
        const std::uint64_t generation = setup.answers.generation();
        if (auto xml = setup.answers.find(path, {}, generation))
            return {sitemapAnswer(std::move(*xml)), {}};
        // It reads every member: made on a worker.
        return {{}, [&setup, generation, sitemapAnswer] {
                    std::string xml;
                    try {
                        auto lease = setup.database.acquire();
                        xml = sitemapXml(*lease, setup.directory.publicUrl);
                    } catch (const std::exception&) { // the store could not be read: no sitemap now
                        // A sitemap that could not be read from the store is answered 503 with
                        // no-store, and no copy of it is kept.
                        return withHeaders({503, "text/plain; charset=utf-8", "not available now\n"}, "no-store", false);
                    }
                    setup.answers.keep("/sitemap.xml", {}, generation, xml);
                    return sitemapAnswer(std::move(xml));
                }};
    }
    // Only "en" or "ru" count as an asked language and make links carry lang; any other value
    // still goes to chosenLanguage with Accept-Language.
    const bool asked = request.languageArgument == "en" || request.languageArgument == "ru";
    // A missing page argument means page 1; anything else must be a plain number from 1 to
    // LastPage, or the request is a 404.
    const auto pageNumber = request.pageArgument.empty() ? std::optional<int>(1)
                                                         : parseNumber(request.pageArgument, 1, LastPage);
    // A search longer than any nick names nothing: it is not repeated into the page.
    const bool searchFits = request.nickArgument.size() <= LongestNickPrefix * 4;
    // "/web" is treated as "/web/", so both addresses reach the statistics page.
    PageContext page{chosenLanguage(request.languageArgument, request.acceptLanguage), asked,
                     path == "/web" ? std::string("/web/") : request.path, files_, pageNumber.value_or(1),
                     searchFits ? request.nickArgument : std::string(), setup.directory.publicUrl};
    // The 404 is made with page 1 and with no search when those arguments are bad, so a bad value
    // never appears in the page.
    if (!pageNumber || !searchFits)
        return {notFoundAnswer(page), {}};
    // One copy per address, language, the links' form and the list's page, for the store's
    // generation; a search's page is made anew each time.
    std::string variant = std::string(languageCode(page.language)) + (asked ? "!" : "") + "-p"
                        + std::to_string(page.pageNumber);
    const std::uint64_t generation = setup.answers.generation();
    // Search results are never kept, so only the fixed pages fill the kept copies.
    const bool keep = page.nickPrefix.empty();
    if (keep)
        if (auto html = setup.answers.find(page.path, variant, generation))
            return {pageAnswer(std::move(*html), request.ifNoneMatch), {}};
    // A page not kept is made on a worker: it reads the store.
    return {{}, [&setup, page = std::move(page), variant = std::move(variant), generation, keep,
                 knownTag = request.ifNoneMatch] {
                std::optional<std::string> html;
                try {
                    auto lease = setup.database.acquire();
                    html = renderPage(*lease, page);
                } catch (const std::exception&) { // the store could not be read: no page now
                    // A page that could not be read from the store is answered 503 with no-store,
                    // and nothing is kept.
                    HttpAnswer answer{503, HtmlType,
                                      pageHtml(page, headOf(page, page.say(Texts::NotFoundTitle),
                                                            page.say(Texts::Unavailable)),
                                               std::string("<p>") + page.say(Texts::Unavailable) + "</p>")};
                    return withHeaders(std::move(answer), "no-store", true);
                }
                if (!html)
                    return notFoundAnswer(page);
                // Only a page that was made is kept; a 404 is made again for each request.
                if (keep)
                    setup.answers.keep(page.path, variant, generation, *html);
                return pageAnswer(std::move(*html), knownTag);
            }};
}

} // namespace MoxService
