// Several service processes on one PostgreSQL store, behind nginx as load balancer: what one
// process guarantees holds for all of them together. Each test has its own PostgreSQL server
// (PostgresServer), three service processes sharing it and one data folder, and nginx before
// them; the calls go through nginx unless a test needs a particular process.
#include "NginxProxy.h"
#include "PostgresServer.h"
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"
#include "service/Photos.h"

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <latch>
#include <map>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int ServiceProcesses = 3;

class SharedStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const auto why = PostgresServer::missing())
            GTEST_SKIP() << *why << ": the PostgreSQL tests are skipped";
        if (const auto why = NginxProxy::missing())
            GTEST_SKIP() << *why << ": the PostgreSQL tests are skipped";
        postgres = std::make_unique<PostgresServer>();
        store = postgres->createDatabase("moxaline");
        std::vector<int> ports;
        for (int i = 0; i < ServiceProcesses; ++i) {
            services.push_back(std::make_unique<ServiceProcess>(
                dataFolders[std::size_t(i)].path(),
                std::vector<std::string>{"--move-time", "0", "--reward-probation", "0", "--store", store,
                                         "--trusted-proxy", "127.0.0.1"}));
            services.back()->start();
            ports.push_back(services.back()->port());
        }
        proxy = std::make_unique<NginxProxy>(ports);
    }

    ServiceClient throughProxy() const { return ServiceClient(proxy->port()); }
    // Through the proxy from a client address of its own (127.0.0.<10 + i>): the per-address
    // login limits count each such client alone, as they count the players of a real club.
    ServiceClient throughProxyAsClient(int i) const
    {
        return ServiceClient(proxy->port(), "127.0.0." + std::to_string(10 + i % 240));
    }
    ServiceClient process(int i) const { return ServiceClient(services[std::size_t(i)]->port()); }

    std::string storeValue(const std::string& sql) const { return postgres->query("moxaline", sql); }

    void refill(const std::string& nick, int amount) const
    {
        ASSERT_EQ(runServiceCommand(dataFolders[0].path(), {"--store", store, "--refill", nick, std::to_string(amount)}),
                  0);
    }

    std::string balance(const std::string& nick) const
    {
        return storeValue("SELECT zors FROM members WHERE nick = '" + nick + "'");
    }

    // Every balance is what the ledger moved to the member less what it moved away.
    void expectLedgerMatchesBalances() const
    {
        EXPECT_EQ(storeValue("SELECT count(*) FROM members m WHERE m.zors <> "
                             "coalesce((SELECT sum(amount) FROM zor_moves WHERE to_member = m.id), 0) - "
                             "coalesce((SELECT sum(amount) FROM zor_moves WHERE from_member = m.id), 0)"),
                  "0");
    }

    // Runs call(i) for i in [0, count) on `threads` threads that start together; the answers.
    static std::vector<std::string> inParallel(int count, int threads, const std::function<std::string(int)>& call)
    {
        std::vector<std::string> answers(static_cast<std::size_t>(count));
        std::latch start(threads);
        std::atomic<int> next{0};
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                start.arrive_and_wait();
                for (int i = next++; i < count; i = next++)
                    answers[std::size_t(i)] = call(i);
            });
        workers.clear();
        return answers;
    }

    std::unique_ptr<PostgresServer> postgres; // the last to go
    std::string store;
    // A data folder for each process, as on machines of their own: they share only the store.
    std::array<TempFolder, ServiceProcesses> dataFolders;
    std::vector<std::unique_ptr<ServiceProcess>> services;
    std::unique_ptr<NginxProxy> proxy;
};

std::map<std::string, int> tally(const std::vector<std::string>& answers)
{
    std::map<std::string, int> counts;
    for (const auto& answer : answers)
        ++counts[answer];
    return counts;
}

Account member(const std::string& nick)
{
    Account a;
    a.nick = nick;
    return a;
}

} // namespace

TEST_F(SharedStoreTest, ParallelFullBalanceTransfersMoveTheMoneyOnce)
{
    const ServiceClient client = throughProxy();
    const Account sender = member("Vasya");
    const std::vector<std::string> recipients = {"Anna", "Boris", "Dasha", "Egor", "Fedya"};
    createMember(client, sender);
    for (const auto& nick : recipients)
        createMember(client, member(nick));
    refill("Vasya", 100);

    const auto answers = inParallel(50, 50, [&](int i) {
        return throughProxyAsClient(i).postPrepared(
            "/club", GameRequests::transferZors(sender, recipients[std::size_t(i) % 5], 100));
    });
    EXPECT_EQ(tally(answers), (std::map<std::string, int>{{"no funds*", 49}, {"ok*", 1}}));
    EXPECT_EQ(balance("Vasya"), "0");
    EXPECT_EQ(storeValue("SELECT sum(zors) FROM members"), "100");
    EXPECT_EQ(storeValue("SELECT count(*) FROM zor_moves WHERE kind = 'transfer'"), "1");
    expectLedgerMatchesBalances();
}

TEST_F(SharedStoreTest, ParallelRewardClaimsForOneGamePayOnce)
{
    const ServiceClient client = throughProxy();
    const Account a = member("Vasya");
    createMember(client, a);
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")), "ok*");
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {1150, 0, 0, 0, 0}, "1151")), "ok*");
    ASSERT_EQ(client.postPrepared("/wt", GameRequests::writeResult(72, "Vasya", "Moscow", "1-001", 1150, "M", 4), "*"),
              "$1*");

    const auto answers = inParallel(
        20, 20, [&](int i) { return throughProxyAsClient(i).postPrepared("/club", GameRequests::saveZors(a, 25)); });
    EXPECT_EQ(tally(answers), (std::map<std::string, int>{{"no*", 19}, {"ok*", 1}}));
    EXPECT_EQ(balance("Vasya"), "25");
    EXPECT_EQ(storeValue("SELECT count(*) FROM results WHERE rewarded_member IS NOT NULL"), "1");
    expectLedgerMatchesBalances();
}

TEST_F(SharedStoreTest, TicketsOfOneAddressStopAtTheDaysBoundAcrossProcesses)
{
    // Before: an address at 2,995 tickets asking 20 times at once through two processes got 9
    // instead of 5: each process counted before the others' tickets were committed.
    const std::string address = "127.0.0.50";
    storeValue("INSERT INTO deal_tickets (id, seed, board, given_ms, client_address) "
               "SELECT 'filler' || g, '1', 4, (extract(epoch FROM now()) * 1000)::bigint, '" + address + "' "
               "FROM generate_series(1, 2995) AS g");
    const auto answers = inParallel(20, 20, [&](int i) {
        return ServiceClient(services[std::size_t(i % 2)]->port(), address).postList("/wt", {{"deal", "4"}});
    });
    int given = 0;
    for (const auto& answer : answers)
        given += answer.starts_with("$");
    EXPECT_EQ(given, 5);
    EXPECT_EQ(storeValue("SELECT count(*) FROM deal_tickets WHERE client_address = '" + address + "'"), "3000");
    // Another address is not held back.
    EXPECT_TRUE(ServiceClient(services[0]->port(), "127.0.0.51").postList("/wt", {{"deal", "4"}}).starts_with("$"));
}

TEST_F(SharedStoreTest, ReadsWaitingForTheStoreLeaveTheConnectionsThreadsFree)
{
    // Before: the rating place, the web pages and a photo's first read ran on the threads that
    // carry every connection: while they waited for the store (a lock here, a scan of 100,000
    // members in the attack), nothing else was answered.
    const ServiceClient home = process(0);
    const Account vasya = member("Vasya");
    createMember(home, vasya);
    ASSERT_EQ(home.postPrepared("/club", GameRequests::saveGame(vasya, 1, {0, 0, 0, 0, 0}, "1")), "ok*");
    std::atomic<bool> released{false};
    std::thread holder([&] {
        storeValue("BEGIN; LOCK TABLE game_records IN ACCESS EXCLUSIVE MODE; SELECT pg_sleep(6); COMMIT;");
        released = true;
    });
    std::this_thread::sleep_for(1s); // psql has started and holds the lock
    // Six readers the store keeps waiting, on six of the eight workers: places of ratings never
    // asked before, the club's page and the member's card.
    std::vector<std::thread> readers;
    std::atomic<int> placesAfter{0};
    for (int i = 0; i < 6; ++i)
        readers.emplace_back([&, i] {
            const ServiceClient reader(services[0]->port(), "127.0.0." + std::to_string(60 + i));
            if (i < 4)
                placesAfter += MoxOnline::readNumberAnswer(reader.postPrepared("/club", {{"anymxrating", std::to_string(i)}}))
                    == (i == 0 ? 2 : 1);
            else
                reader.get(i == 4 ? "/web/club" : "/web/members/Vasya");
        });
    std::this_thread::sleep_for(300ms);
    // Meanwhile the service answers what does not wait for that table.
    const auto health = home.get("/health");
    const std::string top = home.postList("/wt", {{"gid", "72"}});
    const bool answeredWhileLocked = !released;
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(top, "*");
    EXPECT_TRUE(answeredWhileLocked);
    holder.join();
    for (auto& reader : readers)
        reader.join();
    // The waiting reads are answered once the store lets them: Vasya's rating 1 stands above 0.
    EXPECT_EQ(placesAfter.load(), 4);
}

TEST_F(SharedStoreTest, KilledProcessLosesNoAcknowledgedWriteAndTheOthersServeOn)
{
    // Tournament results need no password: a burst of many writes costs no hashing time.
    constexpr int Writes = 300;
    std::atomic<int> acknowledged{0};
    std::atomic<bool> killed{false};
    std::jthread killer([&] {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (acknowledged < Writes / 4 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        services[1]->kill(); // SIGKILL, in the middle of the burst
        killed = true;
    });
    std::atomic<int> acknowledgedAfterKill{0};
    const auto answers = inParallel(Writes, 8, [&](int i) {
        const auto answer = throughProxy().postRaw(
            "/wt", MoxOnline::encodePreparedBody(GameRequests::writeResult(72, "p" + std::to_string(i), "Moscow",
                                                                             "1-001", 100, "M", 4))
                       + "*");
        if (!answer || answer->status != 200 || !answer->body.starts_with("$"))
            return std::string("unanswered");
        ++acknowledged;
        acknowledgedAfterKill += killed ? 1 : 0;
        return std::string("acknowledged");
    });
    killer.join();
    ASSERT_TRUE(killed);

    // Every acknowledged result is in the store; a write cut off unanswered may be too.
    const std::string stored = "\n" + storeValue("SELECT nick FROM results ORDER BY id") + "\n";
    int storedUnanswered = 0;
    for (int i = 0; i < Writes; ++i) {
        const bool isStored = stored.find("\np" + std::to_string(i) + "\n") != std::string::npos;
        if (answers[std::size_t(i)] == "acknowledged")
            EXPECT_TRUE(isStored) << "acknowledged write p" << i << " is lost";
        else
            storedUnanswered += isStored;
    }
    // and none twice: nginx passes a write to one process only.
    EXPECT_EQ(storeValue("SELECT count(*) FROM results"), std::to_string(acknowledged + storedUnanswered));

    // The two processes left take every call.
    EXPECT_GT(acknowledgedAfterKill, 0);
    for (int i = 0; i < 12; ++i) {
        const auto answer = throughProxy().postRaw("/wt", MoxOnline::encodeFieldList({{"rgid", "72"}}));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "$" + storeValue("SELECT count(*) FROM results") + "*");
    }
}

TEST_F(SharedStoreTest, MemberCreatedThroughOneProcessLogsInThroughAnother)
{
    const Account a = member("Vasya");
    createMember(process(0), a);
    const std::string loggedIn = process(0).postList("/club", GameRequests::login(a));
    ASSERT_TRUE(loggedIn.starts_with("$Moscow Russia 1-001 M vasya@mail.ru ")) << loggedIn;
    for (int i = 1; i < ServiceProcesses; ++i) {
        EXPECT_EQ(process(i).postList("/club", GameRequests::login(a)), loggedIn);
        EXPECT_EQ(process(i).postPrepared("/club", GameRequests::createAccount(a)), "is*");
    }
    Account wrong = a;
    wrong.pw = "wrong12";
    EXPECT_EQ(throughProxy().postList("/club", GameRequests::login(wrong)), "no*");
}

TEST_F(SharedStoreTest, ReadsOfOneProcessFollowTheWritesOfAnother)
{
    const ServiceClient writer = process(0);
    const ServiceClient reader = process(1);
    const Fields topTen = {{"gid", "72"}};
    const Fields membersCount = {{"label1", "0"}};
    const auto readerSees = [&](const std::string& top, const std::string& count) {
        return reader.postList("/wt", topTen) == top && reader.postPrepared("/club", membersCount) == count;
    };
    ASSERT_EQ(writer.postPrepared("/wt", GameRequests::writeResult(72, "Vasya", "Moscow", "1-001", 500, "M", 4), "*"),
              "$1*");
    // Read often enough that every event thread of the reader keeps a copy of these answers.
    const std::string oldTop = "$1 72 500 Vasya 1-001 Moscow M 1.5 4 #*";
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(readerSees(oldTop, "$0*"));

    ASSERT_EQ(writer.postPrepared("/wt", GameRequests::writeResult(72, "Anna", "Moscow", "1-001", 900, "W", 4), "*"),
              "$1*");
    createMember(writer, member("Anna"));
    // The writer's commits reach the reader's copies within milliseconds; a loaded machine gets two seconds.
    const std::string newTop = "$1 72 900 Anna 1-001 Moscow W 1.5 4 #*$2 72 500 Vasya 1-001 Moscow M 1.5 4 #*";
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!readerSees(newTop, "$1*") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    for (int i = 0; i < 8; ++i) // and then no copy of the old answers is left
        EXPECT_TRUE(readerSees(newTop, "$1*"));
}

TEST_F(SharedStoreTest, PhotoUploadedBesideOneProcessAndConfirmedThroughAnotherIsServedByAll)
{
    PhotoUploadServer ftp(dataFolders[0].path()); // beside the first process only
    ASSERT_TRUE(ftp.ready());
    const Account a = member("Vasya");
    createMember(throughProxy(), a);
    const std::string photo = jpegFrame(200, 250, "a photo");
    ASSERT_TRUE(ftpStore(ftp.port(), "Vasya.jpg", photo));
    EXPECT_EQ(throughProxy().get("/photos/Vasya.jpg")->status, 404);
    EXPECT_EQ(process(1).postPrepared("/club", GameRequests::confirmPhoto(a, MoxService::photoDigest(photo))), "ok*");
    for (int i = 0; i < ServiceProcesses; ++i) {
        const auto answer = process(i).get("/photos/Vasya.jpg");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, photo);
    }
    EXPECT_EQ(process(0).postPrepared("/club", GameRequests::confirmPhoto(a, MoxService::photoDigest(photo))),
              "no*"); // nothing waits any more

    // A photo of another size or another kind is refused at its confirmation; the old one stays.
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"250 x 200", jpegFrame(250, 200)},
        {"2000 x 2000", jpegFrame(2000, 2000)},
        {"a PNG", "\x89PNG\r\n\x1a\n" + std::string(100, 'p')},
    };
    for (const auto& c : refused) {
        ftpStore(ftp.port(), "Vasya.jpg", c.bytes);
        EXPECT_EQ(process(2).postPrepared("/club", GameRequests::confirmPhoto(a, MoxService::photoDigest(c.bytes))),
                  "no*")
            << c.what;
        EXPECT_EQ(process(1).get("/photos/Vasya.jpg")->body, photo) << c.what;
    }
    // A newer photo replaces the one each process keeps in memory.
    const std::string newer = jpegFrame(200, 250, "a newer photo");
    ASSERT_TRUE(ftpStore(ftp.port(), "Vasya.jpg", newer));
    EXPECT_EQ(process(2).postPrepared("/club", GameRequests::confirmPhoto(a, MoxService::photoDigest(newer))), "ok*");
    for (int i = 0; i < ServiceProcesses; ++i)
        EXPECT_EQ(process(i).get("/photos/Vasya.jpg")->body, newer);
}

// While a process cannot hear the others' changes, it answers no read from its copy; once it
// hears them again, it keeps copies again and still follows every change.
TEST_F(SharedStoreTest, ReadsFollowOtherProcessesWhileTheListenerIsDown)
{
    // Asked from another database: the store's own takes no new connection for a while.
    const auto admin = [this](const std::string& sql) { return postgres->query("postgres", sql); };
    const auto listeners = [&admin] {
        return admin("SELECT count(*) FROM pg_stat_activity WHERE datname = 'moxaline' AND query LIKE 'LISTEN%'");
    };
    const auto writeResult = [this](int i, int score) {
        EXPECT_EQ(process(i).postPrepared("/wt", GameRequests::writeResult(72, "Player" + std::to_string(score),
                                                                           "Moscow", "1-001", score, "M", 4), "*")
                      .front(),
                  '$');
    };
    const auto topScore = [this] {
        const std::string top = process(0).postList("/wt", {{"gid", "72"}});
        return top.substr(0, top.find('*'));
    };
    writeResult(1, 900);
    const std::string before = topScore();
    EXPECT_EQ(topScore(), before); // kept

    // Process 0's listener goes and cannot come back: no new connection to the store is let in.
    admin("ALTER DATABASE moxaline ALLOW_CONNECTIONS false");
    admin("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'moxaline' "
               "AND query LIKE 'LISTEN%' AND backend_start = (SELECT min(backend_start) FROM pg_stat_activity "
               "WHERE datname = 'moxaline' AND query LIKE 'LISTEN%')");
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(listeners(), std::to_string(ServiceProcesses - 1));
    for (int score = 1000; score < 1005; ++score) {
        writeResult(1, score); // heard by nobody in process 0
        EXPECT_NE(topScore().find("Player" + std::to_string(score)), std::string::npos) << score;
    }

    admin("ALTER DATABASE moxaline ALLOW_CONNECTIONS true");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (listeners() != std::to_string(ServiceProcesses) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(listeners(), std::to_string(ServiceProcesses));
    writeResult(2, 1100);
    const auto heard = std::chrono::steady_clock::now() + 5s;
    while (topScore().find("Player1100") == std::string::npos && std::chrono::steady_clock::now() < heard)
        std::this_thread::sleep_for(10ms);
    EXPECT_NE(topScore().find("Player1100"), std::string::npos);
}
