/*
 * Builds the HTTP clients and request frames that service calls post through, and turns each
 * answer's bytes into Windows-1251 text. ServiceLine runs a call on a worker with a fresh client
 * that shares the game's cookies and abort signal. The call posts through RequestFrame, which
 * checks the address, sets the User-Agent, posts a form body and hands the answer body to
 * answerText. A failed post or a refused address gives an empty optional.
 */
#include "online/RequestFrame.h"

#include "platform/Http.h"
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringList>

namespace MoxOnline {
namespace {

const QString FormContentType = QStringLiteral("application/x-www-form-urlencoded");

// The charset parameter of a Content-Type header, lower case without quotes; empty when none.
QByteArray charsetOf(const QString& contentType)
{
    for (QString part : contentType.split(QLatin1Char(';'))) {
        part = part.trimmed();
        if (!part.startsWith(QLatin1String("charset="), Qt::CaseInsensitive))
            continue;
        // Eight is the length of "charset="; example: text/html; Charset="UTF-8" gives utf-8.
        QString name = part.mid(8).trimmed();
        if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2);
        return name.toLower().toLatin1();
    }
    return {};
}

bool isWindows1251(const QByteArray& charset)
{
    return charset == "windows-1251" || charset == "cp1251" || charset == "x-cp1251";
}

} // namespace

namespace {

void setServiceTimeouts(HttpClient& http)
{
    http.connectTimeoutMs = ServiceConnectTimeoutMs;
    http.readTimeoutMs = ServiceFirstReadTimeoutMs;
    http.totalTimeoutMs = ServiceCallDeadlineMs;
}

} // namespace

std::unique_ptr<HttpClient> makeServiceClient()
{
    auto http = std::make_unique<HttpClient>();
    setServiceTimeouts(*http);
    return http;
}

std::unique_ptr<HttpClient> ServiceLine::makeClient() const
{
    auto http = std::make_unique<HttpClient>(work_->cookieJar(), work_->abortSignal());
    setServiceTimeouts(*http);
    return http;
}

void ServiceLine::send(std::function<void(RequestFrame&)> call) const
{
    // The lambda holds a copy of the line, so the worker keeps its tag and BackgroundWork pointer
    // after this ServiceLine is gone; the client is made on the worker thread.
    work_->runDetached([line = *this, call = std::move(call)] {
        const std::unique_ptr<HttpClient> http = line.makeClient();
        RequestFrame frame(*http, line.clientTag_);
        call(frame);
    });
}

std::string answerText(const QByteArray& body, const QString& contentType, AnswerDecoding decoding)
{
    const std::string asItStands(body.constData(), std::size_t(body.size()));
    if (decoding == AnswerDecoding::Ansi)
        return asItStands;
    const QByteArray charset = charsetOf(contentType);
    // Bytes already declared as Windows-1251, or with no charset, need no conversion.
    if (charset.isEmpty() || isWindows1251(charset))
        return asItStands;
    // QStringDecoder takes the lower-cased name; a name Qt does not know leaves the decoder
    // invalid, and the body is kept as it stands.
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return asItStands;
    const QString text = decoder.decode(body);
    return toAnsi(text);
}

bool isServiceAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

RequestFrame::RequestFrame(HttpClient& http, QString clientTag) : http_(http), clientTag_(std::move(clientTag)) {}

void RequestFrame::setReadTimeout(int ms)
{
    http_.readTimeoutMs = ms;
}

std::optional<std::string> RequestFrame::postFieldList(const QString& address, const Fields& fields,
                                                       AnswerDecoding decoding)
{
    return post(address, encodeFieldList(fields), decoding);
}

std::optional<std::string> RequestFrame::postPreparedBody(const QString& address, const Fields& fields,
                                                          std::string_view tail)
{
    return post(address, encodePreparedBody(fields) + std::string(tail), AnswerDecoding::DeclaredCharset);
}

std::optional<std::string> RequestFrame::post(const QString& address, const std::string& body,
                                              AnswerDecoding decoding)
{
    // A refused address returns before the client is touched, so no request is made.
    if (!isServiceAddress(address))
        return std::nullopt;
    // The User-Agent is set from the frame's tag on every post; both body kinds go out with the
    // form content type.
    http_.userAgent = clientTag_;
    const HttpResult result = http_.post(address, QByteArray::fromStdString(body), FormContentType);
    if (!result.ok)
        return std::nullopt;
    return answerText(result.body, result.contentType, decoding);
}

} // namespace MoxOnline
