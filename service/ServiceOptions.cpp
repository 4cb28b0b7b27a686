#include "service/ServiceOptions.h"

#include "wire/AnswerShapes.h"
#include "service/ClientAddress.h"
#include "service/PostgresStore.h"

#include <functional>
#include <map>

namespace MoxService {
namespace {

std::optional<int> numberIn(const std::string& text, int low, int high)
{
    const auto value = MoxOnline::tokenToInt(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

using Setter = std::function<bool(ServiceOptions&, const std::string&)>;

bool setDirectoryText(std::string& target, const std::string& value)
{
    target = value;
    return isDirectoryValue(value);
}

const std::map<std::string, Setter>& valueOptions()
{
    static const std::map<std::string, Setter> options = {
        {"--address", [](ServiceOptions& o, const std::string& v) { o.address = v; return !v.empty(); }},
        {"--port", [](ServiceOptions& o, const std::string& v) {
             const auto port = numberIn(v, 0, 65535);
             o.port = port.value_or(0);
             return port.has_value();
         }},
        {"--trusted-proxy", [](ServiceOptions& o, const std::string& v) {
             o.trustedProxy = v;
             return isIpAddress(v);
         }},
        {"--data", [](ServiceOptions& o, const std::string& v) { o.dataFolder = v; return !v.empty(); }},
        {"--public-url", [](ServiceOptions& o, const std::string& v) {
             return setDirectoryText(o.publicUrl, v) && !v.empty();
         }},
        {"--threads", [](ServiceOptions& o, const std::string& v) {
             const auto threads = numberIn(v, 1, 1024);
             o.threads = threads.value_or(1);
             return threads.has_value();
         }},
        {"--request-time", [](ServiceOptions& o, const std::string& v) {
             const auto ms = numberIn(v, 100, 600000);
             o.requestTime = std::chrono::milliseconds(ms.value_or(0));
             return ms.has_value();
         }},
        {"--move-time", [](ServiceOptions& o, const std::string& v) {
             const auto ms = numberIn(v, 0, 10000);
             o.rules.shortestMove = std::chrono::milliseconds(ms.value_or(0));
             return ms.has_value();
         }},
        {"--news-headline", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.newsHeadline, v); }},
        {"--news-line", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.newsLine, v); }},
        {"--news-link", [](ServiceOptions& o, const std::string& v) { return setDirectoryText(o.directory.newsLink, v); }},
        {"--news-number", [](ServiceOptions& o, const std::string& v) {
             const auto number = numberIn(v, -2147483647, 2147483647);
             o.directory.newsNumber = number.value_or(0);
             return number.has_value();
         }},
        {"--store", [](ServiceOptions& o, const std::string& v) {
             o.store = v;
             return isPostgresAddress(v);
         }},
        {"--pending-uploads-mb", [](ServiceOptions& o, const std::string& v) {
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
        } else if (arg == "--refill") {
            if (i + 2 >= args.size())
                return std::string("--refill needs a nick and an amount");
            const auto amount = numberIn(args[i + 2], 1, 2147483647);
            if (!amount)
                return "--refill: not an amount: " + args[i + 2];
            options.refill = RefillOrder{args[i + 1], *amount};
            i += 2;
        } else if (const auto found = valueOptions().find(arg); found != valueOptions().end()) {
            if (i + 1 >= args.size())
                return arg + " needs a value";
            if (!found->second(options, args[++i]))
                return arg + ": unusable value: " + args[i];
        } else {
            return "unknown option: " + arg;
        }
    }
    return options;
}

std::string usageText()
{
    return R"(moxaline-service: the Moxaline web service (tournament, statistics, club).

  --address ADDR         listen address (default 127.0.0.1)
  --port N               port (default 8610; 0 picks a free one)
  --data DIR             data folder: the SQLite store and the photo upload socket
                         (default: service-data beside the program's folder)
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
  --threads N            workers for calls that check a password or write (default 16)
  --request-time MS      a request's headers and body must arrive within this time, counted
                         from the connection's opening or the previous answer (default 5000)
  --move-time MS         the shortest time a move of the game takes (default 40): a rated
                         game's result comes no sooner than its fewest moves take
  --pause-tournament     the directory pauses the Darad Aru Vad
  --news-headline TEXT   news shown once at the game's start (with the three below)
  --news-line TEXT
  --news-link URL
  --news-number N
  --download-link URL    the mobile package
  --store-link URL       the game's store page
  --refill NICK AMOUNT   credit a paid refill of Zors to a member and exit
)";
}

} // namespace MoxService
