/*
 * Runs HTTP GET, POST and download requests and FTP uploads on libcurl. Each HttpClient keeps one
 * easy handle for its requests and one multi handle that drives them. perform sets a request's
 * options, and runTransfer checks silence, total time and progress on each turn of driveTransfer;
 * the outcome becomes an HttpResult. A CookieJar is a curl share of cookies that several clients
 * can use, with one mutex per kind of shared data. An AbortSignal, shared by pointer, sets a flag
 * and wakes every multi handle that an AbortWatch registered, so a polling transfer sees the abort
 * at once.
 */
#include "platform/Http.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QUrl>

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

// Time-outs: connectTimeoutMs bounds the connection (CURLOPT_CONNECTTIMEOUT_MS). readTimeoutMs
// is a time-out on silence: the transfer runs on a multi handle that wakes at least every
// 100 ms, and it fails when no byte has moved either way for readTimeoutMs (before the first
// byte, for connectTimeoutMs + readTimeoutMs), or when the whole of it has taken totalTimeoutMs.
// The multi handle is also woken by the abort signal the client watches, so an abort ends the
// transfer at once instead of at the next 100 ms wake.

namespace {

// The game connects directly: no proxy, and none taken from http_proxy and the like, since the
// program reads no environment variables.
const char* const kNoProxy = "";
// Longest wait in one poll: the watcher runs at least this often, so silence and total time are
// checked about every 100 ms.
const int kWakeMs = 100;

// Runs curl_global_init once per process, however many jars, clients and uploads call this, from
// whichever thread comes first.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct AbortSignal::Impl {
    std::atomic<bool> aborted{false};
    std::mutex mutex;
    std::set<CURLM*> watchers; // the multi handles of the clients that watch the signal
};

AbortSignal::AbortSignal() : impl_(std::make_unique<Impl>()) {}
AbortSignal::~AbortSignal() = default;

void AbortSignal::abort()
{
    // The flag is stored before the handles are woken, so a woken transfer finds aborted() true; a
    // transfer that starts later sees it at the first check in driveTransfer.
    impl_->aborted.store(true);
    std::lock_guard lock(impl_->mutex);
    for (CURLM* multi : impl_->watchers)
        curl_multi_wakeup(multi);
}

bool AbortSignal::aborted() const
{
    return impl_->aborted.load();
}

struct CookieJar::Impl {
    CURLSH* share = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;
};

namespace {

void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* user)
{
    static_cast<CookieJar::Impl*>(user)->locks[std::size_t(data)].lock();
}

void unlockShare(CURL*, curl_lock_data data, void* user)
{
    static_cast<CookieJar::Impl*>(user)->locks[std::size_t(data)].unlock();
}

// Watches abort with multi for as long as it lives.
class AbortWatch {
public:
    // Registers multi with the signal for the watch's lifetime; with no signal or no multi handle
    // it registers nothing, and aborted() stays false.
    AbortWatch(const std::shared_ptr<AbortSignal>& abort, CURLM* multi) : abort_(abort), multi_(multi)
    {
        if (abort_ && multi_) {
            std::lock_guard lock(abort_->impl_->mutex);
            abort_->impl_->watchers.insert(multi_);
        }
    }
    ~AbortWatch()
    {
        if (abort_ && multi_) {
            std::lock_guard lock(abort_->impl_->mutex);
            abort_->impl_->watchers.erase(multi_);
        }
    }
    AbortWatch(const AbortWatch&) = delete;
    AbortWatch& operator=(const AbortWatch&) = delete;
    bool aborted() const { return abort_ && abort_->aborted(); }

private:
    std::shared_ptr<AbortSignal> abort_;
    CURLM* multi_;
};

} // namespace

CookieJar::CookieJar() : impl_(std::make_unique<Impl>())
{
    globalInit();
    // If curl_share_init fails, the jar has no share, and clients given this jar keep cookies only
    // in their own easy handle.
    impl_->share = curl_share_init();
    if (impl_->share) {
        curl_share_setopt(impl_->share, CURLSHOPT_LOCKFUNC, lockShare);
        curl_share_setopt(impl_->share, CURLSHOPT_UNLOCKFUNC, unlockShare);
        curl_share_setopt(impl_->share, CURLSHOPT_USERDATA, impl_.get());
        curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
}

CookieJar::~CookieJar()
{
    if (impl_->share)
        curl_share_cleanup(impl_->share);
}

namespace {

// Where an answer's body goes, with its bound.
struct Receiver {
    QByteArray* memory = nullptr;
    QIODevice* sink = nullptr;
    qint64 maxBytes = 0;
    qint64 received = 0;
    bool tooLarge = false;
    bool sinkFailed = false;
};

// libcurl's write callback. A chunk that would take the total past maxBytes is refused whole, and
// returning 0 ends the transfer with a write error: with maxBytes 1000 and 900 received, a
// 200-byte chunk sets tooLarge.
size_t receiveBody(char* data, size_t size, size_t count, void* user)
{
    auto* r = static_cast<Receiver*>(user);
    const qint64 n = qint64(size * count);
    if (r->received + n > r->maxBytes) {
        r->tooLarge = true;
        return 0; // libcurl stops with a write error
    }
    if (r->sink) {
        // A short write to the sink also stops the transfer; perform then reports the sink's own
        // error string.
        if (r->sink->write(data, n) != n) {
            r->sinkFailed = true;
            return 0;
        }
    } else {
        r->memory->append(data, qsizetype(n));
    }
    r->received += n;
    return size_t(n);
}

QString curlMessage(CURLcode code, const char* buffer)
{
    if (buffer && buffer[0])
        return QString::fromLocal8Bit(buffer);
    return QString::fromLocal8Bit(curl_easy_strerror(code));
}

// Every byte the transfer has moved so far, both ways, headers included.
qint64 bytesMoved(CURL* curl, const Receiver& receiver)
{
    curl_off_t uploaded = 0;
    long requestBytes = 0, headerBytes = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &requestBytes);
    curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &headerBytes);
    // Adds body bytes, uploaded bytes, request bytes and header bytes, so a request or headers
    // moving alone also count as activity for the silence timer.
    return receiver.received + qint64(uploaded) + requestBytes + headerBytes;
}

// Finished means libcurl ended the transfer (code says how). Silent and OutOfTime come from
// runTransfer's limits, Cancelled from the abort signal or the progress callback, and Broken from
// a failed multi call.
enum class Outcome { Finished, Silent, OutOfTime, Cancelled, Broken };

// What a transfer's watcher says after each turn: stop it with an outcome, or let it wait
// for its sockets at most waitMs.
struct Turn {
    std::optional<Outcome> stop;
    int waitMs = kWakeMs;
};

// Runs the prepared transfer on multi until it ends (*code then holds libcurl's result), abort
// is signalled, or watch stops it.
Outcome driveTransfer(CURLM* multi, CURL* curl, const AbortWatch& abort, CURLcode* code,
                      const std::function<Turn()>& watch)
{
    if (abort.aborted())
        return Outcome::Cancelled;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return Outcome::Broken;
    Outcome outcome = Outcome::Broken;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        int left = 0;
        bool done = false;
        // Drains all queued messages; only a DONE for this easy handle ends the loop, with
        // libcurl's result in *code.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl) {
                *code = msg->data.result;
                done = true;
            }
        }
        if (done) {
            outcome = Outcome::Finished;
            break;
        }
        // Completion is checked first, so a transfer that finished in the same turn as an abort
        // reports Finished.
        if (abort.aborted()) {
            outcome = Outcome::Cancelled;
            break;
        }
        const Turn turn = watch ? watch() : Turn{};
        if (turn.stop) {
            outcome = *turn.stop;
            break;
        }
        // Returns on socket activity, at the end of waitMs, or on curl_multi_wakeup from
        // AbortSignal::abort, whichever comes first.
        curl_multi_poll(multi, nullptr, 0, turn.waitMs, nullptr);
    }
    curl_multi_remove_handle(multi, curl);
    return outcome;
}

// Runs the prepared transfer until it ends, falls silent for too long, runs out of its whole
// time, is aborted or the progress callback cancels it.
Outcome runTransfer(CURLM* multi, CURL* curl, const HttpClient& client, const Receiver& receiver,
                    const HttpClient::Progress& progress, const AbortWatch& abort, CURLcode* code)
{
    QElapsedTimer quiet, whole;
    quiet.start();
    whole.start();
    qint64 lastMoved = 0;
    return driveTransfer(multi, curl, abort, code, [&]() -> Turn {
        const qint64 moved = bytesMoved(curl, receiver);
        if (moved != lastMoved) {
            lastMoved = moved;
            quiet.restart();
        }
        // Before any byte moves, the connect time is added: with connectTimeoutMs 10000 and
        // readTimeoutMs 20000, a transfer that moves nothing is Silent after 30000 ms; once bytes
        // move, after 20000 ms without any.
        const qint64 limit = lastMoved == 0 ? qint64(client.connectTimeoutMs) + client.readTimeoutMs
                                            : qint64(client.readTimeoutMs);
        if (quiet.elapsed() >= limit)
            return {Outcome::Silent};
        if (client.totalTimeoutMs > 0 && whole.elapsed() >= client.totalTimeoutMs)
            return {Outcome::OutOfTime};
        if (progress) {
            curl_off_t total = -1;
            // total stays -1 when the answer's length is unknown; the callback returns false to
            // cancel.
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            if (!progress(receiver.received, qint64(total)))
                return {Outcome::Cancelled};
        }
        // Sleeps no longer than the time left to either limit, bounded to 1..100 ms: with 40 ms of
        // silence left the poll waits 40 ms, with 5000 ms left it waits 100 ms.
        qint64 wait = limit - quiet.elapsed();
        if (client.totalTimeoutMs > 0)
            wait = qMin(wait, client.totalTimeoutMs - whole.elapsed());
        return {std::nullopt, int(qBound(qint64(1), wait, qint64(kWakeMs)))};
    });
}

} // namespace

struct HttpClient::Impl {
    CURL* curl = nullptr;
    CURLM* multi = nullptr; // keeps the connections between requests
    std::shared_ptr<CookieJar> jar;
    std::unique_ptr<AbortWatch> abort;
};

HttpClient::HttpClient() : HttpClient(nullptr, nullptr) {}

HttpClient::HttpClient(std::shared_ptr<CookieJar> jar, std::shared_ptr<AbortSignal> abort)
    : impl_(std::make_unique<Impl>())
{
    globalInit();
    impl_->curl = curl_easy_init();
    impl_->multi = curl_multi_init();
    impl_->jar = std::move(jar);
    // Created for every client, even without a signal, so *impl_->abort can always be passed on.
    impl_->abort = std::make_unique<AbortWatch>(abort, impl_->multi);
    if (impl_->curl) {
        if (impl_->jar && impl_->jar->impl_->share)
            curl_easy_setopt(impl_->curl, CURLOPT_SHARE, impl_->jar->impl_->share);
        curl_easy_setopt(impl_->curl, CURLOPT_COOKIEFILE, ""); // in-memory cookie engine
    }
}

HttpClient::~HttpClient()
{
    // The watch is dropped first, so the signal no longer holds this multi handle when
    // curl_multi_cleanup frees it.
    impl_->abort.reset();
    if (impl_->curl)
        curl_easy_cleanup(impl_->curl);
    if (impl_->multi)
        curl_multi_cleanup(impl_->multi);
}

namespace {

HttpResult perform(CURL* curl, CURLM* multi, const AbortWatch& abort, const HttpClient& client,
                   const QString& url, const QByteArray* body, const QString& contentType, Receiver& receiver,
                   const HttpClient::Progress& progress = {})
{
    HttpResult result;
    // curl_easy_init or curl_multi_init failed in the constructor; the request gets an error and
    // nothing is sent.
    if (!curl || !multi) {
        result.error = QStringLiteral("HTTP client could not be created");
        return result;
    }
    // libcurl writes errorBuffer during the transfer, so it stays registered until ERRORBUFFER is
    // reset below.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray agent = client.userAgent.toUtf8();
    const QByteArray accept = "Accept: " + client.accept.toUtf8();
    const QByteArray type = "Content-Type: " + contentType.toUtf8();

    // Reset the per-request options; the cookie engine and the connection cache stay.
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    // Only HTTP and HTTPS are allowed, for the first URL and for each of up to 10 redirects.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An abort never waits for a name lookup still running on the resolver's thread.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, kNoProxy);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(client.connectTimeoutMs));
    // libcurl's own limit on the whole transfer is off; runTransfer enforces the silence and total
    // limits itself.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    // nullptr turns off libcurl's automatic decompression, so the answer arrives as sent and
    // maxBytes bounds those bytes.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, nullptr);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, accept.constData());
    if (body) {
        headers = curl_slist_append(headers, type.constData());
        // An empty Expect header stops libcurl from waiting for a 100-continue before it sends the
        // body.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body->size()));
        // libcurl reads the body from this pointer during the transfer without copying it; body
        // belongs to the caller for the whole call.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->constData());
    } else {
        // Clears a previous POST's body pointer, since the easy handle is kept across requests.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode code = CURLE_OK;
    const Outcome outcome = runTransfer(multi, curl, client, receiver, progress, abort, &code);
    long status = 0;
    // Status and content type are read whatever the outcome, so failed results still carry what
    // the server answered.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* contentTypeHeader = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentTypeHeader) == CURLE_OK && contentTypeHeader)
        result.contentType = QString::fromLatin1(contentTypeHeader);
    // Pointers to this frame's headers, error buffer and receiver are removed from the kept easy
    // handle before they go out of scope.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_slist_free_all(headers);

    result.status = status;
    // A refused chunk shows up as a write error code, so tooLarge and sinkFailed are checked
    // before code to report the real reason.
    switch (outcome) {
    case Outcome::Silent:
        result.error = QStringLiteral("No answer for %1 ms").arg(client.readTimeoutMs);
        return result;
    case Outcome::OutOfTime:
        result.error = QStringLiteral("No whole answer within %1 ms").arg(client.totalTimeoutMs);
        return result;
    case Outcome::Cancelled:
        result.cancelled = true;
        result.error = QStringLiteral("Cancelled");
        return result;
    case Outcome::Broken:
        result.error = QStringLiteral("HTTP transfer could not be run");
        return result;
    case Outcome::Finished:
        break;
    }
    if (receiver.tooLarge) {
        result.error = QStringLiteral("Answer longer than %1 bytes").arg(receiver.maxBytes);
        return result;
    }
    if (receiver.sinkFailed) {
        result.error = receiver.sink->errorString();
        return result;
    }
    if (code != CURLE_OK) {
        result.error = curlMessage(code, errorBuffer);
        return result;
    }
    // Only 2xx counts as success: a 404 gives ok false with "HTTP status 404", and the body is
    // still kept.
    result.ok = status >= 200 && status < 300;
    if (!result.ok)
        result.error = QStringLiteral("HTTP status %1").arg(status);
    return result;
}

HttpResult performInMemory(CURL* curl, CURLM* multi, const AbortWatch& abort, const HttpClient& client,
                           const QString& url, const QByteArray* body, const QString& contentType)
{
    QByteArray answer;
    Receiver receiver;
    receiver.memory = &answer;
    receiver.maxBytes = client.maxAnswerBytes;
    HttpResult result = perform(curl, multi, abort, client, url, body, contentType, receiver);
    // The body is returned whatever the result, so the text of an error answer, or a cut-off
    // answer, is still there.
    result.body = answer;
    return result;
}

} // namespace

HttpResult HttpClient::get(const QString& url)
{
    return performInMemory(impl_->curl, impl_->multi, *impl_->abort, *this, url, nullptr, QString());
}

HttpResult HttpClient::post(const QString& url, const QByteArray& body, const QString& contentType)
{
    return performInMemory(impl_->curl, impl_->multi, *impl_->abort, *this, url, &body, contentType);
}

// The body goes to sink as it arrives; progress is called on each turn and can cancel.
HttpResult HttpClient::download(const QString& url, QIODevice& sink, qint64 maxBytes, const Progress& progress)
{
    Receiver receiver;
    receiver.sink = &sink;
    receiver.maxBytes = maxBytes;
    return perform(impl_->curl, impl_->multi, *impl_->abort, *this, url, nullptr, QString(), receiver, progress);
}

namespace {

struct UploadSource {
    const QByteArray* data;
    qsizetype pos = 0;
};

// libcurl's read callback: copies up to size*count bytes from pos onward, and returning 0 once all
// of data is sent ends the upload.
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
                    const QString& folder, const QString& fileName, const QByteArray& data, int timeoutMs,
                    const std::shared_ptr<AbortSignal>& abort)
{
    globalInit();
    FtpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = QStringLiteral("FTP client could not be created");
        return result;
    }
    // Leading slashes are removed and one trailing slash is added: folder "/games/x" with fileName
    // "a.txt" gives the URL path "/games/x/a.txt", percent-encoded except for "/".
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
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERNAME, userBytes.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L); // passive mode (EPSV, then PASV)
    // No folders are created: the target folder must already exist on the server.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An abort never waits for a name lookup still running on the resolver's thread.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, kNoProxy);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    // Unlike HTTP, the upload relies on libcurl's own limits; timeoutMs bounds both the connection
    // and the whole transfer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);

    CURLcode code = CURLE_OK;
    Outcome outcome = Outcome::Broken;
    if (CURLM* multi = curl_multi_init()) {
        {
            // The inner scope ends the watch before curl_multi_cleanup frees the multi handle it
            // registered.
            const AbortWatch watch(abort, multi);
            outcome = driveTransfer(multi, curl, watch, &code, {}); // libcurl keeps its time-outs
        }
        curl_multi_cleanup(multi);
    }
    if (outcome == Outcome::Finished && code == CURLE_OK)
        result.ok = true;
    else if (outcome == Outcome::Cancelled)
        result.error = QStringLiteral("Cancelled");
    else if (outcome == Outcome::Finished)
        result.error = curlMessage(code, errorBuffer);
    else
        result.error = QStringLiteral("FTP transfer could not be run");
    curl_easy_cleanup(curl);
    return result;
}
