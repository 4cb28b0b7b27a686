// Clients that held the service's connections until it stopped serving everyone: headers sent
// a byte at a time, idle sockets, bodies shorter than announced, endless header lines and
// requests for many byte ranges. Each test shows one of them no longer works. All traffic
// stays on 127.0.0.1 and every loop is bounded in count and time.
#include "RawConnection.h"
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using MoxOnline::IsRefusal;

// Room for the hundreds of sockets these tests open.
void raiseOwnDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The service's resident memory in KB.
long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The service with the request time given (milliseconds). The slow and idle sockets here all
// come from 127.0.0.1, and so does the client beside them: the bound of connections per
// client is lifted (PerClientLimitsTest tries it).
class ConnectionLimitsTest : public ::testing::Test {
protected:
    explicit ConnectionLimitsTest(const char* requestTime = "5000")
        : service(folder.path(), {"--request-time", requestTime, "--connections-per-client", "100000"})
    {
        raiseOwnDescriptorLimit();
    }
    void SetUp() override { service.start(); }

    TempFolder folder;
    ServiceProcess service;
};

// A request time short enough for the deadlines to show within a test.
class ShortDeadlineTest : public ConnectionLimitsTest {
protected:
    ShortDeadlineTest() : ConnectionLimitsTest("1000") {}
};

} // namespace

TEST_F(ConnectionLimitsTest, SlowHeadersAndIdleSocketsLeaveTableReadsFast)
{
    const ServiceClient client(service.port());
    ASSERT_EQ(client.postPrepared("/wt", GameRequests::writeResult(72, "Anna", "Riga", "1-026", 950, "W", 4), "*"),
              "$1*");
    std::vector<RawConnection> idle, slow;
    for (int i = 0; i < 500; ++i)
        idle.emplace_back(service.port());
    for (int i = 0; i < 300; ++i) {
        slow.emplace_back(service.port());
        slow.back().send("POST /wt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    ASSERT_TRUE(std::all_of(idle.begin(), idle.end(), [](const auto& c) { return c.connected(); }));
    ASSERT_TRUE(std::all_of(slow.begin(), slow.end(), [](const auto& c) { return c.connected(); }));

    // The slow clients go on sending a byte now and then while a normal client reads the table.
    std::atomic<bool> reading{true};
    std::thread dripper([&] {
        const auto end = Clock::now() + 4s;
        while (reading && Clock::now() < end) {
            for (auto& c : slow)
                c.send("a");
            std::this_thread::sleep_for(50ms);
        }
    });
    RawConnection reader(service.port());
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        ASSERT_TRUE(reader.send(postRequest("/wt", "gid=72")));
        const auto answer = reader.readAnswer(5s);
        times.push_back(millisecondsSince(start));
        ASSERT_TRUE(answer);
        ASSERT_EQ(statusOf(*answer), 200);
        ASSERT_NE(answer->find("Anna"), std::string::npos);
    }
    reading = false;
    dripper.join();
    std::sort(times.begin(), times.end());
    EXPECT_LT(times[times.size() * 99 / 100], 50.0) << "p99 of the table reads, ms";
}

TEST_F(ShortDeadlineTest, ConnectionsThatDoNotFinishARequestInTimeAreClosed)
{
    // Connected and silent; headers a byte at a time; a body shorter than announced; silent
    // after an answer (keep-alive).
    RawConnection silent(service.port());
    RawConnection dripping(service.port());
    RawConnection shortBody(service.port());
    RawConnection kept(service.port());
    const auto start = Clock::now();
    ASSERT_TRUE(dripping.send("POST /wt HTTP/1.1\r\nX-Slow: "));
    ASSERT_TRUE(shortBody.send("POST /wt HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\ngid=72"));
    ASSERT_TRUE(kept.send(postRequest("/wt", "gid=72")));
    ASSERT_TRUE(kept.readAnswer(5s));

    bool drippingClosed = false;
    for (int i = 0; i < 40 && !drippingClosed; ++i) { // at most 4 s, a byte every 100 ms
        std::this_thread::sleep_for(100ms);
        drippingClosed = !dripping.send("a") || dripping.closedWithin(0ms);
    }
    const double drippingMs = millisecondsSince(start);
    EXPECT_TRUE(drippingClosed);
    EXPECT_GE(drippingMs, 900.0);
    EXPECT_LT(drippingMs, 3000.0);
    for (RawConnection* c : {&silent, &shortBody, &kept})
        EXPECT_TRUE(c->closedWithin(3s));
    EXPECT_LT(millisecondsSince(start), 4000.0);
}

TEST_F(ConnectionLimitsTest, EndlessHeadersAreRefusedWithMemoryFlat)
{
    std::string lines;
    for (int i = 0; i < 100000; ++i)
        lines += "X-Line-" + std::to_string(i) + ": v\r\n";
    const struct {
        const char* what;
        std::string headers;
    } cases[] = {
        {"100,000 header lines", lines},
        {"a header of 20 KB", "X-Long: " + std::string(20 * 1024, 'a') + "\r\n"},
        {"100 short header lines", lines.substr(0, lines.find("X-Line-100:"))},
    };
    const long before = residentKb(service.pid());
    for (int round = 0; round < 10; ++round) {
        for (const auto& c : cases) {
            RawConnection connection(service.port());
            connection.send("GET /directory.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.headers + "\r\n");
            const auto answer = connection.readAnswer(5s);
            // Refused with 431, or cut off before the headers end.
            if (answer)
                EXPECT_EQ(statusOf(*answer), 431) << c.what;
        }
    }
    const long after = residentKb(service.pid());
    ASSERT_GT(before, 0);
    EXPECT_LT(after - before, 16 * 1024) << "KB grown";
    const auto directory = ServiceClient(service.port()).get("/directory.txt");
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->status, 200);
}

TEST_F(ConnectionLimitsTest, MoreThanOneByteRangeIsRefused)
{
    const ServiceClient client(service.port());
    const Account anna{.nick = "Anna"};
    createMember(client, anna);
    const std::string photo = jpegFrame(200, 250, std::string(60000, 'p'));
    const auto digest = handUpload(folder.path(), anna.nick, photo);
    ASSERT_TRUE(digest);
    ASSERT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(anna, *digest)), "ok*");

    std::string manyRanges = "bytes=0-";
    for (int i = 0; i < 1300; ++i)
        manyRanges += ",0-";
    const struct {
        const char* ranges;
        int status;
    } cases[] = {
        {"Range: bytes=0-1\r\n", 200},  // one range: ignored, the whole photo
        {"Range: bytes=0-,0-\r\n", 416},
        {"Range: bytes=0-1\r\nRange: bytes=2-3\r\n", 416},
    };
    for (const auto& c : cases) {
        RawConnection connection(service.port());
        connection.send("GET /photos/Anna.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(c.ranges) + "\r\n");
        const auto answer = connection.readAnswer(5s);
        ASSERT_TRUE(answer) << c.ranges;
        EXPECT_EQ(statusOf(*answer), c.status) << c.ranges;
        if (c.status == 200)
            EXPECT_EQ(answer->substr(answer->size() - photo.size()), photo);
    }
    RawConnection connection(service.port());
    connection.send("GET /photos/Anna.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: " + manyRanges + "\r\n\r\n");
    const auto answer = connection.readAnswer(5s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(statusOf(*answer), 416);
    EXPECT_LT(answer->size(), 1000u);
}

namespace {

// A member with a photo of 250 KB, about the largest confirmed, and a service whose big answers
// must go out at 64 KB a second after a request time of one second: 5 s for the photo.
class BigAnswersTest : public ::testing::Test {
protected:
    BigAnswersTest() { raiseOwnDescriptorLimit(); }
    void SetUp() override
    {
        service.start();
        const ServiceClient client(service.port());
        createMember(client, anna);
        const auto digest = handUpload(folder.path(), anna.nick, photo);
        ASSERT_TRUE(digest);
        ASSERT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(anna, *digest)), "ok*");
    }

    const Account anna{.nick = "Anna"};
    const std::string photo = jpegFrame(200, 250, std::string(250 * 1000, 'p'));
    TempFolder folder;
    ServiceProcess service{folder.path(), {"--request-time", "1000", "--answer-rate", "65536"}};
};

const std::string PhotoRequest = "GET /photos/Anna.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

} // namespace

TEST_F(BigAnswersTest, SlowReadersShareOnePhotoAndAreCutOffAtTheMinimumRate)
{
    // Before: 100 connections asking for a 1 MB photo (the largest then) three times,
    // pipelined, and reading slowly held 1.03 MB of the service's memory each, for as long as
    // they liked.
    const long before = residentKb(service.pid());
    std::vector<RawConnection> readers;
    for (int i = 0; i < 100; ++i) {
        readers.emplace_back(service.port(), "127.0.0.1", 4096);
        ASSERT_TRUE(readers.back().send(PhotoRequest + PhotoRequest + PhotoRequest));
    }
    const auto start = Clock::now();
    std::this_thread::sleep_for(1500ms);
    const long during = residentKb(service.pid());
    // Beside them, another client gets the photo whole, and a member logs in.
    const ServiceClient other(service.port(), "127.0.0.2");
    const auto served = other.get("/photos/Anna.jpg");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->body, photo);
    EXPECT_FALSE(IsRefusal(other.postList("/club", GameRequests::login(anna))));
    ASSERT_GT(before, 0);
    std::cout << "100 slow readers of a 250 KB photo: " << (during - before) / 1024 << " MB of the service's memory\n";
    EXPECT_LT(during - before, 30 * 1024) << "KB grown";

    // Not one reader gets even its first answer whole at that pace: 5 s after the request,
    // each connection is closed.
    std::this_thread::sleep_until(start + 6500ms);
    int cut = 0;
    std::size_t mostRead = 0;
    for (auto& reader : readers) {
        const auto bytes = reader.bytesUntilClosed(5s);
        cut += bytes && *bytes < photo.size();
        mostRead = std::max(mostRead, bytes.value_or(SIZE_MAX));
    }
    EXPECT_EQ(cut, 100) << "the most one reader read: " << mostRead << " bytes";
}

TEST_F(BigAnswersTest, PhotosAreNotSniffedAndANulEndsNoName)
{
    const ServiceClient client(service.port());
    const auto served = client.get("/photos/Anna.jpg");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    RawConnection connection(service.port());
    connection.send(PhotoRequest);
    const auto answer = connection.readAnswer(5s);
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->find("X-Content-Type-Options: nosniff\r\n"), std::string::npos);
    // Before: the name ended at the NUL and the photo was served as "Anna.jpg".
    for (const char* path : {"/photos/Anna.jpg%00.png", "/photos/Anna.jpg%00", "/photos/Anna%00.jpg"}) {
        const auto refused = client.get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }
}

TEST_F(ConnectionLimitsTest, OneClientHoldsABoundedNumberOfConnections)
{
    // The fixture lifts the bound; this service keeps the shipped one (256 a client).
    TempFolder ownFolder;
    ServiceProcess bounded(ownFolder.path());
    bounded.start();
    // Before: one address kept about 12,000 connections open and other clients' reads failed.
    std::vector<RawConnection> held;
    for (int i = 0; i < 400; ++i)
        held.emplace_back(bounded.port(), "127.0.0.2");
    int answered = 0;
    for (auto& connection : held)
        answered += connection.send("GET /directory.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            && connection.readAnswer(2s).has_value();
    std::cout << "connections of one client answered: " << answered << " of 400\n";
    EXPECT_EQ(answered, 256);
    int read = 0;
    for (int i = 0; i < 20; ++i) {
        const auto directory = ServiceClient(bounded.port(), "127.0.0.3").get("/directory.txt");
        read += directory && directory->status == 200;
    }
    EXPECT_EQ(read, 20);
}

TEST_F(ConnectionLimitsTest, BehindTheTrustedProxyConnectionsCountForTheClientItNames)
{
    TempFolder ownFolder;
    ServiceProcess bounded(ownFolder.path(), {"--trusted-proxy", "127.0.0.1", "--connections-per-client", "20"});
    bounded.start();
    const auto request = [](const char* client) {
        return "GET /directory.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Forwarded-For: " + std::string(client) + "\r\n\r\n";
    };
    std::vector<RawConnection> proxied;
    int answered = 0;
    for (int i = 0; i < 40; ++i) {
        proxied.emplace_back(bounded.port());
        answered += proxied.back().send(request("10.1.1.1")) && proxied.back().readAnswer(2s).has_value();
    }
    EXPECT_EQ(answered, 20);
    // The proxy's connections for other clients go on.
    for (int i = 0; i < 10; ++i) {
        proxied.emplace_back(bounded.port());
        EXPECT_TRUE(proxied.back().send(request("10.2.2.2")) && proxied.back().readAnswer(2s).has_value()) << i;
    }
}
