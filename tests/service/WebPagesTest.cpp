// The pages under /web/ as a visitor sees them: a real service filled by the game's own calls,
// opened by headless Chromium (the DOM after its parser and the replay's script ran, and a
// screenshot's pixels), and plain HTTP for the headers, 304, 404, 405 and the weight.
#include "NginxProxy.h"
#include "ServiceFixture.h"

#include "service/WebCompression.h"
#include "service/WebTexts.h"
#include "tests/support/BoardSolver.h"
#include "wire/AnswerShapes.h"
#include "wire/Deal.h"
#include "wire/GameIds.h"
#include "wire/MoveList.h"

#include <httplib.h>
#include <png.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

using namespace MoxOnline;

namespace {

// Its presence decides SKIP_WITHOUT_CHROMIUM. Every browser run below starts this file.
constexpr const char* ChromiumProgram = "/usr/bin/chromium";

bool chromiumPresent()
{
    // X_OK asks whether the file exists and may be executed by this process.
    return access(ChromiumProgram, X_OK) == 0;
}

std::string fileBytes(const std::filesystem::path& path)
{
    // Binary mode, so a photo comes back byte for byte. A file that cannot be opened gives an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Headless Chromium with a profile of its own, ended after 90 s at most; its standard output.
std::string runChromium(const std::filesystem::path& profile, std::vector<std::string> args)
{
    std::vector<std::string> command = {"/bin/sh", "-c",
                                        "profile=$1; shift; exec /usr/bin/timeout 90 \"$0\" --headless --no-sandbox "
                                        "--disable-gpu --hide-scrollbars --no-first-run --disable-extensions "
                                        "--user-data-dir=\"$profile\" \"$@\" 2>/dev/null",
                                        ChromiumProgram, profile.string()};
    command.insert(command.end(), args.begin(), args.end());
    const SpawnedProgram program = spawnWithOutput(command);
    std::string output;
    char buffer[65536];
    ssize_t got = 0;
    // Reads until end of file (0) or an error (-1), so the output is complete once the browser has
    // exited. waitpid then reaps the child so it does not stay a zombie.
    while ((got = read(program.output, buffer, sizeof buffer)) > 0)
        output.append(buffer, std::size_t(got));
    close(program.output);
    waitpid(program.pid, nullptr, 0);
    return output;
}

// A status of 0 with an empty body and no headers stands for a request that got no answer at all.
struct WebAnswer {
    int status = 0;
    std::string body;
    httplib::Headers headers;
    // Returns the value of the header, or an empty string when the header is absent. The tests
    // compare that empty string directly, for Content-Encoding for instance.
    std::string header(const std::string& name) const
    {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

// A new client is made for each request. URL encoding is off, so percent-encoded paths such as the
// Cyrillic member addresses reach the service exactly as written. POST and PUT send a small body
// only so the method is exercised. The route test expects 405 for them.
WebAnswer webRequest(int port, const std::string& method, const std::string& path, httplib::Headers headers = {})
{
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_read_timeout(10, 0);
    httplib::Result result = method == "HEAD"     ? client.Head(path.c_str(), headers)
                           : method == "POST"     ? client.Post(path.c_str(), headers, "x=1", "text/plain")
                           : method == "PUT"      ? client.Put(path.c_str(), headers, "x=1", "text/plain")
                           : method == "DELETE"   ? client.Delete(path.c_str(), headers)
                           : method == "OPTIONS"  ? client.Options(path.c_str(), headers)
                                                  : client.Get(path.c_str(), headers);
    // A failed connection or timeout gives the empty answer, with status 0.
    if (!result)
        return {};
    return {result->status, result->body, result->headers};
}

// A PNG file's pixels as RGBA rows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    // Four bytes per pixel, rows packed with no padding. Pixel (x, y) starts at (y * width + x) *
    // 4. For instance (2, 1) in a 1280-wide picture starts at (1280 + 2) * 4 = 5128. Callers keep
    // x below width and y below height.
    const unsigned char* at(int x, int y) const { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
};

std::optional<Picture> readPng(const std::filesystem::path& path)
{
    // libpng's simplified reading API: the header is read first, then the requested format is set,
    // then the pixels are read into the buffer.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    // Setting RGBA before PNG_IMAGE_SIZE makes the buffer width * height * 4 bytes. That is the
    // layout Picture::at assumes, whatever the file's own format.
    image.format = PNG_FORMAT_RGBA;
    Picture picture{int(image.width), int(image.height), std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    // A row stride of 0 asks libpng for packed rows. A failure at either step gives no picture.
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
        return std::nullopt;
    return picture;
}

// The texts of the cells of every row of the DOM's first table body, tags taken out.
std::vector<std::vector<std::string>> tableRows(const std::string& dom)
{
    std::vector<std::vector<std::string>> rows;
    // Only the first <tbody> is read, so on pages with several tables the rows checked are those
    // of the first one. A page without a table body gives no rows.
    const auto bodyStart = dom.find("<tbody>");
    const auto bodyEnd = dom.find("</tbody>", bodyStart);
    if (bodyStart == dom.npos || bodyEnd == dom.npos)
        return rows;
    const std::string body = dom.substr(bodyStart, bodyEnd - bodyStart);
    // Lazy matches keep each <tr> and <td> to its own closing tag. Tags inside a cell (links, flag
    // images, spans) are stripped, so a cell compares as its visible text.
    static const std::regex Row("<tr>(.*?)</tr>"), Cell("<td[^>]*>(.*?)</td>"), Tag("<[^>]*>");
    for (auto row = std::sregex_iterator(body.begin(), body.end(), Row); row != std::sregex_iterator(); ++row) {
        const std::string cells = (*row)[1];
        std::vector<std::string> texts;
        for (auto cell = std::sregex_iterator(cells.begin(), cells.end(), Cell); cell != std::sregex_iterator(); ++cell)
            texts.push_back(std::regex_replace(std::string((*cell)[1]), Tag, ""));
        rows.push_back(texts);
    }
    return rows;
}

// A stored nick's card address segment: its UTF-8, percent-encoded.
std::string addressSegment(const std::string& ansiNick)
{
    std::string segment;
    char hex[4];
    // The service keeps nicks in Windows-1251, while card addresses use UTF-8. The nick is
    // converted first and then encoded byte by byte.
    for (const char c : MoxOnline::Cp1251ToUtf8(ansiNick)) {
        // isalnum on an unsigned char in the default locale keeps only ASCII letters and digits.
        // Every other byte, including each byte of a Cyrillic letter, becomes %XX with uppercase
        // hex, the form the service writes in its links. A two-byte UTF-8 letter therefore becomes
        // six characters.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            segment += c;
        } else {
            // The hex buffer holds '%', two digits and the terminating NUL.
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            segment += hex;
        }
    }
    return segment;
}

int count(const std::string& text, const std::string& part)
{
    int found = 0;
    // The search resumes after each match, so occurrences are counted without overlap: "aa" occurs
    // twice in "aaaa", not three times.
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

// Headless Chromium driven over its DevTools pipe (fds 3 and 4, messages ending in a NUL):
// a page opened, keys pressed and expressions read back, as a visitor's keyboard would.
class DrivenChromium {
public:
    // Two pipes: commands to the browser and events from it. In the child, the command read end
    // becomes fd 3 and the event write end fd 4, which is where --remote-debugging-pipe expects
    // them. Stdout and stderr go to /dev/null. The parent closes the child's ends and keeps out_
    // for writing and in_ for reading. It then finds the page target and attaches to it. If any
    // step fails, session_ stays empty and attached() reports false.
    DrivenChromium(const std::filesystem::path& profile, const std::string& url)
    {
        int commands[2], events[2];
        if (pipe(commands) != 0 || pipe(events) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(commands[0], 3);
            dup2(events[1], 4);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            const std::string profileArgument = "--user-data-dir=" + profile.string();
            execl(ChromiumProgram, ChromiumProgram, "--headless", "--no-sandbox", "--disable-gpu",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
                  "--disable-extensions", "--remote-debugging-pipe", profileArgument.c_str(), url.c_str(), nullptr);
            // Reached only when execl fails. _exit leaves the forked copy of the test without
            // running its exit handlers or destructors.
            _exit(127);
        }
        close(commands[0]);
        close(events[1]);
        out_ = commands[1];
        in_ = events[0];
        // The target list is read as JSON text, and the regex takes the first target of type
        // "page", the tab opened on the url.
        const std::string targets = call("Target.getTargets", "{}");
        std::smatch page;
        if (!std::regex_search(targets, page, std::regex("\"targetId\":\"([^\"]+)\",\"type\":\"page\"")))
            return;
        // "flatten" lets later commands go over the same pipe by carrying the sessionId, which
        // call adds whenever a session is given.
        const std::string attached =
            call("Target.attachToTarget", "{\"targetId\":\"" + std::string(page[1]) + "\",\"flatten\":true}");
        std::smatch session;
        if (std::regex_search(attached, session, std::regex("\"sessionId\":\"([^\"]+)\"")))
            session_ = session[1];
    }
    ~DrivenChromium()
    {
        // Only a successful fork leaves pid_ above 0. The pipes are closed, then the browser is
        // sent SIGTERM and reaped.
        if (pid_ > 0) {
            close(out_);
            close(in_);
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool attached() const { return !session_.empty(); }

    // The value of a JavaScript expression in the page, as JSON text ("" when it failed).
    std::string evaluate(const std::string& expression)
    {
        // The expression is placed inside a JSON string, so quotes and backslashes are escaped. No
        // other character is escaped, so expressions passed in are kept to one line.
        std::string quoted;
        for (const char c : expression)
            quoted += c == '"' ? std::string("\\\"") : c == '\\' ? std::string("\\\\") : std::string(1, c);
        const std::string answer =
            call("Runtime.evaluate", "{\"expression\":\"" + quoted + "\",\"returnByValue\":true}", session_);
        std::smatch value;
        // returnByValue makes the reply carry the value itself. The regex takes the first "value":
        // either a JSON string with its quotes and escapes kept, or a bare token up to a comma or
        // brace. A string result therefore comes back as "\"complete\"", while numbers and
        // booleans come back bare, as "false". The tests compare against these forms.
        return std::regex_search(answer, value, std::regex("\"value\":(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}]+)")) ? std::string(value[1])
                                                                                                     : std::string();
    }
    // A key pressed and let go ("ArrowRight", " ", "Home"), with its code for the browser.
    void press(const std::string& key, const std::string& code, int keyCode)
    {
        // A keyDown then a keyUp, each with the Windows key code. Space also carries the text " ",
        // so the page receives the typed character as well as the key.
        for (const char* type : {"keyDown", "keyUp"})
            call("Input.dispatchKeyEvent",
                 std::string("{\"type\":\"") + type + "\",\"key\":\"" + key + "\",\"code\":\"" + code
                     + "\",\"windowsVirtualKeyCode\":" + std::to_string(keyCode) + (key == " " ? ",\"text\":\" \"" : "") + "}",
                 session_);
    }
    // Waits (up to 20 s) until the expression gives the value.
    bool waitFor(const std::string& expression, const std::string& value)
    {
        // 200 tries, 100 ms apart, plus each evaluation's own time. The value is compared as the
        // JSON text evaluate returns, quotes included for strings.
        for (int i = 0; i < 200; ++i) {
            if (evaluate(expression) == value)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    std::string call(const std::string& method, const std::string& params, const std::string& session = {})
    {
        // Ids start at 1 and rise with each call, so each reply can be matched to its command.
        const int id = ++lastId_;
        std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params;
        if (!session.empty())
            message += ",\"sessionId\":\"" + session + "\"";
        message += '}';
        // Messages on the DevTools pipe end in a NUL byte, both ways.
        message.push_back('\0');
        if (write(out_, message.data(), message.size()) != ssize_t(message.size()))
            return {};
        // A reply is recognised by starting with its own id. Messages read before it, such as
        // events or other replies, are dropped from buffer_. Bytes read past the reply stay in
        // buffer_ for the next call.
        const std::string mark = "{\"id\":" + std::to_string(id) + ",";
        for (;;) {
            const auto end = buffer_.find('\0');
            if (end != buffer_.npos) {
                std::string reply = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (reply.starts_with(mark))
                    return reply;
                continue;
            }
            char chunk[65536];
            const ssize_t got = read(in_, chunk, sizeof chunk);
            // End of file or a read error ends the wait with an empty reply, which attached() and
            // evaluate's callers see as failure.
            if (got <= 0)
                return {};
            buffer_.append(chunk, std::size_t(got));
        }
    }

    // -1 until fork. It stays -1 when the pipes could not be made, and then the destructor does
    // nothing.
    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;
    int lastId_ = 0;
    // Empty until attached. Calls made with it empty go to the browser rather than to the page.
    std::string session_;
    // Bytes read from in_ that do not yet end in a NUL.
    std::string buffer_;
};

// A winning game played on a ticket of the service, as the game plays it.
struct PlayedResult {
    std::string ticket;
    std::uint64_t seed = 0;
    std::string moves;
};

PlayedResult playOnTicket(const ServiceClient& client, int board)
{
    // The deal answer must split into exactly 3 tokens: index 1 is the ticket and index 2 the
    // seed. Any other shape gives an empty result, which the callers detect by its empty moves.
    const auto record = readSingleRecord(client.postList("/wt", {{"deal", std::to_string(board)}}));
    const auto tokens = record ? splitTokens(*record, ' ') : std::vector<std::string>{};
    if (tokens.size() != 3)
        return {};
    PlayedResult played{tokens[1], std::stoull(tokens[2]), {}};
    // Moves are empty when the solver returns none for this seed, and the callers retry on that.
    played.moves = BoardSolver::solve(board, played.seed).value_or("");
    return played;
}

// Fourteen profile texts sent by saveInfo: quotes and an ampersand, Windows-1251 letters and
// signs, markup in the about and telephone fields, an address that tries to close its attribute
// and add a picture, and empty fields. HostileTextsStayTextInTheBrowsersDom checks that each shows
// as text.
const std::vector<std::string> HostileProfile = {
    "\"Quoted\" & 'single'",                        // name 1
    ansi("Ђорђе‰€™№"),                              // name 2: Windows-1251 letters and marks past Latin-1
    "<script>document.title='owned'</script>",     // about
    "+7 <b>900</b>",                                // telephone
    "vasya.public@example.org",                     // e-mail shown on cards
    "https://x.example/\"><img src=x id=injected>", // web site
    "vasya.skype", "", "vk.com/vasya", "@vasya", "", "", "", "yt/<i>v</i>"};

class WebPagesTest : public ServiceTest {
protected:
    // The client is built only after the base setup has started the service, using the port it
    // reports. When that setup failed or skipped, the test body does not run, so client is never
    // used empty.
    void SetUp() override
    {
        ServiceTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        client.emplace(service.port());
    }

    // An absolute address on the running service, as the browser needs.
    std::string url(const std::string& path) const { return service.baseUrl() + path; }

    // --dump-dom prints the DOM after parsing and after the page's scripts have run. All runs of
    // one test share a profile folder inside the test's folder. The address is pushed after any
    // extra switches, so it comes last.
    std::string dom(const std::string& path, std::vector<std::string> extra = {}) const
    {
        extra.push_back("--dump-dom");
        extra.push_back(url(path));
        return runChromium(folder.path() / "chromium", extra);
    }

    // A screenshot of the page at the window size, kept in the test's folder (and copied to
    // MOXALINE_WEB_SCREENSHOTS when that names a folder); its path.
    std::filesystem::path screenshot(const std::string& path, const std::string& name, int width, int height,
                                     std::vector<std::string> extra = {}) const
    {
        // The file is kept in the test's folder. The copy is made only when the variable names a
        // non-empty path and Chromium actually wrote the picture.
        const auto file = folder.path() / (name + ".png");
        extra.push_back("--screenshot=" + file.string());
        extra.push_back("--window-size=" + std::to_string(width) + "," + std::to_string(height));
        extra.push_back(url(path));
        runChromium(folder.path() / "chromium", extra);
        if (const char* keep = std::getenv("MOXALINE_WEB_SCREENSHOTS"); keep && *keep && std::filesystem::exists(file))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return file;
    }

    // With MOXALINE_WEB_SCREENSHOTS naming a folder: the page at a desktop's and a phone's size,
    // kept there for a person to look at.
    void keepScreenshots(const std::string& path, const std::string& name) const
    {
        // Does nothing unless the variable is set and not empty, so ordinary runs take no
        // screenshots. The 20-second virtual time budget lets scripted pages settle before the
        // shot.
        if (const char* keep = std::getenv("MOXALINE_WEB_SCREENSHOTS"); !keep || !*keep)
            return;
        screenshot(path, name + "-1280x800", 1280, 800, {"--virtual-time-budget=20000"});
        screenshot(path, name + "-390x844", 390, 844, {"--virtual-time-budget=20000"});
    }

    void writeResult(int gid, const std::string& nick, const std::string& city, const std::string& country, int score,
                     const std::string& sex, int board)
    {
        // Passes only when the answer reads as a number, the place the result took. The nick is
        // streamed so a refused result can be named.
        EXPECT_EQ(readNumberAnswer(client->postPrepared("/wt", GameRequests::writeResult(gid, nick, city, country, score,
                                                                                         sex, board)))
                      .has_value(),
                  true)
            << nick;
    }

    // The 6x6 Windows table of the tests, in the order it ranks.
    void fillTable()
    {
        writeResult(90, "Vasya", "Moscow", "1-001", 1963, "M", 6);
        writeResult(90, ansi("Анна"), ansi("Тверь"), "1-026", 1980, "W", 6);
        writeResult(90, ansi("ЩЩЩЩЩЩЩЩЩЩЩЩ"), ansi("Санкт-Петербург"), "3-034", 1700, "M", 6);
        writeResult(90, "Kate", "London", "1-048", 1850, "W", 6);
        writeResult(90, "Late", "Paris", "1-015", 1850, "M", 6); // as good as Kate, and later
        writeResult(190, "Droid", "Kazan", "<script>", 1500, "M", 6);
    }

    void playRated(const Account& a, const std::string& endRating, int best4)
    {
        // Two saves, each of which must answer with the word "ok". The first has all five bests at
        // 0 and rating "1". The second has the 4x4 best and the final rating. The club ranks
        // members by that final rating.
        ASSERT_TRUE(hasWord(client->postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")), "ok"));
        ASSERT_TRUE(
            hasWord(client->postPrepared("/club", GameRequests::saveGame(a, 1, {best4, 0, 0, 0, 0}, endRating)), "ok"));
    }

    // The statistics of three starts (two of them first ones), a like and two dealt games.
    void fillStatistics()
    {
        // Puts gid 72 first in every body. Each report must be acknowledged with exactly "$ ok#".
        const auto send = [&](Fields fields) {
            fields.insert(fields.begin(), {"gid", "72"});
            EXPECT_EQ(client->postPrepared("/stat", fields), "$ ok#");
        };
        // Three starts, two of them with stat2=1: the statistics page shows 3 starts and 2 unique
        // ones. Then one like, and two dealt games with R1=1 and R2 to R12 at 0. These are the
        // numbers RussianPageComesWithTheBrowsersLanguageAndTheSwitch expects.
        send({{"stat1", "1"}, {"stat2", "1"}});
        send({{"stat1", "1"}, {"stat2", "1"}});
        send({{"stat1", "1"}, {"stat2", "0"}});
        send({{"stat3", "1"}, {"stat4", ansi("Анна")}});
        for (int game = 0; game < 2; ++game) {
            Fields counters;
            for (int i = 1; i <= 12; ++i)
                counters.push_back({"R" + std::to_string(i), i == 1 ? "1" : "0"});
            send(counters);
        }
    }

    // Three rated members; Vasya has a hostile profile and a confirmed photo.
    void fillClub()
    {
        // Final ratings of 1151, 1650 and 902 make the club order 1650, 1151, 902, which
        // MemberCardShowsWhatAnyPlayerSeesAndNothingPrivate asserts.
        Account anna{.nick = ansi("Анна"), .city = ansi("Тверь"), .country1 = "Latvia", .country2 = "1-026", .sex = "W"};
        Account kate{.nick = "Kate", .city = "London", .country1 = "United_Kingdom", .country2 = "1-048", .sex = "W"};
        for (const Account& a : {vasya, anna, kate})
            createMember(*client, a);
        playRated(vasya, "1151", 1150);
        playRated(anna, "1650", 1649);
        playRated(kate, "902", 901);
        EXPECT_EQ(client->postPrepared("/club", GameRequests::saveInfo(vasya, HostileProfile)), "ok*");
        // The photo is uploaded by hand first. Its digest is what confirmPhoto names, so the
        // confirmation has to come after the upload.
        const std::string photo = fileBytes(MOXALINE_WEB_TEST_PHOTO);
        const auto digest = handUpload(folder.path(), vasya.nick, photo);
        ASSERT_TRUE(digest);
        EXPECT_EQ(client->postPrepared("/club", GameRequests::confirmPhoto(vasya, *digest)), "ok*");
    }

    // From here on the service takes only results it replayed.
    void takeOnlyReplayedResults()
    {
        // The service is restarted with replayResults set, so later results need a ticket and
        // moves. The client is rebuilt for the port the restarted service reports.
        service.stop();
        service.replayResults = true;
        service.start();
        client.emplace(service.port());
    }

    // A result of the nick played on a ticket of the board and sent to its Windows table; its moves.
    std::string writeReplayedResult(const std::string& nick, int board)
    {
        // Again after a moment when the solver gave up on a deal or the address's writes are
        // spent for now (two come back a second).
        const auto again = [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); };
        PlayedResult played = playOnTicket(*client, board);
        for (int attempt = 0; attempt < 40 && played.moves.empty(); ++attempt) {
            again();
            played = playOnTicket(*client, board);
        }
        EXPECT_FALSE(played.moves.empty());
        // The gid is the Windows table of the board, and the score comes from ScoreFor with the
        // number of moves. On the 4x4 board, for instance, that is ScoreFor(4, moves, 5).
        Fields fields = GameRequests::writeResult(*GameId(board), nick, "Moscow", "1-001",
                                                  ScoreFor(board, int(played.moves.size()), board + 1), "M", board);
        // The star that ends a plain result is put after the result's last field. The ticket and
        // the moves follow it in the same body.
        fields.back().value += "*";
        fields.push_back({"ticket", played.ticket});
        fields.push_back({"moves", played.moves});
        std::string answer = client->postPrepared("/wt", fields);
        for (int attempt = 0; attempt < 20 && answer == "no*"; ++attempt) {
            again();
            answer = client->postPrepared("/wt", fields);
        }
        // An accepted result answers with text starting "$", as in the "$1*" seen in the
        // tournament tests.
        EXPECT_TRUE(answer.starts_with("$")) << answer;
        return played.moves;
    }

    // The member's first rated game, played on a ticket of the 4x4 board and replayed.
    void playReplayedRatedGame(const Account& a)
    {
        // One ticket serves both saves. The registration carries it, and the result carries it
        // again with the moves. The rating sent is 1 plus the score, since the game before it
        // started at rating "1".
        const PlayedResult played = playOnTicket(*client, 4);
        ASSERT_FALSE(played.moves.empty());
        const int score = ScoreFor(4, int(played.moves.size()), 5);
        Fields registration = GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1");
        registration.push_back({"ticket", played.ticket});
        ASSERT_EQ(client->postPrepared("/club", registration), "ok*");
        Fields result = GameRequests::saveGame(a, 1, {score, 0, 0, 0, 0}, std::to_string(1 + score));
        result.push_back({"ticket", played.ticket});
        result.push_back({"moves", played.moves});
        ASSERT_EQ(client->postPrepared("/club", result), "ok*");
    }

    // The replay page of a result played on a ticket of the 4x4 board; its path.
    std::string verifiedResult()
    {
        // Puts the service into replay mode and writes one replayed 4x4 result. It then takes the
        // first results link on the 4x4 Windows table. The path is empty when the table has no
        // such link, and callers assert on that.
        takeOnlyReplayedResults();
        replayedMoves = writeReplayedResult("Vasya", 4);
        const WebAnswer table = webRequest(service.port(), "GET", "/web/tables/4/windows");
        std::smatch link;
        EXPECT_TRUE(std::regex_search(table.body, link, std::regex("href=\"(/web/results/[0-9]+)\"")));
        return link.empty() ? std::string() : std::string(link[1]);
    }

    // A default-built Account. fillClub makes it the member with the hostile profile and the
    // confirmed photo, and verifiedResult's replays use the nick "Vasya".
    Account vasya;
    // Emplaced in SetUp and again after each restart, because the port can change.
    std::optional<ServiceClient> client;
    // Set by verifiedResult. Its length is the move count that the counters and move lists are
    // checked against.
    std::string replayedMoves;
};

// Used at the top of each test that starts Chromium. The tests that only make HTTP requests run
// without it.
#define SKIP_WITHOUT_CHROMIUM()                                                                                      \
    if (!chromiumPresent())                                                                                          \
    GTEST_SKIP() << ChromiumProgram << " is missing (tools/setup.sh installs it): the browser tests are skipped"

} // namespace

TEST(WebLanguageTest, AcceptLanguageAndTheArgumentChooseEnglishOrRussian)
{
    using MoxService::chosenLanguage;
    using MoxService::Language;
    // An argument of "en" or "ru" wins over the header. Any other argument falls back to
    // Accept-Language, where the higher weight of ru and en decides. A header naming only ru, at
    // any weight above 0, chooses Russian ("de" with "ru;q=0.5"). A header naming neither, q=0, an
    // unreadable weight, or "rus" chooses English. Case does not matter ("RU"). An empty header
    // gives English.
    const struct {
        const char* argument;
        const char* accept;
        Language chosen;
    } cases[] = {
        {"", "", Language::English},
        {"", "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7", Language::Russian},
        {"", "en-US,en;q=0.9,ru;q=0.8", Language::English},
        {"", "de-DE,de;q=0.9,ru;q=0.5", Language::Russian},
        {"", "de, fr;q=0.8", Language::English},
        {"", "en;q=0.3, RU;q=0.7", Language::Russian},
        {"", "ru;q=0", Language::English},
        {"", "rus,russian", Language::English},
        {"", "ru;q=abc,en", Language::English},
        {"en", "ru", Language::English},
        {"ru", "en", Language::Russian},
        {"de", "ru", Language::Russian},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosenLanguage(c.argument, c.accept), c.chosen) << c.argument << " / " << c.accept;
}

TEST_F(WebPagesTest, TableShowsItsRowsInOrderWithFlagsTownsScoresAndDates)
{
    SKIP_WITHOUT_CHROMIUM();
    fillTable();
    // The dump is taken after Chromium has parsed the page, so the rows checked are those a
    // visitor's browser would build.
    const std::string page = dom("/web/tables/6/windows");
    const auto rows = tableRows(page);
    // Five rows: the Android result is on its own table.
    ASSERT_EQ(rows.size(), 5u) << page;
    const std::vector<std::string> nicks = {"Анна", "Vasya", "Kate", "Late", "ЩЩЩЩЩЩЩЩЩЩЩЩ"};
    const std::vector<std::string> towns = {"Тверь", "Moscow", "London", "Paris", "Санкт-Петербург"};
    const std::vector<std::string> scores = {"1980", "1963", "1850", "1850", "1700"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row has six cells: place with a dot, nick, country, town, score, and a date in the
        // form 20YY-MM-DD.
        ASSERT_EQ(rows[i].size(), 6u);
        EXPECT_EQ(rows[i][0], std::to_string(i + 1) + ".");
        EXPECT_EQ(rows[i][1], nicks[i]);
        EXPECT_EQ(rows[i][3], towns[i]);
        EXPECT_EQ(rows[i][4], scores[i]);
        EXPECT_TRUE(std::regex_match(rows[i][5], std::regex("20[0-9]{2}-[0-9]{2}-[0-9]{2}"))) << rows[i][5];
    }
    // The Windows table stores the continent code "1-026", and the page shows a country name and a
    // flag picture for it.
    EXPECT_EQ(rows[0][2], "Latvia");
    EXPECT_NE(page.find("src=\"/web/flags/Euro26.png\" alt=\"Latvia\""), page.npos); // the game's flag of 1-026
    EXPECT_NE(page.find("src=\"/web/flags/NAme34.png\" alt=\"USA\""), page.npos);
    // The count covers the five Windows results of this board and not the Android one.
    EXPECT_NE(page.find("All games: 5"), page.npos);
    EXPECT_EQ(webRequest(service.port(), "GET", "/web/flags/Euro26.png").header("Content-Type"), "image/png");

    const std::string android = dom("/web/tables/6/android");
    const auto androidRows = tableRows(android);
    ASSERT_EQ(androidRows.size(), 1u);
    // The Android row's "<script>" country comes back as escaped text in the dumped DOM, not as an
    // element.
    EXPECT_EQ(androidRows[0][2], "&lt;script&gt;"); // the Android table's country is a text
    keepScreenshots("/web/tables/6/windows", "table");
    keepScreenshots("/web/tables/6/android", "table-android");
}

TEST_F(WebPagesTest, MemberCardShowsWhatAnyPlayerSeesAndNothingPrivate)
{
    SKIP_WITHOUT_CHROMIUM();
    fillClub();
    const std::string club = dom("/web/club");
    const auto rows = tableRows(club);
    ASSERT_EQ(rows.size(), 3u) << club;
    EXPECT_EQ(rows[0][1], "Анна");
    // English pages write ratings with a thousands comma and three decimals, so 1650 shows as
    // "1,650.000". The Russian card below shows "1151,000".
    EXPECT_EQ(rows[0][5], "1,650.000"); // English numbers
    EXPECT_EQ(rows[1][1], "Vasya");
    EXPECT_EQ(rows[2][1], "Kate");
    EXPECT_EQ(rows[2][5], "902.000");
    EXPECT_NE(club.find("Club members: 3"), club.npos);
    // Links to cards carry the nick in UTF-8, percent-encoded.
    EXPECT_NE(club.find("href=\"/web/members/%D0%90%D0%BD%D0%BD%D0%B0\""), club.npos); // Анна in UTF-8

    const std::string card = dom("/web/members/Vasya");
    EXPECT_NE(card.find("<h1>Vasya</h1>"), card.npos);
    EXPECT_NE(card.find("src=\"/web/photos/Vasya.jpg\""), card.npos);
    EXPECT_NE(card.find("1,151.000"), card.npos);
    EXPECT_NE(dom("/web/members/Vasya?lang=ru").find("1151,000"), card.npos); // Russian ones, as the game writes them
    EXPECT_NE(card.find("Moscow"), card.npos);
    EXPECT_NE(card.find("Russia"), card.npos);
    EXPECT_NE(card.find(">1150<"), card.npos);        // the best of 4x4
    EXPECT_NE(card.find("Place:</td><td class=\"wrap\">2<"), card.npos);
    // The public e-mail from the profile appears on the card. The account's own e-mail, its
    // password and the hash scheme's name never appear.
    EXPECT_NE(card.find("vasya.public@example.org"), card.npos); // the profile's e-mail, on every card
    EXPECT_EQ(card.find("vasya@mail.ru"), card.npos);             // the account's, never
    EXPECT_EQ(card.find("secret1"), card.npos);
    EXPECT_EQ(card.find("argon2"), card.npos);
    const WebAnswer photo = webRequest(service.port(), "GET", "/web/photos/Vasya.jpg");
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.header("Content-Type"), "image/jpeg");
    // The served photo is exactly the uploaded file.
    EXPECT_EQ(photo.body, fileBytes(MOXALINE_WEB_TEST_PHOTO));

    // A member without a confirmed photo shows the game's picture for her sex; the nick in the
    // address is UTF-8.
    const std::string anna = dom("/web/members/%D0%90%D0%BD%D0%BD%D0%B0");
    EXPECT_NE(anna.find("<h1>Анна</h1>"), anna.npos);
    EXPECT_NE(anna.find("src=\"/web/pictures/GAcNoF.png\""), anna.npos);
    // Without a confirmed photo there is no photo address: it answers 404, and the card shows the
    // picture for the member's sex instead.
    EXPECT_EQ(webRequest(service.port(), "GET", "/web/photos/%D0%90%D0%BD%D0%BD%D0%B0.jpg").status, 404);
    keepScreenshots("/web/club", "club");
    keepScreenshots("/web/members/Vasya", "member");
    keepScreenshots("/web/members/%D0%90%D0%BD%D0%BD%D0%B0", "member-without-photo");
}

TEST_F(WebPagesTest, RussianPageComesWithTheBrowsersLanguageAndTheSwitch)
{
    SKIP_WITHOUT_CHROMIUM();
    fillTable();
    fillStatistics();
    // --accept-lang sets the browser's Accept-Language, so with no lang argument the page follows
    // it.
    const std::string russian = dom("/web/", {"--accept-lang=ru-RU,ru"});
    EXPECT_NE(russian.find("<html lang=\"ru\">"), russian.npos) << russian;
    const auto rows = tableRows(russian);
    const std::vector<std::vector<std::string>> statistics = {{"Число запусков:", "3"},
                                                              {"Число уникальных запусков:", "2"},
                                                              {"Лайки:", "1"},
                                                              {"Последний Лайк:", "Анна"},
                                                              {"Начатых игр:", "2"}};
    // The statistics table is compared whole: label and value per row, from the counts made by
    // fillStatistics.
    EXPECT_EQ(rows, statistics);
    EXPECT_NE(russian.find("Эта статистика ведется начиная с версии 1.2"), russian.npos);
    EXPECT_NE(russian.find("href=\"/web/?lang=en\">English</a>"), russian.npos);

    const std::string english = dom("/web/", {"--accept-lang=en-US,en"});
    EXPECT_NE(english.find("<html lang=\"en\">"), english.npos);
    EXPECT_NE(english.find("Number of unique starts:"), english.npos);
    EXPECT_NE(english.find("href=\"/web/?lang=ru\">Русский</a>"), english.npos);

    // The switch holds on the pages its links lead to.
    const std::string table = dom("/web/tables/6/windows?lang=ru", {"--accept-lang=en-US,en"});
    EXPECT_NE(table.find("Всего игр: 5"), table.npos);
    EXPECT_NE(table.find("Латвия"), table.npos);
    EXPECT_NE(table.find("href=\"/web/tables/7/windows?lang=ru\""), table.npos);
    keepScreenshots("/web/", "statistics");
    keepScreenshots("/web/?lang=ru", "statistics-ru");
    keepScreenshots("/web/tables/6/windows?lang=ru", "table-ru");
}

TEST_F(WebPagesTest, ReplayPlaysTheStoredMovesToTheSolvedBoard)
{
    SKIP_WITHOUT_CHROMIUM();
    const std::string path = verifiedResult();
    ASSERT_FALSE(path.empty());
    const int moves = int(replayedMoves.size());

    // Without script: the dealt board (free figures only) and the solved one (locked only).
    const WebAnswer plain = webRequest(service.port(), "GET", path);
    ASSERT_EQ(plain.status, 200);
    // Fetched over plain HTTP, so no script has run. The dealt board's opening tag carries more
    // attributes (data-state, for one), so the first exact match of this bare tag begins the
    // solved board. The text before it holds the dealt board.
    const auto second = plain.body.find("<div class=\"board n4\">");
    ASSERT_NE(second, plain.body.npos);
    const std::string dealt = plain.body.substr(0, second), solved = plain.body.substr(second);
    const auto figures = [](const std::string& html, const char* state) {
        const std::regex figure(std::string("class=\"cell c[0-9] r[0-9] ") + state + "\"");
        return std::distance(std::sregex_iterator(html.begin(), html.end(), figure), std::sregex_iterator());
    };
    // A 4x4 board holds 15 figures and one empty cell. Dealt, all are free. Solved, all are
    // locked.
    EXPECT_EQ(figures(dealt, "free"), 15);
    EXPECT_EQ(figures(dealt, "locked"), 0);
    EXPECT_EQ(figures(solved, "locked"), 15);
    EXPECT_EQ(figures(solved, "free"), 0);
    EXPECT_NE(dealt.find("data-state=\"dealt\""), dealt.npos);

    // With script, played to the end (a move a millisecond, on Chromium's virtual clock).
    keepScreenshots(path + "?lang=ru", "replay-ru");
    // delay=1 plays a move a millisecond. The 60-second virtual time budget lets the whole replay
    // finish without waiting in real time.
    const std::string played = dom(path + "?delay=1", {"--virtual-time-budget=60000"});
    const auto liveEnd = played.find("<div class=\"controls\"");
    ASSERT_NE(liveEnd, played.npos) << played;
    // Only the part before the controls is the live board, so the static solved board after it is
    // not counted.
    const std::string live = played.substr(0, liveEnd);
    EXPECT_NE(live.find("data-state=\"solved\""), live.npos);
    const std::regex lockedCell("class=\"cell[^\"]* locked[ \"]");
    EXPECT_EQ(std::distance(std::sregex_iterator(live.begin(), live.end(), lockedCell), std::sregex_iterator()), 15);
    // Each of the 15 figures refers to its own picture and its locked one: 30 in all.
    EXPECT_EQ(count(live, "/web/pictures/SQ"), 15 + 15); // each figure's picture and its locked one
    // The counter shows all moves played, for instance "37 / 37".
    EXPECT_NE(played.find("<output>" + std::to_string(moves) + " / " + std::to_string(moves) + "</output>"), played.npos);
    EXPECT_EQ(played.find("<div class=\"controls\" hidden"), played.npos); // the script showed its buttons

    // The screenshot's pixels show both boards' figures in each of the five colours, and the
    // played board (the left one) the same as the solved one.
    const auto file = screenshot(path + "?delay=1", "replay-1280x800", 1280, 800, {"--virtual-time-budget=60000"});
    const auto shot = readPng(file);
    ASSERT_TRUE(shot) << file;
    ASSERT_EQ(shot->width, 1280);
    ASSERT_EQ(shot->height, 800);
    std::vector<std::array<int, 3>> tileColours;
    for (const char* colour : {"SQA", "SQG", "SQR", "SQN", "SQY"}) {
        // The colour of each figure is taken from the centre pixel of its tile picture in the
        // game's resources.
        const auto tile = readPng(std::filesystem::path(MOXALINE_RESOURCES) / "rcdata" / (std::string(colour) + ".png"));
        ASSERT_TRUE(tile) << colour;
        const unsigned char* centre = tile->at(tile->width / 2, tile->height / 2);
        tileColours.push_back({centre[0], centre[1], centre[2]});
    }
    // Each pixel below the header: the tile colour it shows (0..4), or -1.
    const int top = 60;
    std::vector<int> label(std::size_t(shot->width * shot->height), -1);
    std::array<int, 5> pixels{};
    // Per half of the screenshot, how many pixels of each column and row show a tile: a board's
    // first column and row of tiles are the first with many (a flag or a face has few).
    std::vector<int> columnCount(std::size_t(shot->width)), rowCount[2];
    rowCount[0].assign(std::size_t(shot->height), 0);
    rowCount[1].assign(std::size_t(shot->height), 0);
    for (int y = top; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x) {
            const unsigned char* p = shot->at(x, y);
            for (int k = 0; k < 5; ++k) {
                const auto& c = tileColours[std::size_t(k)];
                // A pixel gets a colour when the sum of its R, G and B differences from a tile is
                // under 30. Every tile colour close enough is counted, and the label keeps the
                // last one.
                if (std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2]) < 30) {
                    label[std::size_t(y * shot->width + x)] = k;
                    ++pixels[std::size_t(k)];
                    ++columnCount[std::size_t(x)];
                    ++rowCount[x < shot->width / 2 ? 0 : 1][std::size_t(y)];
                }
            }
        }
    for (int k = 0; k < 5; ++k)
        EXPECT_GT(pixels[std::size_t(k)], 2 * 3 * 100) << k << ": two boards of three tiles each, 100 pixels a tile";
    int leftmost[2] = {-1, -1}, topmost[2] = {-1, -1};
    for (int half = 0; half < 2; ++half) {
        // The left edge of a board is the first column in its half with at least 20 tile pixels,
        // and the top edge is the first such row. Small coloured things such as a flag or a face
        // stay under that count.
        for (int x = half * shot->width / 2; x < (half + 1) * shot->width / 2 && leftmost[half] < 0; ++x)
            if (columnCount[std::size_t(x)] >= 20)
                leftmost[half] = x;
        for (int y = top; y < shot->height && topmost[half] < 0; ++y)
            if (rowCount[half][std::size_t(y)] >= 20)
                topmost[half] = y;
        ASSERT_GE(leftmost[half], 0) << half;
        ASSERT_GE(topmost[half], 0) << half;
    }
    int bestMatch = 0, leftLabelled = 0;
    for (int y = top; y < shot->height; ++y)
        for (int x = 0; x < shot->width / 2; ++x)
            leftLabelled += label[std::size_t(y * shot->width + x)] >= 0;
    // The left board is moved by the difference between the two origins, with a further 2 pixels
    // either way. If the boards start at x 100 and 740, the shift is 640 plus or minus 2. The best
    // of the 25 shifts is kept, so a one- or two-pixel difference in layout does not count as a
    // mismatch.
    for (int ddx = -2; ddx <= 2; ++ddx)
        for (int ddy = -2; ddy <= 2; ++ddy) {
            const int dx = leftmost[1] - leftmost[0] + ddx, dy = topmost[1] - topmost[0] + ddy;
            int match = 0;
            for (int y = top; y < shot->height; ++y)
                for (int x = 0; x < shot->width / 2; ++x) {
                    const int k = label[std::size_t(y * shot->width + x)];
                    // A match is a tile pixel of the left half that lands on a pixel with the same
                    // colour label, inside the picture and below the header.
                    if (k >= 0 && x + dx < shot->width && y + dy >= top && y + dy < shot->height
                        && label[std::size_t((y + dy) * shot->width + x + dx)] == k)
                        ++match;
                }
            bestMatch = std::max(bestMatch, match);
        }
    // Over 90% of the left board's tile pixels must match, so the played board ends where the
    // solved board is.
    EXPECT_GT(bestMatch, leftLabelled * 9 / 10) << "the played board's tiles lie where the solved board's do";
}

TEST_F(WebPagesTest, ReplayWaitsUnderReducedMotionAndOpensAtALinkedMove)
{
    SKIP_WITHOUT_CHROMIUM();
    const std::string path = verifiedResult();
    ASSERT_FALSE(path.empty());
    const std::string moves = std::to_string(replayedMoves.size());

    // Under reduced motion nothing plays until asked: the dealt board, a Play button not pressed.
    const std::string still = dom(path + "?delay=1", {"--force-prefers-reduced-motion", "--virtual-time-budget=20000"});
    EXPECT_NE(still.find("<output>0 / " + moves + "</output>"), still.npos) << still;
    EXPECT_NE(still.find("data-state=\"dealt\""), still.npos);
    EXPECT_NE(still.find("aria-pressed=\"false\">Play</button>"), still.npos);
    EXPECT_NE(still.find("<p class=\"keys\">"), still.npos) << "the keys are told once the script runs";

    // A move of the list is a link to the position after it: the board, the counter, the
    // position table and the status line stand there, and nothing plays on.
    const std::string linked = dom(path + "?delay=1#move-3", {"--virtual-time-budget=20000"});
    EXPECT_NE(linked.find("<output>3 / " + moves + "</output>"), linked.npos) << linked;
    EXPECT_NE(linked.find("aria-current=\"step\""), linked.npos);
    // The status line names the next move's colour and cell (a to d, 1 to 4) and lists the locked
    // colours.
    const std::regex status("<p class=\"status\"[^>]*>3 / " + moves + "\\. Next move: [a-z]+ from [a-d][1-4]\\. Locked: [a-z, ]+\\.</p>");
    EXPECT_TRUE(std::regex_search(linked, status)) << linked.substr(linked.find("class=\"status\""), 400);

    // The position table holds the played board: as many empty cells as the board, one.
    const auto table = linked.find("<table class=\"position\" data-live=\"position\">");
    ASSERT_NE(table, linked.npos);
    const auto rows = linked.find("<tbody>", table);
    // Only the position table's body: 16 cells on the 4x4 board, exactly one of them empty.
    const std::string position = linked.substr(rows, linked.find("</table>", table) - rows);
    EXPECT_EQ(count(position, "<td>empty</td>"), 1);
    EXPECT_EQ(count(position, "<td>"), 16);

    // The move list names each move's colour and cell, in both languages.
    const WebAnswer russian = webRequest(service.port(), "GET", path + "?lang=ru");
    EXPECT_TRUE(std::regex_search(russian.body, std::regex("<li id=\"move-1\"><a href=\"#move-1\">[^ <]+ с [a-d][1-4]</a></li>")));
    // The move list has one item per move, as many as the length of the stored move string.
    EXPECT_EQ(count(russian.body, "<li id=\"move-"), int(replayedMoves.size()));
}

TEST_F(WebPagesTest, ReplayAnswersTheKeysAndItsPlayButtonKeepsTheFocus)
{
    SKIP_WITHOUT_CHROMIUM();
    const std::string path = verifiedResult();
    ASSERT_FALSE(path.empty());
    const std::string moves = std::to_string(replayedMoves.size());
    // A browser of its own, driven key by key over the DevTools pipe, rather than the one-shot
    // dumps used elsewhere.
    DrivenChromium browser(folder.path() / "driven", url(path));
    ASSERT_TRUE(browser.attached());
    const std::string counter = "document.querySelector('output').textContent";
    // A JSON string comes back with its quotes, hence "\"complete\"".
    ASSERT_TRUE(browser.waitFor("document.readyState", "\"complete\""));
    // Paused first, so that every key's step can be counted.
    browser.evaluate("document.querySelector('[data-action=play]').focus()");
    // The replay may already be playing. Space on the focused Play button pauses it, so every key
    // step below can be counted.
    if (browser.evaluate("document.querySelector('[data-action=play]').getAttribute('aria-pressed')") == "\"true\"")
        browser.press(" ", "Space", 32); // Space on the focused button presses it
    ASSERT_TRUE(browser.waitFor("document.querySelector('[data-action=play]').getAttribute('aria-pressed')", "\"false\""));
    // Home goes to 0, each ArrowRight forward one, ArrowLeft back one, End to the last move. The
    // counter is awaited after each step.
    browser.press("Home", "Home", 36);
    EXPECT_TRUE(browser.waitFor(counter, "\"0 / " + moves + "\""));
    browser.press("ArrowRight", "ArrowRight", 39);
    browser.press("ArrowRight", "ArrowRight", 39);
    EXPECT_TRUE(browser.waitFor(counter, "\"2 / " + moves + "\""));
    browser.press("ArrowLeft", "ArrowLeft", 37);
    EXPECT_TRUE(browser.waitFor(counter, "\"1 / " + moves + "\""));
    browser.press("End", "End", 35);
    EXPECT_TRUE(browser.waitFor(counter, "\"" + moves + " / " + moves + "\""));
    EXPECT_EQ(browser.evaluate("document.querySelector('.board[data-moves]').dataset.state"), "\"solved\"");
    // Play and pause are one button, which keeps the focus through both.
    browser.evaluate("document.querySelector('[data-action=play]').focus()");
    browser.press(" ", "Space", 32);
    EXPECT_TRUE(browser.waitFor("document.querySelector('[data-action=play]').getAttribute('aria-pressed')", "\"true\""));
    browser.press(" ", "Space", 32);
    EXPECT_TRUE(browser.waitFor("document.querySelector('[data-action=play]').getAttribute('aria-pressed')", "\"false\""));
    EXPECT_EQ(browser.evaluate("document.activeElement.dataset.action"), "\"play\"");
    // hidden comes back bare as false: the script showed its buttons.
    EXPECT_EQ(browser.evaluate("document.querySelector('[data-action=play]').hidden"), "false");
}

// The text colour and the background of one of the stylesheet's rules, as written there
// ("#d32f2f"); the background's first colour when it is a gradient.
struct RuleColours {
    std::string colour;
    std::string background;
};

// Rules are read as a selector list and a body with no braces inside. A rule nested in an @media
// block is therefore read under its own selectors, and a later rule overwrites the colours an
// earlier one set for the same selector. A colour only counts when written as "color:" at the
// start or after ";" or whitespace, so "background-color:" is not taken for a text colour. Only 3-
// or 6-digit hex values written with no space after the colon are read.
std::map<std::string, RuleColours> stylesheetColours(const std::string& css)
{
    std::map<std::string, RuleColours> rules;
    static const std::regex Rule("([^{}]+)\\{([^{}]*)\\}"),
        Colour("(?:^|[;\\s])color:(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3})\\b"),
        Background("background(?:-color)?:(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3})\\b");
    const auto full = [](std::string hex) { // "#fff" -> "#ffffff"
        return hex.size() == 4 ? std::string{'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]} : hex;
    };
    for (auto at = std::sregex_iterator(css.begin(), css.end(), Rule); at != std::sregex_iterator(); ++at) {
        const std::string body = (*at)[2];
        std::smatch colour, background;
        const bool hasColour = std::regex_search(body, colour, Colour);
        const bool hasBackground = std::regex_search(body, background, Background);
        std::string selectors = (*at)[1];
        std::stringstream list(selectors);
        // A list such as "a,b" gives each trimmed selector the colours of the rule.
        for (std::string selector; std::getline(list, selector, ',');) {
            selector = std::regex_replace(selector, std::regex("^\\s+|\\s+$"), "");
            RuleColours& rule = rules[selector];
            if (hasColour)
                rule.colour = full(colour[1]);
            if (hasBackground)
                rule.background = full(background[1]);
        }
    }
    return rules;
}

// WCAG's contrast ratio of two colours "#rrggbb".
double contrast(const std::string& a, const std::string& b)
{
    const auto luminance = [](const std::string& hex) {
        double channel[3];
        for (int i = 0; i < 3; ++i) {
            // Each channel of "#rrggbb" is linearised from sRGB. Luminance weighs red, green and
            // blue by 0.2126, 0.7152 and 0.0722.
            const double c = std::stoi(hex.substr(std::size_t(1 + 2 * i), 2), nullptr, 16) / 255.0;
            channel[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return 0.2126 * channel[0] + 0.7152 * channel[1] + 0.0722 * channel[2];
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05, gives ratios from 1 to 21. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(WebPagesTest, TextContrastsEnoughAndEveryPictureAndControlHasAName)
{
    SKIP_WITHOUT_CHROMIUM();
    // Contrast: every text colour of the stylesheet against the backgrounds it is shown on.
    const auto rules = stylesheetColours(webRequest(service.port(), "GET", "/web/style.css").body);
    // A selector or value that is missing fails the expectation. White or black is then used
    // instead, so contrast still receives a well-formed colour.
    const auto colour = [&](const std::string& selector, bool background) {
        const auto found = rules.find(selector);
        const std::string value = found == rules.end() ? std::string() : background ? found->second.background
                                                                                    : found->second.colour;
        EXPECT_EQ(value.size(), 7u) << selector << (background ? " has no background" : " has no colour");
        return value.size() == 7 ? value : std::string(background ? "#ffffff" : "#000000");
    };
    const struct {
        const char* text;
        const char* background;
    } pairs[] = {
        {"body", "body"},           {"a", "body"},         {"h1", "body"},           {"h2", "body"},
        {"th", "th"},               {"a", "tbody tr:nth-child(odd)"}, {"a", "tbody tr:nth-child(even)"},
        {"body", "tbody tr:nth-child(odd)"}, {"body", "tbody tr:nth-child(even)"}, {"a", "table"},
        {"header", "header"},       {".choices strong", ".choices strong"}, {"a", ".choices a"},
        {".note", "body"},          {".keys,.scroll-hint", "body"}, {".controls button", ".controls button"},
        {".controls button[aria-pressed=\"true\"]", ".controls button[aria-pressed=\"true\"]"},
        {".search button", ".search button"}, {".search input", ".search input"},
        {".movelist summary", "body"},
    };
    // 4.5 to 1 is WCAG's minimum for normal text at level AA. A text selector listing several
    // selectors is looked up by the first of them.
    for (const auto& pair : pairs) {
        const std::string text = std::string(pair.text).find(',') != std::string::npos
                                     ? colour(std::string(pair.text).substr(0, std::string(pair.text).find(',')), false)
                                     : colour(pair.text, false);
        const std::string back = colour(pair.background, true);
        EXPECT_GE(contrast(text, back), 4.5) << pair.text << " " << text << " on " << pair.background << " " << back;
    }
    // The header's gradient: white text on both of its ends.
    const std::string style = webRequest(service.port(), "GET", "/web/style.css").body;
    std::smatch gradient;
    // The header rule must be written as a fallback colour followed by a two-stop linear gradient.
    // White text is checked against both stops.
    ASSERT_TRUE(std::regex_search(style, gradient, std::regex("header\\{background:#[0-9a-f]{6} linear-gradient\\((#[0-9a-f]{6}),(#[0-9a-f]{6})\\)")));
    EXPECT_GE(contrast("#ffffff", gradient[1]), 4.5);
    EXPECT_GE(contrast("#ffffff", gradient[2]), 4.5);

    // Names: every picture has an alt text (empty only beside its own words), every link and
    // button words or a label, every field a label; on each kind of page.
    fillTable();
    fillClub();
    // verifiedResult restarts the service in replay mode after the table and club were filled. The
    // page loop then reads all of these pages from the restarted service.
    const std::string replay = verifiedResult();
    for (const std::string& path : {std::string("/web/"), std::string("/web/tables/6/windows"), std::string("/web/club"),
                                    std::string("/web/members"), std::string("/web/members/Vasya"), replay}) {
        // A three-second virtual time budget lets the replay's script build its controls before
        // the DOM is dumped.
        const std::string page = dom(path, {"--virtual-time-budget=3000"});
        static const std::regex Picture("<img[^>]*>"), Link("<(a|button)\\b[^>]*>(.*?)</\\1>"), Tag("<[^>]*>"),
            Alt("alt=\"([^\"]*)\""), Field("<(input|select)\\b[^>]*>");
        // Every picture needs an alt attribute. An empty one is allowed, since a picture beside
        // its own words needs no name.
        for (auto at = std::sregex_iterator(page.begin(), page.end(), Picture); at != std::sregex_iterator(); ++at)
            EXPECT_TRUE(std::regex_search(at->str(), Alt)) << path << ": " << at->str();
        // The name of a link or button is its text with tags removed, plus the alt texts of any
        // pictures inside it. It must contain something other than spaces, tabs and newlines.
        for (auto at = std::sregex_iterator(page.begin(), page.end(), Link); at != std::sregex_iterator(); ++at) {
            std::string words = std::regex_replace(std::string((*at)[2]), Tag, "");
            std::smatch alt;
            const std::string inside = (*at)[2];
            for (auto pic = std::sregex_iterator(inside.begin(), inside.end(), Alt); pic != std::sregex_iterator(); ++pic)
                words += (*pic)[1];
            EXPECT_NE(words.find_first_not_of(" \t\n"), std::string::npos) << path << ": a nameless " << at->str();
        }
        for (auto at = std::sregex_iterator(page.begin(), page.end(), Field); at != std::sregex_iterator(); ++at) {
            const std::string field = at->str();
            if (field.find("type=\"hidden\"") != field.npos)
                continue;
            std::smatch id;
            // A select is always taken as labelled, being inside its label. Any other visible
            // field needs an id named by a <label for> on the page.
            const bool labelled = field.find("<select") == 0 // inside its <label>
                                  || (std::regex_search(field, id, std::regex("id=\"([^\"]+)\""))
                                      && page.find("<label for=\"" + std::string(id[1]) + "\">") != page.npos);
            EXPECT_TRUE(labelled) << path << ": " << field;
        }
        // The home link's name is the game's, on a phone too (its words are hidden only from the eye).
        EXPECT_NE(page.find("<a class=\"home\" href=\"/web/\"><img src=\"/web/pictures/Icon48.png\" alt=\"\" width=\"32\" "
                            "height=\"32\"><span>Moxaline</span></a>"),
                  page.npos)
            << path;
    }
    keepScreenshots(replay + "#move-5", "replay-at-move");
    keepScreenshots("/web/club?lang=ru", "club-ru");
    keepScreenshots("/web/members/Vasya?lang=ru", "member-ru");
    // With a 1 ms budget, the first cell is dumped before the replay has played much. Its picture
    // is a free (CI) or locked (SQ) figure, and its alt names the colour.
    const std::string board = dom(replay, {"--virtual-time-budget=1"});
    EXPECT_TRUE(std::regex_search(board, std::regex("<span class=\"cell c1 r1 (free|locked)\"[^>]*><img src=\"/web/pictures/(CI|SQ)[A-Z]\\.png\" alt=\"(aqua|green|red|blue|yellow)")))
        << "each figure says its colour";
}

TEST_F(WebPagesTest, EveryPageNamesItselfForSearchEnginesAndLinkPreviews)
{
    // Plain HTTP only, so this test runs without Chromium.
    fillClub();
    const std::string replay = verifiedResult();
    ASSERT_FALSE(replay.empty());
    const int port = service.port();
    const WebAnswer page = webRequest(port, "GET", replay);
    // The replay's title and og:title carry the nick, the score the result was given and the
    // board.
    const std::string score = std::to_string(ScoreFor(4, int(replayedMoves.size()), 5));
    EXPECT_NE(page.body.find("<title>Vasya \xE2\x80\x94 " + score + " on 4 x 4 \xE2\x80\x94 Moxaline replay</title>"), page.body.npos)
        << page.body.substr(0, 600);
    EXPECT_NE(page.body.find("<meta property=\"og:title\" content=\"Vasya \xE2\x80\x94 " + score), page.body.npos);
    EXPECT_NE(page.body.find("<meta name=\"description\" content=\""), page.body.npos);
    // The preview image and the language alternates are absolute addresses on the service's base
    // URL.
    EXPECT_NE(page.body.find("<meta property=\"og:image\" content=\"" + service.baseUrl() + "/web/pictures/POLE4.webp\">"),
              page.body.npos);
    EXPECT_NE(page.body.find("<link rel=\"alternate\" hreflang=\"ru\" href=\"" + service.baseUrl() + replay + "?lang=ru\">"),
              page.body.npos);
    EXPECT_NE(page.body.find("<link rel=\"alternate\" hreflang=\"en\" href=\"" + service.baseUrl() + replay + "?lang=en\">"),
              page.body.npos);
    const WebAnswer russianTable = webRequest(port, "GET", "/web/tables/4/windows?lang=ru");
    EXPECT_NE(russianTable.body.find("<title>Darad Aru Vad 4 x 4 Windows \xE2\x80\x94 \xD0\x9C\xD0\xBE\xD0\xBA\xD1\x81\xD0\xB0\xD0\xBB\xD0\xB8\xD0\xBD</title>"),
              russianTable.body.npos);
    const WebAnswer card = webRequest(port, "GET", "/web/members/Vasya");
    EXPECT_NE(card.body.find("<title>Vasya \xE2\x80\x94 Moxaline club member \xE2\x80\x94 Moxaline</title>"), card.body.npos);
    EXPECT_NE(card.body.find("content=\"Vasya, Moscow, Russia. Rating: 1,151.000. Played games: 1.\""), card.body.npos);

    const WebAnswer robots = webRequest(port, "GET", "/robots.txt");
    EXPECT_EQ(robots.status, 200);
    EXPECT_NE(robots.body.find("Allow: /web/\n"), robots.body.npos);
    // robots.txt allows /web/ and points to the sitemap on the same base URL.
    EXPECT_NE(robots.body.find("Sitemap: " + service.baseUrl() + "/sitemap.xml\n"), robots.body.npos);
    const WebAnswer sitemap = webRequest(port, "GET", "/sitemap.xml");
    EXPECT_EQ(sitemap.status, 200);
    EXPECT_EQ(sitemap.header("Content-Type"), "application/xml; charset=utf-8");
    // The sitemap lists the pages crawlers should find, Cyrillic member cards included in their
    // UTF-8 percent form. The Android 8x8 table does not exist, so it is not listed.
    for (const std::string& address : {std::string("/web/"), std::string("/web/tables/4/windows"),
                                       std::string("/web/tables/7/android"), std::string("/web/club"),
                                       std::string("/web/members"), std::string("/web/members/Vasya"),
                                       std::string("/web/members/%D0%90%D0%BD%D0%BD%D0%B0")})
        EXPECT_NE(sitemap.body.find("<loc>" + service.baseUrl() + address + "</loc>"), sitemap.body.npos) << address;
    EXPECT_EQ(sitemap.body.find("/web/tables/8/android"), sitemap.body.npos);
}

TEST_F(WebPagesTest, HostileTextsStayTextInTheBrowsersDom)
{
    SKIP_WITHOUT_CHROMIUM();
    fillTable();
    fillClub();
    const std::string card = dom("/web/members/Vasya");
    // Only the page's own elements: no script, no injected picture, the title untouched.
    EXPECT_EQ(count(card, "<script"), 0) << card;
    EXPECT_EQ(card.find("id=\"injected\""), card.npos);
    EXPECT_EQ(card.find("<b>"), card.npos);
    EXPECT_EQ(card.find("<i>"), card.npos);
    EXPECT_NE(card.find("<title>Vasya"), card.npos);
    EXPECT_NE(card.find("&lt;script&gt;document.title='owned'&lt;/script&gt;"), card.npos);
    EXPECT_NE(card.find("\"Quoted\" &amp; 'single'"), card.npos);
    EXPECT_NE(card.find("Ђорђе‰€™№"), card.npos);
    EXPECT_NE(card.find("+7 &lt;b&gt;900&lt;/b&gt;"), card.npos);
    EXPECT_NE(card.find("yt/&lt;i&gt;v&lt;/i&gt;"), card.npos);
    // The web site stays inside its link's address.
    EXPECT_NE(card.find("href=\"https://x.example/&quot;&gt;&lt;img src=x id=injected&gt;\""), card.npos);

    const std::string table = dom("/web/tables/6/android");
    EXPECT_EQ(count(table, "<script"), 0);
    const std::string wide = dom("/web/tables/6/windows");
    // The twelve-letter nick sits whole in its span in the table cell.
    EXPECT_NE(wide.find("ЩЩЩЩЩЩЩЩЩЩЩЩ</span></td>"), wide.npos);
    const std::string cyrillic = dom("/web/members/%D0%90%D0%BD%D0%BD%D0%B0");
    EXPECT_NE(cyrillic.find("<title>Анна"), cyrillic.npos);
    keepScreenshots("/web/tables/6/windows", "table-hostile");
}

TEST_F(WebPagesTest, PagesCarryStrictHeadersAndATagThatFitsOnlyTheirOwnBytes)
{
    fillTable();
    const int port = service.port();
    // On PostgreSQL the service also hears its own commits a moment after they were made, and
    // each ends the generation: the test starts once the tag holds.
    WebAnswer first = webRequest(port, "GET", "/web/tables/6/windows");
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const WebAnswer next = webRequest(port, "GET", "/web/tables/6/windows");
        if (next.header("ETag") == first.header("ETag"))
            break;
        first = next;
    }
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.header("Content-Type"), "text/html; charset=utf-8");
    // The header value is compared whole, so any change to the policy changes this test.
    EXPECT_EQ(first.header("Content-Security-Policy"),
              "default-src 'none'; style-src 'self'; img-src 'self'; script-src 'self'; base-uri 'none'; "
              "form-action 'self'; frame-ancestors 'none'");
    EXPECT_EQ(first.header("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(first.header("Vary"), "Accept-Language, Accept-Encoding");
    // The pages set no cookies.
    EXPECT_EQ(first.headers.count("Set-Cookie"), 0u);
    const std::string tag = first.header("ETag");
    ASSERT_FALSE(tag.empty());

    // A matching If-None-Match gets 304 with no body.
    const WebAnswer again = webRequest(port, "GET", "/web/tables/6/windows", {{"If-None-Match", tag}});
    EXPECT_EQ(again.status, 304);
    EXPECT_TRUE(again.body.empty());
    // Another language is another page, with a tag of its own.
    const WebAnswer russian =
        webRequest(port, "GET", "/web/tables/6/windows", {{"If-None-Match", tag}, {"Accept-Language", "ru"}});
    EXPECT_EQ(russian.status, 200);
    EXPECT_NE(russian.header("ETag"), tag);

    // The tag names this page: on a page that does not exist, or on any other page, it fits
    // nothing. (Before: a current tag got 304 on every address under /web/.)
    for (const char* other : {"/web/members/Nobody1", "/web/nothing", "/web/tables/5/windows", "/web/club", "/web/"}) {
        const WebAnswer answer = webRequest(port, "GET", other, {{"If-None-Match", tag}});
        EXPECT_NE(answer.status, 304) << other;
        EXPECT_NE(answer.header("ETag"), tag) << other;
    }

    const WebAnswer head = webRequest(port, "HEAD", "/web/tables/6/windows");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.empty());
    // HEAD sends no body, but its Content-Length equals the length of the body the earlier GET
    // returned.
    EXPECT_EQ(head.header("Content-Length"), std::to_string(first.body.size()));

    // A new 2000 ranks first on the 6x6 table, so the page and its tag change, and the old tag
    // gets the full page.
    writeResult(90, "Newcomer", "Riga", "1-026", 2000, "M", 6);
    const WebAnswer changed = webRequest(port, "GET", "/web/tables/6/windows", {{"If-None-Match", tag}});
    EXPECT_EQ(changed.status, 200);
    EXPECT_NE(changed.header("ETag"), tag);
    EXPECT_NE(changed.body.find("Newcomer"), changed.body.npos);

    // The files the pages load: their own types, a tag of their bytes.
    for (const char* file : {"/web/style.css", "/web/replay.js", "/web/pictures/CIA.png", "/web/flags/Afri54.png"}) {
        const WebAnswer answer = webRequest(port, "GET", file);
        EXPECT_EQ(answer.status, 200) << file;
        EXPECT_FALSE(answer.header("ETag").empty()) << file;
        EXPECT_EQ(webRequest(port, "GET", file, {{"If-None-Match", answer.header("ETag")}}).status, 304) << file;
    }
    EXPECT_EQ(webRequest(port, "GET", "/web/replay.js").header("Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(webRequest(port, "GET", "/web/style.css").header("Content-Type"), "text/css; charset=utf-8");
}

TEST_F(WebPagesTest, OnlyGetAndHeadAndOnlyThePagesThatExist)
{
    const int port = service.port();
    // Any method other than GET and HEAD gets 405 with "GET, HEAD" in Allow.
    for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS"}) {
        const WebAnswer refused = webRequest(port, method, "/web/club");
        EXPECT_EQ(refused.status, 405) << method;
        EXPECT_EQ(refused.header("Allow"), "GET, HEAD") << method;
    }
    // Addresses that must answer 404: unknown pages, tables that do not exist (9x9, Android 8x8,
    // another system, a zero-padded board), extra path segments, unknown members, an empty nick,
    // results that do not exist or are not numbers, a flag that does not exist, a path with "..",
    // a photo that does not exist, and an address that only begins like /web.
    for (const char* path : {"/web/nothing", "/web/tables/9/windows", "/web/tables/8/android", "/web/tables/6/linux",
                             "/web/tables/06/windows", "/web/tables/6/windows/x", "/web/members/Nobody",
                             "/web/members/a%3Cb", "/web/members/", "/web/results/999", "/web/results/abc",
                             "/web/results/-1", "/web/flags/Euro99.png", "/web/flags/../style.css",
                             "/web/photos/Nobody.jpg", "/web/style.css/x", "/webx"}) {
        const WebAnswer missing = webRequest(port, "GET", path);
        EXPECT_EQ(missing.status, 404) << path;
        // A 404 under /web/ still carries the Content-Security-Policy header.
        if (std::string_view(path).starts_with("/web/"))
            EXPECT_FALSE(missing.header("Content-Security-Policy").empty()) << path;
    }
    // A result taken without its game has no replay.
    writeResult(72, "Claimer", "Moscow", "1-001", 1500, "M", 4);
    const WebAnswer table = webRequest(port, "GET", "/web/tables/4/windows");
    EXPECT_EQ(table.body.find("/web/results/"), table.body.npos);
    EXPECT_EQ(webRequest(port, "GET", "/web/results/1").status, 404);
}

// What a page costs a browser that takes gzip: the page and every file it loads (the
// stylesheet, the script, the pictures), each once, as sent.
std::size_t transferredWeight(int port, const std::string& path)
{
    // Decompression is off, so the body sizes are the bytes actually sent. The page must come
    // gzip-compressed.
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_decompress(false);
    const httplib::Headers gzip = {{"Accept-Encoding", "gzip, deflate, br"}};
    const auto page = client.Get(path.c_str(), gzip);
    // SIZE_MAX for a failed page makes the caller's EXPECT_LE fail.
    if (!page || page->status != 200)
        return SIZE_MAX;
    std::size_t weight = page->body.size();
    EXPECT_EQ(page->get_header_value("Content-Encoding"), "gzip") << path;
    // The files come plain to httplib: the page's own bytes, decompressed, name them.
    httplib::Client plain("127.0.0.1", port);
    plain.set_url_encode(false);
    const auto html = plain.Get(path.c_str());
    std::set<std::string> files;
    static const std::regex File("(?:src|href)=\"(/web/(?:style\\.css|replay\\.js|pictures/|flags/|photos/)[^\"]*)\"");
    for (auto at = std::sregex_iterator(html->body.begin(), html->body.end(), File); at != std::sregex_iterator(); ++at)
        files.insert((*at)[1]);
    for (const std::string& file : files) {
        // Each file is fetched with the same Accept-Encoding as the page. Pictures may still come
        // unchanged, since compressedFor passes image/png through.
        const auto answer = client.Get(file.c_str(), gzip);
        EXPECT_TRUE(answer && answer->status == 200) << file;
        if (answer)
            weight += answer->body.size();
    }
    return weight;
}

TEST_F(WebPagesTest, EveryKindOfPageIsLightWithEverythingItLoads)
{
    // Thirty 6x6 results with scores 1900 down to 1871, each with a long Cyrillic nick and town,
    // so the table page is as heavy as its 25 rows can make it.
    for (int i = 0; i < 30; ++i)
        writeResult(90, ansi("ЩЩЩЩЩЩЩЩЩЩЩ") + char('a' + i % 26), ansi("Санкт-Петербург"), "3-031", 1900 - i, "W", 6);
    fillClub();
    fillStatistics();
    const std::string replay = verifiedResult();
    ASSERT_FALSE(replay.empty());
    const int port = service.port();
    // The first page of the table holds 25 rows and the other 5 go to page 2.
    EXPECT_EQ(tableRows(webRequest(port, "GET", "/web/tables/6/windows").body).size(), 25u);
    // 60 KiB for each ordinary page with everything it loads. The replay pages are allowed 120
    // KiB, since they also load the script and the figure pictures.
    const struct {
        std::string path;
        std::size_t bound;
    } pages[] = {
        {"/web/", 60 * 1024},
        {"/web/tables/6/windows", 60 * 1024},
        {"/web/tables/6/windows?page=2&lang=ru", 60 * 1024},
        {"/web/club", 60 * 1024},
        {"/web/members", 60 * 1024},
        {"/web/members/Vasya", 60 * 1024},
        {"/web/members/Vasya/results", 60 * 1024},
        {replay, 120 * 1024},
        {replay + "?lang=ru", 120 * 1024},
    };
    for (const auto& page : pages) {
        const std::size_t weight = transferredWeight(port, page.path);
        EXPECT_LE(weight, page.bound) << page.path;
        // The measured weights are printed so a change in page size shows in the test output.
        std::printf("%s: %zu bytes with what it loads, compressed\n", page.path.c_str(), weight);
    }
    // The board pictures are the lighter WebP copies.
    const WebAnswer board = webRequest(port, "GET", "/web/pictures/POLE8.webp");
    EXPECT_EQ(board.header("Content-Type"), "image/webp");
    EXPECT_LE(board.body.size(), 40u * 1024);
    // A client that takes no gzip gets the plain page, with the same words.
    const WebAnswer plain = webRequest(port, "GET", "/web/club", {{"Accept-Encoding", "gzip;q=0, identity"}});
    EXPECT_EQ(plain.header("Content-Encoding"), "");
    EXPECT_NE(plain.body.find("Club members: 3"), plain.body.npos);
}

TEST(WebCompressionTest, GzipIsUsedOnlyWhereTheClientTakesIt)
{
    using MoxService::acceptsGzip;
    // gzip or x-gzip is accepted in any case at any weight above 0, and so is "*". A weight of 0
    // in any spelling refuses it. An explicit "gzip;q=0" wins over "*". A header that names
    // neither gives false.
    const struct {
        const char* header;
        bool gzip;
    } cases[] = {
        {"", false},           {"gzip", true},           {"deflate, gzip;q=0.5", true}, {"GZIP", true},
        {"gzip;q=0", false},   {"gzip; q=0.000", false}, {"*", true},                   {"*;q=0", false},
        {"br, deflate", false}, {"identity", false},     {"*, gzip;q=0", false},        {"x-gzip", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptsGzip(c.header), c.gzip) << c.header;

    const std::string page(5000, 'a');
    MoxService::HttpAnswer answer{200, "text/html; charset=utf-8", page};
    answer.etag = "\"tag\"";
    // 5000 identical letters compress to under 200 bytes. The compressed answer's ETag is weakened
    // with "W/", so it differs from the plain answer's tag.
    const auto compressed = MoxService::compressedFor("gzip", answer);
    EXPECT_LT(compressed.body.size(), 200u);
    EXPECT_EQ(compressed.etag, "W/\"tag\"");
    // Under "identity" the body and tag come back unchanged.
    const auto same = MoxService::compressedFor("identity", answer);
    EXPECT_EQ(same.body, page);
    EXPECT_EQ(same.etag, "\"tag\"");
    MoxService::HttpAnswer picture{200, "image/png", page};
    // A PNG is returned as it is, even to a client that takes gzip.
    EXPECT_EQ(MoxService::compressedFor("gzip", picture).body, page);
}

// Every address a page links to under /web/, as written in its HTML (the entities undone).
std::vector<std::string> pageLinks(const std::string& html)
{
    // The match stops at a quote or "#", so a link to a move of a replay counts as the replay page
    // itself. Only addresses under /web/ are taken.
    static const std::regex Link("href=\"(/web/[^\"#]*)");
    std::vector<std::string> links;
    for (auto at = std::sregex_iterator(html.begin(), html.end(), Link); at != std::sregex_iterator(); ++at)
        links.push_back(std::regex_replace(std::string((*at)[1]), std::regex("&amp;"), "&"));
    return links;
}

TEST_F(WebPagesTest, EveryCardAndEveryReplayIsReachableByLinksFromTheFirstPage)
{
    // Ten members (as many as one address may make), three of them with a replayed rated game;
    // 57 replayed results on the 4x4 table, most by members, some by players outside the club.
    takeOnlyReplayedResults();
    std::vector<Account> members;
    for (int i = 0; i < 10; ++i) {
        Account a;
        // Ten members, the first with a Cyrillic nick. Each needs its own e-mail.
        a.nick = i == 0 ? ansi("Анна") : "Player" + std::to_string(i);
        a.email = "player" + std::to_string(i) + "@example.org";
        createMember(*client, a);
        members.push_back(a);
    }
    for (int i = 0; i < 3; ++i)
        playReplayedRatedGame(members[std::size_t(i)]);
    const int results = 57;
    // Every fifth result (i = 4, 9, ... 54) is by a guest outside the club. The others go to
    // members[i % 10], or to the first member when i is a multiple of 3 or 10. With i = 3 the
    // result goes to the first member, with i = 4 to Guest4, with i = 7 to members[7]. The first
    // member gets 19 results in all.
    for (int i = 0; i < results; ++i)
        writeReplayedResult(i % 5 == 4 ? "Guest" + std::to_string(i) : members[std::size_t(i % 3 ? i % 10 : 0)].nick, 4);

    // Every page once, in both of the languages' link forms; the pictures and files aside.
    std::set<std::string> visited;
    std::vector<std::string> waiting = {"/web/"};
    // A depth-first walk from the first page, using a stack of addresses. Each address is fetched
    // once and must answer 200. Links to files (any "." in the address) and language switches are
    // not followed, so each page is reached in its plain form.
    while (!waiting.empty()) {
        const std::string path = waiting.back();
        waiting.pop_back();
        if (!visited.insert(path).second)
            continue;
        const WebAnswer page = webRequest(service.port(), "GET", path);
        ASSERT_EQ(page.status, 200) << path << " (a link leads nowhere)";
        // Paginated pages that link to further pages without end would exceed 2000 visits.
        ASSERT_LT(visited.size(), 2000u) << "the site has no end";
        for (const std::string& link : pageLinks(page.body))
            if (link.find('.') == link.npos && link.find("lang=") == link.npos && !visited.contains(link))
                waiting.push_back(link);
    }
    for (const Account& a : members) {
        // Cards are looked up in the same UTF-8 percent form the pages write.
        const std::string card = "/web/members/" + addressSegment(a.nick);
        EXPECT_TRUE(visited.contains(card)) << card;
    }
    for (int i = 0; i < 3; ++i) {
        const std::string game = "/web/members/" + addressSegment(members[std::size_t(i)].nick) + "/games/1";
        EXPECT_TRUE(visited.contains(game)) << game;
    }
    for (int id = 1; id <= results; ++id)
        EXPECT_TRUE(visited.contains("/web/results/" + std::to_string(id))) << id;
    EXPECT_TRUE(visited.contains("/web/tables/4/windows?page=2"));
    EXPECT_TRUE(visited.contains("/web/members/%D0%90%D0%BD%D0%BD%D0%B0/results")) << "all of Anna's many results";

    // A nick of the club is a link to its card wherever a table shows it; a guest's is not.
    std::string table;
    for (const char* page : {"", "?page=2", "?page=3"})
        table += webRequest(service.port(), "GET", std::string("/web/tables/4/windows") + page).body;
    // 57 results span three table pages: 25, 25 and 7 rows.
    EXPECT_EQ(count(table, "<tr><td class=\"num\">"), results);
    EXPECT_NE(table.find("href=\"/web/members/Player1\""), table.npos);
    EXPECT_NE(table.find(">Guest4<"), table.npos);
    EXPECT_EQ(table.find("href=\"/web/members/Guest"), table.npos);
    // The members' list finds a nick by its beginning, Cyrillic too, and a page past the end is none.
    const WebAnswer found = webRequest(service.port(), "GET", "/web/members?nick=Player1");
    // The search matches nicks by their beginning. "Player1" finds one member, since there is no
    // Player10. "Pla" finds Player1 to Player9.
    EXPECT_EQ(tableRows(found.body).size(), 1u);
    EXPECT_EQ(tableRows(webRequest(service.port(), "GET", "/web/members?nick=Pla").body).size(), 9u);
    const WebAnswer anna = webRequest(service.port(), "GET", "/web/members?nick=%D0%90%D0%BD");
    ASSERT_EQ(tableRows(anna.body).size(), 1u);
    // The Cyrillic query comes back in the search field as the letters typed.
    EXPECT_NE(anna.body.find("value=\"Ан\""), anna.body.npos);
    // A query with markup matches no nick and adds no rows.
    EXPECT_EQ(tableRows(webRequest(service.port(), "GET", "/web/members?nick=%22%3E%3Cb%3E").body).size(), 0u);
    keepScreenshots("/web/members", "members");
    keepScreenshots("/web/members?lang=ru", "members-ru");
    keepScreenshots("/web/members/%D0%90%D0%BD%D0%BD%D0%B0?lang=ru", "member-games-ru");
    // Ten members fit one page, so members page 2 is 404, as are table pages beyond the last, page
    // 0 and a page that is not a number. The three players with a rated game have only game 1, and
    // Player5 has none.
    for (const char* beyond : {"/web/members?page=2", "/web/tables/4/windows?page=99", "/web/club?page=2",
                               "/web/tables/4/windows?page=0", "/web/tables/4/windows?page=x",
                               "/web/members/Player1/games/2", "/web/members/Player5/games/1"})
        EXPECT_EQ(webRequest(service.port(), "GET", beyond).status, 404) << beyond;
}

TEST_F(WebPagesTest, TheShippedProxyPassesThePagesAndTheirHeaders)
{
    // missing() gives a reason when the proxy cannot run here, and the test is skipped with that
    // reason.
    if (const auto why = NginxProxy::missing())
        GTEST_SKIP() << *why;
    fillTable();
    NginxProxy proxy({service.port()});
    const WebAnswer direct = webRequest(service.port(), "GET", "/web/tables/6/windows");
    const WebAnswer proxied = webRequest(proxy.port(), "GET", "/web/tables/6/windows");
    ASSERT_EQ(proxied.status, 200);
    // The proxy passes the page, its tag and its security policy unchanged, answers 304 to the
    // same tag, keeps the 405 for POST, and serves flags as PNG.
    EXPECT_EQ(proxied.body, direct.body);
    EXPECT_EQ(proxied.header("ETag"), direct.header("ETag"));
    EXPECT_EQ(proxied.header("Content-Security-Policy"), direct.header("Content-Security-Policy"));
    EXPECT_EQ(webRequest(proxy.port(), "GET", "/web/tables/6/windows", {{"If-None-Match", direct.header("ETag")}}).status,
              304);
    EXPECT_EQ(webRequest(proxy.port(), "POST", "/web/club").status, 405);
    EXPECT_EQ(webRequest(proxy.port(), "GET", "/web/flags/Euro01.png").header("Content-Type"), "image/png");
}
