#include "service/HttpService.h"

#include "service/Answers.h"
#include "service/ClientAddress.h"
#include "service/Club.h"
#include "service/Operations.h"
#include "service/Photos.h"
#include "service/Statistics.h"
#include "service/Tournament.h"
#include "service/WebCompression.h"

#include <exception>
#include <functional>

namespace MoxService {
namespace {

constexpr const char* AnswerType = "text/plain; charset=windows-1251";
constexpr std::string_view PhotoPath = "/photos/";
constexpr std::string_view WebPhotoPath = "/web/photos/";

HttpAnswer notFound()
{
    return {404, "text/plain; charset=utf-8", "not found\n"};
}

// A POST to one of the three addresses: a quick read kept from the store's generation is
// answered at once; the rest, reads that go to the store included, on a worker.
HttpReply answerCall(const ServiceSetup& setup, std::span<const Operation> operations, const HttpRequest& request)
{
    auto raw = parseFormBody(request.body);
    const Operation* operation = raw ? findOperation(operations, *raw) : nullptr;
    if (!operation)
        return {{200, AnswerType, Refusal}, {}};
    CallContext call{setup.database, setup.logins, setup.passwords, setup.photos, setup.rules,
                     limitedClient(callerAddress(request.clientAddress, request.forwardedFor, setup.trustedProxy))};
    // Refused before anything is parsed further or written: a refused write costs no disk.
    if (operation->caller == Caller::Writer && !setup.addressWrites.take(call.clientAddress))
        return {{200, AnswerType, Refusal}, {}};
    if (operation->pace == Pace::Quick) {
        const auto generation = setup.answers.generation();
        if (auto kept = setup.answers.find(request.path, request.body, generation))
            return {{200, AnswerType, std::move(*kept)}, {}};
        return {{}, [&setup, call = std::move(call), operation, raw = std::move(*raw), generation,
                     path = request.path, body = request.body] {
                    std::string answer = runOperation(call, *operation, raw);
                    setup.answers.keep(path, body, generation, answer);
                    return HttpAnswer{200, AnswerType, std::move(answer)};
                }};
    }
    return {{}, [&setup, call = std::move(call), operation, raw = std::move(*raw)] {
                std::string answer = runOperation(call, *operation, raw);
                setup.answers.storeChanged();
                return HttpAnswer{200, AnswerType, std::move(answer)};
            }};
}

HttpAnswer photoAnswer(const std::optional<PhotoStore::Photo>& photo, const std::string& knownTag)
{
    if (!photo)
        return notFound();
    HttpAnswer answer{200, "image/jpeg", {}};
    answer.etag = '"' + photo->digest + '"';
    if (knownTag == answer.etag)
        answer.status = 304;
    else
        answer.sharedBody = photo->bytes;
    return answer;
}

HttpAnswer photoUnavailable()
{
    return {503, "text/plain; charset=utf-8", "photo not available\n"};
}

// A photo kept in memory is answered at once; one that must be read and decoded, on a worker.
HttpReply answerPhoto(const ServiceSetup& setup, std::string_view name, const std::string& knownTag)
{
    const auto nick = nickOfPhotoName(name);
    std::optional<PhotoStore::PhotoName> current;
    try {
        current = nick ? setup.photos.currentPhoto(*nick) : std::nullopt;
    } catch (const std::exception&) { // the store could not be read: no photo now
        return {photoUnavailable(), {}};
    }
    if (!current)
        return {notFound(), {}};
    if (const auto kept = setup.photos.keptCopy(*current))
        return {photoAnswer(kept, knownTag), {}};
    return {{}, [&setup, current = std::move(*current), knownTag] {
                try {
                    return photoAnswer(setup.photos.readPhoto(current), knownTag);
                } catch (const std::exception&) {
                    return photoUnavailable();
                }
            }};
}

// A reply whose answer, given now or later, is changed before it goes out.
HttpReply changedReply(HttpReply reply, std::function<HttpAnswer(HttpAnswer)> change)
{
    if (reply.later)
        reply.later = [later = std::move(reply.later), change = std::move(change)] { return change(later()); };
    else
        reply.answer = change(std::move(reply.answer));
    return reply;
}

// Adds the headers of the web pages to an answer given now or later.
HttpReply withWebPhotoHeaders(HttpReply reply)
{
    return changedReply(std::move(reply), [](HttpAnswer answer) {
        answer.headers = webHeaders();
        answer.headers.emplace_back("Cache-Control", "no-cache");
        return answer;
    });
}

// Under /web/: the pages, their files and the photos, and the site's robots.txt and
// sitemap.xml, to GET and HEAD only.
HttpReply answerWeb(const ServiceSetup& setup, const HttpRequest& request)
{
    const std::string_view path = request.path;
    if (request.method != "GET" && request.method != "HEAD") {
        HttpAnswer refusal{405, "text/plain; charset=utf-8", "method not allowed\n"};
        refusal.headers = webHeaders();
        refusal.headers.emplace_back("Allow", "GET, HEAD");
        return {refusal, {}};
    }
    if (path.starts_with(WebPhotoPath) && path.find('/', WebPhotoPath.size()) == path.npos)
        return withWebPhotoHeaders(answerPhoto(setup, path.substr(WebPhotoPath.size()), request.ifNoneMatch));
    HttpReply reply;
    if (request.ifNoneMatch.starts_with("W/")) { // the tag of a compressed copy
        HttpRequest page = request;
        page.ifNoneMatch = strongTag(request.ifNoneMatch);
        reply = setup.web.answer(setup, page);
    } else {
        reply = setup.web.answer(setup, request);
    }
    return changedReply(std::move(reply), [encodings = request.acceptEncoding](HttpAnswer answer) {
        return compressedFor(encodings, std::move(answer));
    });
}

} // namespace

HttpRouter serviceRouter(const ServiceSetup& setup)
{
    return [&setup](const HttpRequest& request) -> HttpReply {
        const std::string_view path = request.path;
        if (request.method == "GET" && path == "/")
            return {{200, "text/plain; charset=utf-8", welcomeText(setup.directory)}, {}};
        if (request.method == "GET" && path == "/health") // for load balancers: the service answers
            return {{200, "text/plain; charset=utf-8", "ok\n"}, {}};
        if (request.method == "GET" && path == "/directory.txt")
            return {{200, "text/plain; charset=utf-8", directoryText(setup.directory)}, {}};
        if (request.method == "GET" && path.starts_with(PhotoPath) && path.find('/', PhotoPath.size()) == path.npos)
            return answerPhoto(setup, path.substr(PhotoPath.size()), request.ifNoneMatch);
        if (path == "/web" || path.starts_with("/web/") || path == "/robots.txt" || path == "/sitemap.xml")
            return answerWeb(setup, request);
        if (request.method == "POST" && path == "/wt")
            return answerCall(setup, tournamentOperations(), request);
        if (request.method == "POST" && path == "/stat")
            return answerCall(setup, statisticsOperations(), request);
        if (request.method == "POST" && path == "/club")
            return answerCall(setup, clubOperations(), request);
        return {notFound(), {}};
    };
}

} // namespace MoxService
