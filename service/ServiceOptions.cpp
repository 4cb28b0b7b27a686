/*
 * Turns the service's command-line arguments into a ServiceOptions. A few flags are handled
 * directly in parseOptions, and every flag that takes a value goes through the setter table in
 * valueOptions. Each setter stores what it was given, or a fallback, in its field and returns
 * whether the value is usable. parseOptions stops at the first unusable or unknown argument and
 * returns an error text instead of the options, so a fallback stored by a failing setter never
 * reaches the caller. userDataFolder chooses the default data folder from environment values, and
 * usageText holds the help text.
 */
#include "service/ServiceOptions.h"

#include "wire/AnswerShapes.h"
#include "service/ClientAddress.h"
#include "service/PostgresStore.h"

#include <functional>
#include <map>

namespace MoxService {
namespace {

// Returns the integer only when tokenToInt can read it and it lies within low..high inclusive; for
// example numberIn("70000", 0, 65535) and numberIn("x", 0, 65535) are both empty, while
// numberIn("0", 0, 65535) is 0.
std::optional<int> numberIn(const std::string& text, int low, int high)
{
    const auto value = MoxOnline::tokenToInt(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

using Setter = std::function<bool(ServiceOptions&, const std::string&)>;

// The field is written even when isDirectoryValue refuses the text; the result then only decides
// whether parseOptions reports an error.
bool setDirectoryText(std::string& target, const std::string& value)
{
    target = value;
    return isDirectoryValue(value);
}

// The table is a function-local static, built once on first use and shared by every later parse.
// Any flag missing from it and from parseOptions' own branches is reported as unknown.
const std::map<std::string, Setter>& valueOptions()
{
    static const std::map<std::string, Setter> options = {
        {"--address", [](ServiceOptions& o, const std::string& v) { o.address = v; return !v.empty(); }},
        {"--port", [](ServiceOptions& o, const std::string& v) {
             // Port 0 is accepted and means any free port.
             const auto port = numberIn(v, 0, 65535);
             o.port = port.value_or(0);
             return port.has_value();
         }},
        {"--trusted-proxy", [](ServiceOptions& o, const std::string& v) {
             // The address is stored as typed, and the flag is usable only when isIpAddress
             // accepts it.
             o.trustedProxy = v;
             return isIpAddress(v);
         }},
        {"--data", [](ServiceOptions& o, const std::string& v) { o.dataFolder = v; return !v.empty(); }},
        {"--public-url", [](ServiceOptions& o, const std::string& v) {
             // setDirectoryText runs first, so publicUrl is written either way; the && adds a
             // refusal of the empty text on top of isDirectoryValue.
             return setDirectoryText(o.publicUrl, v) && !v.empty();
         }},
        {"--threads", [](ServiceOptions& o, const std::string& v) {
             const auto threads = numberIn(v, 1, 1024);
             o.threads = threads.value_or(1);
             return threads.has_value();
         }},
        {"--request-time", [](ServiceOptions& o, const std::string& v) {
             // The range is 100 ms up to 600000 ms, that is ten minutes.
             const auto ms = numberIn(v, 100, 600000);
             o.requestTime = std::chrono::milliseconds(ms.value_or(0));
             return ms.has_value();
         }},
        {"--connections-per-client", [](ServiceOptions& o, const std::string& v) {
             const auto count = numberIn(v, 1, 1000000);
             o.connectionsPerClient = count.value_or(0);
             return count.has_value();
         }},
        {"--answer-rate", [](ServiceOptions& o, const std::string& v) {
             // The upper bound 1 << 30 is 1073741824 bytes a second.
             const auto rate = numberIn(v, 1, 1 << 30);
             o.answerRate = rate.value_or(0);
             return rate.has_value();
         }},
        {"--move-time", [](ServiceOptions& o, const std::string& v) {
             const auto ms = numberIn(v, 0, 10000);
             o.rules.shortestMove = std::chrono::milliseconds(ms.value_or(0));
             return ms.has_value();
         }},
        {"--reward-probation", [](ServiceOptions& o, const std::string& v) {
             // The upper bound 30 * 86400 is 2592000 seconds, thirty days; 0 is allowed.
             const auto seconds = numberIn(v, 0, 30 * 86400);
             o.rules.rewardProbation = std::chrono::seconds(seconds.value_or(0));
             return seconds.has_value();
         }},
        {"--address-rewards", [](ServiceOptions& o, const std::string& v) {
             const auto count = numberIn(v, 0, 1000000);
             o.rules.rewardsPerAddressPerDay = count.value_or(0);
             return count.has_value();
         }},
        {"--member-transfers", [](ServiceOptions& o, const std::string& v) {
             const auto count = numberIn(v, 0, 1000000);
             o.rules.transfersPerMemberPerDay = count.value_or(0);
             return count.has_value();
         }},
        {"--address-transfers", [](ServiceOptions& o, const std::string& v) {
             const auto count = numberIn(v, 0, 1000000);
             o.rules.transfersPerAddressPerDay = count.value_or(0);
             return count.has_value();
         }},
        {"--news-headline", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.newsHeadline, v); }},
        {"--news-line", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.newsLine, v); }},
        {"--news-link", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.newsLink, v); }},
        {"--news-number", [](ServiceOptions& o, const std::string& v) {
             // The range is symmetric, so -2147483648 is refused even though it fits an int.
             const auto number = numberIn(v, -2147483647, 2147483647);
             o.directory.newsNumber = number.value_or(0);
             return number.has_value();
         }},
        {"--store", [](ServiceOptions& o, const std::string& v) {
             // The URI is stored as given, and the flag is usable only when isPostgresAddress
             // accepts it.
             o.store = v;
             return isPostgresAddress(v);
         }},
        {"--pending-uploads-mb", [](ServiceOptions& o, const std::string& v) {
             // Unlike the other setters, this one leaves the field untouched on a bad value. The
             // product is formed in 64 bits, so the largest value, 1048576 MB, gives 2^40 bytes
             // without int overflow.
             const auto mb = numberIn(v, 1, 1024 * 1024);
             if (mb)
                 o.pendingUploadBytes = std::int64_t(*mb) * 1024 * 1024;
             return mb.has_value();
         }},
        {"--upload-socket", [](ServiceOptions& o, const std::string& v) { o.uploadSocket = v; return !v.empty(); }},
        {"--download-link", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.downloadLink, v); }},
        {"--store-link", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.storeLink, v); }},
    };
    return options;
}

} // namespace

// A null pointer is treated like an empty value, and a relative or empty path is skipped. For
// example, XDG_DATA_HOME "data" with HOME "/home/u" gives /home/u/.local/share/moxaline-service,
// and both unset give an empty path.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home)
{
    const std::filesystem::path xdg = xdgDataHome ? xdgDataHome : "";
    if (xdg.is_absolute())
        return xdg / "moxaline-service";
    const std::filesystem::path homeFolder = home ? home : "";
    if (homeFolder.is_absolute())
        return homeFolder / ".local" / "share" / "moxaline-service";
    return {};
}

// Arguments are read left to right, so a repeated flag keeps its last value. dataFolder starts as
// the caller's default and is replaced by --data.
std::variant<ServiceOptions, std::string> parseOptions(const std::vector<std::string>& args,
                                                       const std::filesystem::path& defaultDataFolder)
{
    ServiceOptions options;
    options.dataFolder = defaultDataFolder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--pause-tournament") {
            options.directory.tournamentPaused = true;
        } else if (arg == "--results-without-replay") {
            options.rules.replayResults = false;
        } else if (arg == "--refill") {
            // Two more arguments are needed: with {"--refill", "nick"}, i is 0 and i + 2 equals
            // the size 2, so the call fails. The nick itself is not checked here.
            if (i + 2 >= args.size())
                return std::string("--refill needs a nick and an amount");
            const auto amount = numberIn(args[i + 2], 1, 2147483647);
            if (!amount)
                return "--refill: not an amount: " + args[i + 2];
            options.refill = RefillOrder{args[i + 1], *amount};
            // Skips the nick and amount just consumed, so the loop's ++i lands on the next flag.
            i += 2;
        } else if (const auto found = valueOptions().find(arg); found != valueOptions().end()) {
            if (i + 1 >= args.size())
                return arg + " needs a value";
            // ++i consumes the value, so the error text that follows quotes the value, not the
            // flag.
            if (!found->second(options, args[++i]))
                return arg + ": unusable value: " + args[i];
        } else {
            return "unknown option: " + arg;
        }
    }
    // An empty data folder is tolerated when help was asked for, so --help works without HOME or
    // XDG_DATA_HOME. An explicit --data "" never gets here, because its setter already refuses it.
    if (options.dataFolder.empty() && !options.help)
        return std::string("no data folder: give --data, or set HOME or XDG_DATA_HOME");
    return options;
}

// The defaults named in this text are written by hand, separately from ServiceOptions'
// initialisers, DefaultAddress and DefaultPort, so a changed default has to be changed in both
// places.
std::string usageText()
{
    return R"(moxaline-service: the Moxaline web service (tournament, statistics, club).

  --address ADDR         listen address (default 127.0.0.1)
  --port N               port (default 8610; 0 picks a free one)
  --data DIR             data folder: the SQLite store and the photo upload socket (default:
                         $XDG_DATA_HOME/moxaline-service, ~/.local/share/moxaline-service
                         when XDG_DATA_HOME is unset)
  --store URI            keep the store in PostgreSQL (postgresql://...) instead of the
                         SQLite file in the data folder; processes on other machines share
                         nothing else (photos are in the store)
  --upload-socket PATH   the Unix socket where the photo upload server (photo_ftp.py) hands
                         in uploads (default DIR/photo-upload.sock); open only when the
                         environment sets MOXALINE_UPLOAD_SECRET, the secret both share
  --pending-uploads-mb N photo uploads waiting for confirmation take at most N MB of the
                         store together (default 64)
  --trusted-proxy ADDR   the reverse proxy in front (e.g. 127.0.0.1): the login limits count
                         its calls per client, the last address of its X-Forwarded-For
  --public-url URL       address the game reaches the service by, written into the
                         directory (default http://ADDR:PORT)
  --threads N            workers for calls that check a password or write (default 32)
  --request-time MS      a request's headers and body must arrive within this time, counted
                         from the connection's opening or the previous answer (default 5000)
  --connections-per-client N
                         connections open at once from one client address (an IPv6
                         client: its /64), counted behind the trusted proxy for the client
                         it names (default 256)
  --answer-rate BYTES    an answer of 64 KB or more (a photo) must go out at this many bytes
                         a second after the request time, or the connection is closed
                         (default 16384)
  --move-time MS         the shortest time a move of the game takes (default 40): a rated
                         game's result comes no sooner than its fewest moves take
  --reward-probation S   a new member earns rewards once its account is S seconds old
                         and it has saved three rated games' results (default 86400;
                         0: from the first game)
  --address-rewards N    rewards paid a day to the members calling from one client
                         address (an IPv6 client: its /64) at most (default 30)
  --member-transfers N   transfers of Zors one member makes within 24 hours at most
                         (default 100)
  --address-transfers N  transfers of Zors made from one client address within 24 hours
                         at most, over all its members (default 300)
  --results-without-replay
                         also take tournament and rated results without a deal ticket and
                         moves, as claims (for tests and old copies of the game)
  --pause-tournament     the directory pauses the Darad Aru Vad
  --news-headline TEXT   news shown once at the game's start (with the three below)
  --news-line TEXT
  --news-link URL
  --news-number N
  --download-link URL    the mobile package
  --store-link URL       the game's store page
  --refill NICK AMOUNT   credit a paid refill of Zors to a member and exit
  --help, -h             this list
)";
}

} // namespace MoxService
