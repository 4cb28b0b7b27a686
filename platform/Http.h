#pragma once
// The HTTP client of the game (libcurl): requests that block the thread they run on (never the
// window's: the game runs them on workers, platform/BackgroundWork.h), with a user agent, a
// silence time-out and a total deadline, cookies kept in memory (for the client's life, or in a
// jar that several clients share), redirects followed, and the exact bytes of every body;
// always a direct connection, never a proxy, and only http and https (a redirect elsewhere
// fails). An abort signal ends every transfer of the clients that watch it at once. FTP upload
// too.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

class QIODevice;

// Ends the transfers of every client that watches it, at once (within a few milliseconds,
// whatever the server does), and every later transfer of those clients before it starts.
// Thread-safe: the window's thread aborts while workers transfer.
class AbortSignal {
public:
    AbortSignal();
    ~AbortSignal();
    AbortSignal(const AbortSignal&) = delete;
    AbortSignal& operator=(const AbortSignal&) = delete;

    void abort();
    bool aborted() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Cookies that several clients share (each on its own thread), in memory for the jar's life.
class CookieJar {
public:
    CookieJar();
    ~CookieJar();
    CookieJar(const CookieJar&) = delete;
    CookieJar& operator=(const CookieJar&) = delete;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct HttpResult {
    bool ok = false;         // a response arrived with a 2xx status
    long status = 0;         // HTTP status, 0 when no response
    QByteArray body;         // exact bytes of the response body
    QString contentType;     // the response's Content-Type header, empty when it had none
    QString error;           // what went wrong when !ok
    bool cancelled = false;  // a download's progress callback or the abort signal stopped it
};

class HttpClient {
public:
    // A client with cookies of its own; or sharing jar's cookies; watching abort when given.
    HttpClient();
    explicit HttpClient(std::shared_ptr<CookieJar> jar, std::shared_ptr<AbortSignal> abort = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    QString userAgent = QStringLiteral("Mozilla/3.0 (compatible; Moxaline)");
    QString accept = QStringLiteral("text/html, */*");
    // Time to set up the connection.
    int connectTimeoutMs = 10000;
    // The read time-out: a request gives up when no byte has moved either way for this long
    // (once connected; before that, connectTimeoutMs more is allowed). A slow but steady answer
    // is read to its end, and a server that never answers cannot hold the caller.
    int readTimeoutMs = 30000;
    // The most a whole request may take, connection, redirects and answer included (0: no
    // bound): an answer that trickles a byte at a time cannot hold the caller past it.
    int totalTimeoutMs = 0;
    // The largest answer get and post read into memory; a longer one fails.
    qint64 maxAnswerBytes = 512 * 1024;

    HttpResult get(const QString& url);
    // POSTs body as it stands with the given content type.
    HttpResult post(const QString& url, const QByteArray& body,
                    const QString& contentType = QStringLiteral("application/x-www-form-urlencoded"));

    // Called about every 100 ms of a download with the bytes received so far and the announced
    // length (-1 when unknown); returning false cancels the download.
    using Progress = std::function<bool(qint64 received, qint64 total)>;
    // GETs url and writes the answer's body to sink as it arrives (nothing is kept in memory),
    // at most maxBytes of it; the result's body stays empty. A failed or cancelled download may
    // have written part of the body: the caller discards it.
    HttpResult download(const QString& url, QIODevice& sink, qint64 maxBytes, const Progress& progress = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct FtpResult {
    bool ok = false;
    QString error;
};
// Stores data as folder/fileName on an FTP server in passive mode, then disconnects. The folder
// must exist (none is created); timeoutMs bounds the connection and the whole transfer; abort,
// when given, ends it at once.
FtpResult ftpUpload(const QString& host, int port, const QString& user, const QString& password,
                    const QString& folder, const QString& fileName, const QByteArray& data,
                    int timeoutMs = 30000, const std::shared_ptr<AbortSignal>& abort = {});
