#pragma once
// The request frame every service call goes through: the game's one HTTP client with the
// client tag as its User-Agent, the two kinds of request body (wire/FormEncoding.h), and the
// answer as the 8-bit Windows-1251 text that the answer readers (wire/AnswerShapes.h) take.
// A call builds its fields, posts them here and reads the answer by its shape. A failed
// request (no connection, a time-out, an error status, an address that is not http or https)
// is an empty answer: nothing is thrown and nothing is shown; the caller decides what the
// player sees.
#include "wire/FormEncoding.h"

#include <QByteArray>
#include <QString>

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
// The read time-out that ReadTopTen and ReadStat set; it stays on the client for later calls.
constexpr int TableReadTimeoutMs = 3000;

// The game's one service client with the time-outs above; the main window owns it for the
// program's life, so its cookies last as long.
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

    // Sets the read time-out of the shared client; it stays for every later call.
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

} // namespace MoxOnline
