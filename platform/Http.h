#pragma once
// The HTTP client of the game (libcurl): blocking requests with a user agent, time-outs,
// cookies kept for the client's life (in memory only), redirects followed, and the exact bytes
// of every body; always a direct connection, never a proxy. FTP upload too.
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>

struct HttpResult {
    bool ok = false;         // a response arrived with a 2xx status
    long status = 0;         // HTTP status, 0 when no response
    QByteArray body;         // exact bytes of the response body
    QString contentType;     // the response's Content-Type header, empty when it had none
    QString error;           // what went wrong when !ok
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    QString userAgent = QStringLiteral("Mozilla/3.0 (compatible; Moxaline)");
    QString accept = QStringLiteral("text/html, */*");
    // Time to set up the connection.
    int connectTimeoutMs = 10000;
    // The read time-out: a request (connection included) gives up after
    // connectTimeoutMs + readTimeoutMs in all, so a server that never answers cannot hold the window.
    int readTimeoutMs = 30000;

    HttpResult get(const QString& url);
    // POSTs body as it stands with the given content type.
    HttpResult post(const QString& url, const QByteArray& body,
                    const QString& contentType = QStringLiteral("application/x-www-form-urlencoded"));

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct FtpResult {
    bool ok = false;
    QString error;
};
// Stores data as folder/fileName on an FTP server in passive mode, then disconnects. The folder
// must exist (none is created); timeoutMs bounds the connection and the whole transfer.
FtpResult ftpUpload(const QString& host, int port, const QString& user, const QString& password,
                    const QString& folder, const QString& fileName, const QByteArray& data,
                    int timeoutMs = 30000);
