#pragma once
// The request frame every service call goes through: the game's one HTTP client with the
// client tag as its User-Agent, the two kinds of request body (wire/FormEncoding.h), and the
// answer as the 8-bit Windows-1251 text that the answer readers (wire/AnswerShapes.h) take.
// A call builds its fields, posts them here and reads the answer by its shape. A failed
// request (no connection, a time-out, an error status, an address that is not http or https)
// is an empty answer: nothing is thrown and nothing is shown; the caller decides what the
// player sees.
#include "platform/BackgroundWork.h"
#include "wire/FormEncoding.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HttpClient;

namespace MoxOnline {

using Fields = std::vector<FormField>;

// How the bytes of an answer become text.
enum class AnswerDecoding {
    Ansi,            // taken as Windows-1251 whatever the answer declares (the field-list calls)
    DeclaredCharset, // by the charset of the answer's Content-Type (prepared bodies, ReadGamesCount)
};

// Connect time-out of the service client: an unreachable service fails the call quickly.
constexpr int ServiceConnectTimeoutMs = 2000;
// The read time-out of the client until a table or statistics read sets its own.
constexpr int ServiceFirstReadTimeoutMs = 5000;
// The read time-out that ReadTopTen and ReadStat set on the client of their call.
constexpr int TableReadTimeoutMs = 3000;
// The most a whole call may take, whatever the server does: a trickling answer cannot hold it.
constexpr int ServiceCallDeadlineMs = 8000;
// A save (an account made, a game, Zors, a profile, a photo confirmed) waits longer for its
// answer than a read: a busy service takes seconds to write, and a save whose answer is given
// up on leaves its outcome unknown.
constexpr int SaveReadTimeoutMs = 10000;
constexpr int SaveCallDeadlineMs = 15000;

// A service client with the time-outs above, its own cookies and no abort signal (tools and
// tests that call from a thread of their own).
std::unique_ptr<HttpClient> makeServiceClient();

// The text of an answer: Windows-1251 bytes, decoded from the declared charset when asked
// (UTF-8 or any other charset Qt knows; characters outside Windows-1251 become '?'). An answer
// that declares no charset, or one Qt does not know, is taken as it stands.
std::string answerText(const QByteArray& body, const QString& contentType, AnswerDecoding decoding);

// Whether a service address may be posted to: http or https only (the addresses come from the
// service directory, which travels over plain HTTP).
bool isServiceAddress(const QString& address);

class RequestFrame {
public:
    // http must outlive the frame; clientTag is the User-Agent of every call.
    RequestFrame(HttpClient& http, QString clientTag);

    // Sets the read time-out of the frame's client for the calls that follow.
    void setReadTimeout(int ms);

    // Posts a field list ("a=1&&b=2"); the answer text, or nothing when the request failed.
    std::optional<std::string> postFieldList(const QString& address, const Fields& fields,
                                             AnswerDecoding decoding = AnswerDecoding::Ansi);
    // Posts a prepared body ("a=1&b=2") with tail written right after the last value; the
    // answer decoded by its declared charset, or nothing when the request failed.
    std::optional<std::string> postPreparedBody(const QString& address, const Fields& fields,
                                                std::string_view tail = {});

    HttpClient& http() { return http_; }

private:
    std::optional<std::string> post(const QString& address, const std::string& body, AnswerDecoding decoding);

    HttpClient& http_;
    QString clientTag_;
};

// The way to the services from the game's windows: each call runs on a worker with a client of
// its own (the service time-outs, the game's shared cookies, the abort signal that closing the
// game raises) and its answer comes back on the window's thread to the receiver, unless the
// receiver has closed by then. Cheap to copy; the BackgroundWork must outlive every copy.
class ServiceLine {
public:
    ServiceLine(BackgroundWork& work, QString clientTag) : work_(&work), clientTag_(std::move(clientTag)) {}

    // call(frame) on a worker, then done(result) on the window's thread if receiver lives.
    template <class Result>
    void call(QObject* receiver, std::function<Result(RequestFrame&)> call, std::function<void(Result)> done) const
    {
        work_->run<Result>(receiver, worker(std::move(call)), std::move(done));
    }
    // call(frame) on a worker; nothing waits for it or reads its answer.
    void send(std::function<void(RequestFrame&)> call) const;

    // A client for one call, made on any thread.
    std::unique_ptr<HttpClient> makeClient() const;
    const QString& clientTag() const { return clientTag_; }
    BackgroundWork& work() const { return *work_; }

private:
    template <class Result>
    std::function<Result()> worker(std::function<Result(RequestFrame&)> call) const
    {
        return [line = *this, call = std::move(call)] {
            const std::unique_ptr<HttpClient> http = line.makeClient();
            RequestFrame frame(*http, line.clientTag_);
            return call(frame);
        };
    }

    BackgroundWork* work_;
    QString clientTag_;
};

} // namespace MoxOnline
