// The HTTP client against a real server on 127.0.0.1, and FTP upload against a real FTP server.
#include "platform/Http.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A loopback port nobody listens on (bound, then released).
int freePort()
{
    // Binding to port 0 lets the system pick an unused loopback port. getsockname reads the chosen
    // number back, and closing the socket releases it, so nothing listens on it when the number is
    // returned.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// True only when a TCP connect to the loopback port succeeds, meaning something is listening
// there. The probe socket is closed either way.
bool accepts(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// The explicit length of 10 keeps every byte, including those after an embedded zero byte, which
// the plain C-string constructor would drop.
const std::string kBinary("a\0b\xCF\xF0\xE8\r\n\xFF", 10);
// Fifteen bytes at one per 100 ms make the /steady answer last about 1.5 s.
constexpr size_t kSteadyBytes = 15;
// This is 614400 bytes, which the cap test requires to exceed the client's default maxAnswerBytes.
constexpr size_t kBigBytes = 600 * 1024;

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        // Echoes both request headers joined by a bar, so one body shows what the client sent for
        // each.
        server.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("User-Agent") + "|" + req.get_header_value("Accept"), "text/plain");
        });
        // /whoami echoes the cookie set here back through the Cookie header, which is how the
        // cookie test sees what the client stores.
        server.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "session=abc123; Path=/");
            res.set_content("in", "text/plain");
        });
        server.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        server.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBinary, "application/octet-stream");
        });
        // Returns the posted body unchanged and copies the request's Content-Type and
        // Content-Length into reply headers.
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
            res.set_header("X-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Length", req.get_header_value("Content-Length"));
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Stays silent for 2 s before answering; the time-out test expects the client to give up
        // before 1800 ms.
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2000));
            res.set_content("late", "text/plain");
        });
        // One byte every 100 ms for 1.5 s: slow, never silent.
        server.Get("/steady", [](const httplib::Request&, httplib::Response& res) {
            // offset counts the bytes sent so far. Each call below 15 sleeps 100 ms and writes one
            // byte, and the sixteenth call ends the stream. Returning the write result stops the
            // provider once writing fails.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= kSteadyBytes) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("x", 1);
            });
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBigBytes, 'b'), "application/octet-stream");
        });
        // Redirects to a file: address, so the scheme check must also apply to where a redirect
        // leads.
        server.Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // bind_to_any_port returns the chosen port, or a negative value when binding fails; the
        // assertion catches that before the thread starts.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // listen_after_bind blocks until stop() is called, hence its own thread.
        thread = std::thread([this] { server.listen_after_bind(); });
        base = QString("http://127.0.0.1:%1").arg(port);
    }
    void TearDown() override
    {
        // stop() makes listen_after_bind return, so the join cannot hang; the joinable check
        // covers a SetUp that failed before starting the thread.
        server.stop();
        if (thread.joinable())
            thread.join();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    QString base;
};

} // namespace

// userAgent and accept are expected to arrive as the User-Agent and Accept headers.
TEST_F(HttpTest, GetSendsUserAgentAndAcceptAndReadsTheBody)
{
    HttpClient client;
    client.userAgent = "Moxaline test";
    client.accept = "text/plain";
    const HttpResult r = client.get(base + "/headers");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, QByteArray("Moxaline test|text/plain"));
}

TEST_F(HttpTest, BodiesKeepTheirExactBytesBothWays)
{
    HttpClient client;
    const HttpResult got = client.get(base + "/binary");
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.body, QByteArray(kBinary.data(), qsizetype(kBinary.size())));

    // An 11-byte body with an explicit length, so the zero byte in the middle is part of it.
    const QByteArray body("x=\xCF\xF0\xE8\0&y=\x01\xFF", 11);
    const HttpResult echo = client.post(base + "/echo", body);
    ASSERT_TRUE(echo.ok) << echo.error.toStdString();
    EXPECT_EQ(echo.body, body);

    // Several posts on one client, with another content type.
    const HttpResult again = client.post(base + "/echo", QByteArray("{}"), "application/json");
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.body, QByteArray("{}"));
    const HttpResult empty = client.post(base + "/echo", QByteArray());
    ASSERT_TRUE(empty.ok);
    EXPECT_TRUE(empty.body.isEmpty());
}

// Cookies from one answer must go out on later requests of the same client, even with a post in
// between, while a new client starts with none.
TEST_F(HttpTest, CookiesLastForTheClientsLife)
{
    HttpClient client;
    ASSERT_TRUE(client.get(base + "/login").ok);
    // Only the name=value pair comes back; the Path attribute is not sent.
    EXPECT_EQ(client.get(base + "/whoami").body, QByteArray("session=abc123"));
    EXPECT_EQ(client.post(base + "/echo", "z").ok, true);
    EXPECT_EQ(client.get(base + "/whoami").body, QByteArray("session=abc123"));
    HttpClient other;
    EXPECT_TRUE(other.get(base + "/whoami").body.isEmpty());
}

// A 404 yields ok false but keeps the status and an error text; a redirect is followed to its
// target's body.
TEST_F(HttpTest, OnlyA2xxAnswerIsASuccessAndRedirectsAreFollowed)
{
    HttpClient client;
    const HttpResult missing = client.get(base + "/missing");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.error.isEmpty());
    const HttpResult moved = client.get(base + "/old");
    EXPECT_TRUE(moved.ok);
    EXPECT_EQ(moved.body, QByteArray("hello"));
}

// The server accepts at once, so the 200 ms connect time-out cannot fire; only the 300 ms read
// time-out can end the 2 s wait.
TEST_F(HttpTest, ASilentServerRunsIntoTheReadTimeOut)
{
    HttpClient client;
    client.connectTimeoutMs = 200;
    client.readTimeoutMs = 300;
    QElapsedTimer t;
    t.start();
    const HttpResult r = client.get(base + "/slow");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_LT(t.elapsed(), 1800); // gave up before the answer came
    // The client stays usable afterwards.
    EXPECT_TRUE(client.get(base + "/hello").ok);
}

TEST_F(HttpTest, ASlowButSteadyAnswerIsReadToItsEnd)
{
    // The whole answer takes 1.5 s, far more than the two time-outs together, but no pause
    // in it is longer than 100 ms.
    HttpClient client;
    client.connectTimeoutMs = 200;
    // A 400 ms read time-out is enough because it is measured against each 100 ms gap, not against
    // the whole 1.5 s answer.
    client.readTimeoutMs = 400;
    const HttpResult r = client.get(base + "/steady");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, QByteArray(int(kSteadyBytes), 'x'));
}

TEST_F(HttpTest, AnAnswerLongerThanItsCapFails)
{
    HttpClient client;
    // The cap must be below 614400 bytes for the failure to mean anything.
    ASSERT_LT(client.maxAnswerBytes, qint64(kBigBytes)) << "a service answer is a few hundred KB at most";
    const HttpResult r = client.get(base + "/big");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("longer")) << r.error.toStdString();
    EXPECT_LE(r.body.size(), client.maxAnswerBytes);
    // Raising the cap to 1 MiB on the same client lets the same answer through.
    client.maxAnswerBytes = 1024 * 1024;
    const HttpResult allowed = client.get(base + "/big");
    EXPECT_TRUE(allowed.ok) << allowed.error.toStdString();
    EXPECT_EQ(allowed.body.size(), qsizetype(kBigBytes));
}

// Four addresses: a file path, an HTTP route that redirects to a file, and ftp and gopher
// addresses aimed at the HTTP server's own port. Each must fail with an empty body.
TEST_F(HttpTest, OnlyHttpAndHttpsAreSpokenEvenAfterARedirect)
{
    HttpClient client;
    for (const QString& address : {QString("file:///etc/hostname"), base + "/tofile",
                                   QString("ftp://127.0.0.1:%1/").arg(port), QString("gopher://127.0.0.1:%1/").arg(port)}) {
        const HttpResult r = client.get(address);
        EXPECT_FALSE(r.ok) << address.toStdString();
        EXPECT_TRUE(r.body.isEmpty()) << address.toStdString();
    }
}

TEST_F(HttpTest, ADownloadStreamsIntoItsSinkReportsProgressAndCanBeCancelled)
{
    HttpClient client;
    QByteArray file;
    QBuffer sink(&file);
    sink.open(QIODevice::WriteOnly);
    qint64 announced = 0;
    // The progress callback receives the bytes so far and the announced total; returning true
    // keeps the download going.
    const HttpResult r = client.download(base + "/big", sink, 1024 * 1024, [&](qint64, qint64 total) {
        announced = total;
        return true;
    });
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.body.isEmpty()) << "nothing is kept in memory";
    EXPECT_EQ(file.size(), qsizetype(kBigBytes));
    EXPECT_TRUE(announced == qint64(kBigBytes) || announced <= 0) << announced; // unknown before the headers

    QByteArray capped;
    QBuffer cappedSink(&capped);
    cappedSink.open(QIODevice::WriteOnly);
    // A 1000-byte limit on a 614400-byte answer makes the download fail.
    EXPECT_FALSE(client.download(base + "/big", cappedSink, 1000).ok);

    QByteArray partial;
    QBuffer partialSink(&partial);
    partialSink.open(QIODevice::WriteOnly);
    int calls = 0;
    // The callback returns true on its first two calls and false on the third. That must cancel
    // the transfer while the slow stream is still running, leaving fewer than 15 bytes in the
    // sink.
    const HttpResult cancelled = client.download(base + "/steady", partialSink, 1024, [&](qint64, qint64) {
        return ++calls < 3;
    });
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_LT(partial.size(), qsizetype(kSteadyBytes));
    EXPECT_TRUE(client.get(base + "/hello").ok) << "the client stays usable";
}

TEST_F(HttpTest, ProxySettingsInTheEnvironmentAreNotUsed)
{
    // A proxy that refuses every connection: a client that took it could reach nothing.
    const QByteArray proxy = QString("http://127.0.0.1:%1").arg(freePort()).toUtf8();
    const char* names[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                           "ftp_proxy",  "all_proxy",  "ALL_PROXY"};
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
    for (const char* name : names) {
        // std::optional tells an unset variable apart from one set to an empty value, so each can
        // be restored as it was.
        saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, proxy);
    }
    // Clearing no_proxy keeps a loopback exemption in the environment from letting a proxy-using
    // client pass anyway.
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");
    HttpClient client;
    const HttpResult r = client.get(base + "/hello");
    for (const auto& [name, value] : saved)
        value ? qputenv(name, *value) : qunsetenv(name);
    // The environment is restored before the checks, so a failed expectation does not leave the
    // proxies set for later tests.
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, QByteArray("hello"));
}

// A plain test with no server. Connecting to a free port is refused at once, so the client must
// not wait out the 8 s connect time-out.
TEST(Http, ARefusedPortFailsWithoutWaitingForTheTimeOut)
{
    HttpClient client;
    client.connectTimeoutMs = 8000;
    QElapsedTimer t;
    t.start();
    const HttpResult r = client.get(QString("http://127.0.0.1:%1/").arg(freePort()));
    EXPECT_FALSE(r.ok);
    // Status 0 means no HTTP answer arrived at all.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_LT(t.elapsed(), 4000);
    EXPECT_FALSE(client.post("not a url at all", "x").ok);
}

namespace {

// The Python that can run pyftpdlib, or empty.
QString ftpPython()
{
    // Tries python3 from the search path, then the absolute path. Each probe gets 10 s to import
    // the module and must exit normally with code 0.
    for (const QString& py : {QString("python3"), QString("/usr/bin/python3")}) {
        QProcess p;
        p.start(py, {"-c", "import pyftpdlib"});
        if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return py;
    }
    return {};
}

} // namespace

TEST(Ftp, UploadStoresTheExactBytesInAnExistingFolderOnly)
{
    const QString python = ftpPython();
    if (python.isEmpty())
        GTEST_SKIP() << "pyftpdlib is not available";
    QTemporaryDir root;
    // Only photos exists under the served root, so the nofolder upload has no target folder.
    ASSERT_TRUE(QDir(root.path()).mkdir("photos"));
    const int port = freePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // On pyftpdlib's command line, -i and -p set the address and port, -w allows writing, -d sets
    // the served root, and -u and -P set the only account.
    server.start(python, {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port), "-w", "-d", root.path(),
                          "-u", "moxuser", "-P", "secret"});
    ASSERT_TRUE(server.waitForStarted(10000));
    // Waits up to 200 rounds of 50 ms, about 10 s, for the server to start listening.
    for (int i = 0; i < 200 && !accepts(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(accepts(port));

    // Twelve bytes with an explicit length, so the zero byte is kept; the stored file must match
    // them exactly.
    const QByteArray photo("\xFF\xD8\xFF\0photo\xCF\r\n", 12);
    const FtpResult up = ftpUpload("127.0.0.1", port, "moxuser", "secret", "photos", "u42.jpg", photo, 10000);
    EXPECT_TRUE(up.ok) << up.error.toStdString();
    QFile stored(root.filePath("photos/u42.jpg"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), photo);

    const FtpResult noFolder = ftpUpload("127.0.0.1", port, "moxuser", "secret", "nofolder", "a.jpg", photo, 10000);
    EXPECT_FALSE(noFolder.ok);
    // The upload must not create the missing folder.
    EXPECT_FALSE(QDir(root.filePath("nofolder")).exists());

    const FtpResult badLogin = ftpUpload("127.0.0.1", port, "moxuser", "wrong", "photos", "b.jpg", photo, 10000);
    EXPECT_FALSE(badLogin.ok);
    EXPECT_FALSE(badLogin.error.isEmpty());

    // kill() stops the server whatever the outcome, and the wait reaps the process.
    server.kill();
    server.waitForFinished(5000);
}
