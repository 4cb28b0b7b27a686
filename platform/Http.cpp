#include "platform/Http.h"

#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

// Time-outs: connectTimeoutMs bounds the connection (CURLOPT_CONNECTTIMEOUT_MS). readTimeoutMs is
// the read time-out the service calls set: it bounds the whole transfer after the connection
// (CURLOPT_TIMEOUT_MS = connect + read), so a server that accepts but never answers fails
// after about connectTimeoutMs + readTimeoutMs at the latest.

namespace {

// The game connects directly: no proxy, and none taken from http_proxy and the like, since the
// program reads no environment variables.
const char* const kNoProxy = "";

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBody(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<QByteArray*>(user);
    body->append(data, qsizetype(size * count));
    return size * count;
}

QString curlMessage(CURLcode code, const char* buffer)
{
    if (buffer && buffer[0])
        return QString::fromLocal8Bit(buffer);
    return QString::fromLocal8Bit(curl_easy_strerror(code));
}

} // namespace

struct HttpClient::Impl {
    CURL* curl = nullptr;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>())
{
    globalInit();
    impl_->curl = curl_easy_init();
    if (impl_->curl)
        curl_easy_setopt(impl_->curl, CURLOPT_COOKIEFILE, ""); // in-memory cookie engine for the client's life
}

HttpClient::~HttpClient()
{
    if (impl_->curl)
        curl_easy_cleanup(impl_->curl);
}

namespace {

HttpResult perform(CURL* curl, const HttpClient& client, const QString& url, const QByteArray* body,
                   const QString& contentType)
{
    HttpResult result;
    if (!curl) {
        result.error = QStringLiteral("HTTP client could not be created");
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray agent = client.userAgent.toUtf8();
    const QByteArray accept = "Accept: " + client.accept.toUtf8();
    const QByteArray type = "Content-Type: " + contentType.toUtf8();

    // Reset the per-request options; the cookie engine and the connection cache stay.
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, kNoProxy);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(client.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(client.connectTimeoutMs) + long(client.readTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, nullptr);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, accept.constData());
    if (body) {
        headers = curl_slist_append(headers, type.constData());
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->constData());
    } else {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* contentTypeHeader = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentTypeHeader) == CURLE_OK && contentTypeHeader)
        result.contentType = QString::fromLatin1(contentTypeHeader);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_slist_free_all(headers);

    result.status = status;
    if (code != CURLE_OK) {
        result.error = curlMessage(code, errorBuffer);
        result.ok = false;
        return result;
    }
    result.ok = status >= 200 && status < 300;
    if (!result.ok)
        result.error = QStringLiteral("HTTP status %1").arg(status);
    return result;
}

} // namespace

HttpResult HttpClient::get(const QString& url)
{
    return perform(impl_->curl, *this, url, nullptr, QString());
}

HttpResult HttpClient::post(const QString& url, const QByteArray& body, const QString& contentType)
{
    return perform(impl_->curl, *this, url, &body, contentType);
}

namespace {

struct UploadSource {
    const QByteArray* data;
    qsizetype pos = 0;
};

size_t readUpload(char* out, size_t size, size_t count, void* user)
{
    auto* src = static_cast<UploadSource*>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype left = src->data->size() - src->pos;
    const qsizetype n = left < room ? left : room;
    if (n > 0)
        memcpy(out, src->data->constData() + src->pos, size_t(n));
    src->pos += n;
    return size_t(n);
}

size_t discardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

} // namespace

FtpResult ftpUpload(const QString& host, int port, const QString& user, const QString& password,
                    const QString& folder, const QString& fileName, const QByteArray& data, int timeoutMs)
{
    globalInit();
    FtpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = QStringLiteral("FTP client could not be created");
        return result;
    }
    QString path = folder;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QByteArray url = "ftp://" + host.toUtf8() + ":" + QByteArray::number(port) + "/" +
                           QUrl::toPercentEncoding(path + fileName, "/");
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    UploadSource source{&data};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERNAME, userBytes.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L); // passive mode (EPSV, then PASV)
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, kNoProxy);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        result.ok = true;
    else
        result.error = curlMessage(code, errorBuffer);
    curl_easy_cleanup(curl);
    return result;
}
