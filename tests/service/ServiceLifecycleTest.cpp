// The service as a running program: what it acknowledged survives a restart and a kill -9,
// malformed requests never end it, two clients at once leave consistent data, and it serves
// its directory and the members' photos.
#include "ServiceFixture.h"

#include "wire/HiddenStrings.h"
#include "wire/AnswerShapes.h"

#include <sqlite3.h>

#include <fstream>
#include <random>
#include <set>
#include <thread>

using namespace MoxOnline;

namespace {

// Writes one item of each kind the restart tests read back: a member, a tournament result for game
// 90 (answered "$1*", first place in an empty table), a stat counter for gid 72 and a saved game.
// A failed ASSERT inside this void helper only returns from the helper, so the calling test goes
// on and fails in expectSomething.
void writeSomething(const ServiceClient& client, const Account& a)
{
    createMember(client, a);
    ASSERT_EQ(client.postPrepared("/wt", GameRequests::writeResult(90, a.nick, "Moscow", "1-001", 777, "M", 6), "*"),
              "$1*");
    ASSERT_TRUE(readStatAck(client.postPrepared("/stat", {{"gid", "72"}, {"stat1", "1"}, {"stat2", "1"}})));
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")), "ok*");
}

// Reads back each write of writeSomething after a new start: the member logs in, game 90 counts
// one result, and the second token of both the stat record and the saved game reads "1".
void expectSomething(const ServiceClient& client, const Account& a)
{
    EXPECT_TRUE(readSingleRecord(client.postList("/club", GameRequests::login(a))).has_value());
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "90"}})), 1);
    const auto stat = readRecordList(client.postList("/stat", {{"gid", "72"}}), 1);
    ASSERT_EQ(stat.size(), 1u);
    EXPECT_EQ(splitTokens(stat[0], ' ')[1], "1");
    const auto game = readSingleRecord(client.postList("/club", GameRequests::readGame(a)));
    ASSERT_TRUE(game);
    EXPECT_EQ(splitTokens(*game, ' ')[1], "1");
}

} // namespace

TEST_F(ServiceTest, DataSurvivesARestart)
{
    // A Cyrillic nick checks that non-ASCII text survives the restart as well as plain ASCII does.
    const Account a{.nick = ansi("Петя")};
    writeSomething(serviceClient(), a);
    // stop() sends SIGTERM and waits; start() spawns again on the same data folder but with a new
    // port, which is why a new client is made for the check.
    service.stop();
    service.start();
    expectSomething(serviceClient(), a);
}

TEST_F(ServiceTest, AcknowledgedWritesSurviveKillMinus9)
{
    const Account a{.nick = "Durable"};
    writeSomething(serviceClient(), a);
    service.kill(); // no clean shutdown, no checkpoint
    // Every write in writeSomething had been acknowledged before the kill, so anything missing
    // after this start was lost without a clean shutdown.
    service.start();
    expectSomething(serviceClient(), a);
}

TEST_F(ServiceTest, MalformedRequestsGetNoAndTheServiceGoesOn)
{
    const ServiceClient client = serviceClient();
    // Each case must get status 200 and "no*", never a dropped connection or another status; the
    // bodies cover empty input, broken percent escapes, repeated and overflowing numbers, an
    // embedded NUL, non-UTF-8 fields, quote characters and the largest body read.
    const struct {
        const char* path;
        std::string body;
    } cases[] = {
        {"/wt", ""},
        {"/wt", "%"},
        {"/wt", "gid=%ZZ"},
        {"/wt", "gid=72&gid=73"},
        {"/wt", "gid=99999999999999999999"},
        {"/wt", std::string("gid=72\0\xff\xfe", 9)},
        {"/stat", "&&&&="},
        {"/club", "nick=Vasya"},
        {"/club", "nick=%FF%FE&&pw=x&&label0=0"},          // not UTF-8 in a field list
        {"/club", "anymxrating=1.5.2"},
        {"/club", "nick=x&pw=y&labelzortransfer=0&tonick=z&R04=99999999999"},
        {"/club", "nick=Vasya'--&&pw=x&&label0=0"},
        {"/club", std::string(8 * 1024, 'a')}, // the largest body read
    };
    for (const auto& c : cases) {
        const auto answer = client.postRaw(c.path, c.body);
        // substr(0, 40) keeps the failure message readable for the 8 KiB body.
        ASSERT_TRUE(answer) << c.body.substr(0, 40);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "no*") << c.body.substr(0, 40);
    }
    // One byte past the largest body read is refused with HTTP 413 rather than answered "no*".
    const auto tooLarge = client.postRaw("/club", std::string(8 * 1024 + 1, 'a'));
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    // The service still answers a valid request afterwards; an empty top list for gid 72 is just
    // "*".
    EXPECT_EQ(client.postList("/wt", {{"gid", "72"}}), "*");
}

TEST_F(ServiceTest, RandomBodiesNeverEndTheService)
{
    const ServiceClient client = serviceClient();
    // A fixed seed gives the same 300 bodies on every run, so a failure can be repeated.
    std::mt19937 random(8610);
    const std::vector<std::string> pieces = {
        "gid", "rgid", "nick", "pw", "score", "stat1", "stat3", "R1", "label0", "label1", "labelzorread",
        "labelzorsave", "labelzortransfer", "labelinfosave", "labelinforead", "dater", "anymxkon", "anymxbest4",
        "anymxbest", "anymxrating", "tonick", "R04", "=", "=", "&", "&&", "%", "%2", "%C2", "%D0%92", "+", "72",
        "-1", "1.5", "Vasya", "#", "$", "*", "~", std::string(1, '\0'), "\xFF"};
    const char* paths[] = {"/wt", "/stat", "/club"};
    for (int round = 0; round < 300; ++round) {
        std::string body;
        // random() % 12 gives 0 to 11 pieces, so empty bodies are among the rounds.
        for (unsigned n = random() % 12; n > 0; --n)
            body += pieces[random() % pieces.size()];
        // round % 3 cycles the three POST addresses, 100 bodies each.
        const auto answer = client.postRaw(paths[round % 3], body);
        ASSERT_TRUE(answer) << body;
        EXPECT_EQ(answer->status, 200) << body;
        // Only a non-empty answer is required here; postRaw already checks that every 200 answer
        // ends with '*', '$' or '#'.
        EXPECT_FALSE(answer->body.empty()) << body;
    }
    EXPECT_EQ(client.postList("/wt", {{"gid", "72"}}), "*");
}

TEST_F(ServiceTest, TwoClientsAtOnceKeepTheDataConsistent)
{
    const Account a{.nick = "Alice", .pw = "alice1"};
    const Account b{.nick = "Bob", .pw = "bobby1"};
    createMember(serviceClient(), a);
    createMember(serviceClient(), b);
    // Enough for every transfer of a member, whichever thread runs ahead.
    ASSERT_EQ(runOnStore({"--refill", "Alice", "24"}), 0);
    ASSERT_EQ(runOnStore({"--refill", "Bob", "24"}), 0);

    constexpr int Rounds = 8;
    // One vector per thread, so the two threads never push into the same vector.
    std::vector<int> places[2];
    // Each thread has its own client and alternates a transfer of 3 zors to the other member with
    // a result for game 91, keeping the place it got, or -1 when no number came back.
    const auto play = [&](int who, const Account& from, const Account& to) {
        const ServiceClient client(service.port());
        for (int i = 0; i < Rounds; ++i) {
            EXPECT_EQ(client.postPrepared("/club", GameRequests::transferZors(from, to.nick, 3)), "ok*");
            const auto place = readNumberAnswer(client.postPrepared(
                "/wt", GameRequests::writeResult(91, from.nick, "Town", "1-001", 500, "M", 7), "*"));
            places[who].push_back(place.value_or(-1));
        }
    };
    // std::thread copies a and b, so each thread works on its own Account objects.
    std::thread first(play, 0, a, b);
    std::thread second(play, 1, b, a);
    first.join();
    second.join();

    const ServiceClient client = serviceClient();
    for (const Account& m : {a, b})
        EXPECT_EQ(readSingleValue(client.postList("/club", GameRequests::readZors(m))), 24);
    std::set<int> all(places[0].begin(), places[0].end());
    all.insert(places[1].begin(), places[1].end());
    // SQLite writes one result at a time: every result gets a place of its own. On PostgreSQL
    // a place counts the results committed before it, so two written at the same moment may
    // share one (PROTOCOL.md); each is still within the table.
    if (!postgres)
        EXPECT_EQ(all.size(), std::size_t(2 * Rounds));
    // With 16 results the places run from 1 for the best to 16 for the last, whichever store is
    // used.
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * Rounds);
    // Game 91 counts every result of both threads, 2 × 8 = 16.
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "91"}})), 2 * Rounds);
}

TEST_F(ServiceTest, DirectoryNamesTheThreeAddressesInHiddenForm)
{
    const auto answer = serviceClient().get("/directory.txt");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->contentType, "text/plain; charset=utf-8");
    // Takes the text after the key and one separator up to the next '#'; for "StatPath=abc#" it
    // returns "abc".
    const auto value = [&](const std::string& key) {
        const auto at = answer->body.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        const auto start = at + key.size() + 1;
        return answer->body.substr(start, answer->body.find('#', start) - start);
    };
    // The AccPath entry is revealed with PasswordKey, the other two with PathKey; each must give
    // the service's own address plus its path.
    EXPECT_EQ(Hidden::RevealString(value("WTGamesPatt"), Hidden::PathKey), service.baseUrl() + "/wt");
    EXPECT_EQ(Hidden::RevealString(value("StatPath"), Hidden::PathKey), service.baseUrl() + "/stat");
    EXPECT_EQ(Hidden::RevealString(value("AccPath"), Hidden::PasswordKey), service.baseUrl() + "/club");
    // Without options neither the pause nor the news entry is written; the next test turns both
    // on.
    EXPECT_EQ(answer->body.find("WTGamesPause"), std::string::npos);
    EXPECT_EQ(answer->body.find("NewsMoxaline1.4"), std::string::npos);
}

TEST(ServiceDirectory, CarriesNewsLinksAndThePause)
{
    TempFolder folder;
    ServiceProcess service(folder.path(), {"--pause-tournament", "--news-headline", "Новая версия",
                                           "--news-line", "Second line", "--news-link", "http://x.example/n",
                                           "--news-number", "7", "--download-link", "http://x.example/m.apk",
                                           "--store-link", "http://x.example/store"});
    service.start();
    const auto answer = ServiceClient(service.port()).get("/directory.txt");
    ASSERT_TRUE(answer);
    const std::string& text = answer->body;
    EXPECT_NE(text.find("WTGamesPause"), std::string::npos);
    // The news entry is "Y" followed by headline, line, link and number, each ended by '#'.
    EXPECT_NE(text.find("NewsMoxaline1.4=Y#Новая версия#Second line#http://x.example/n#7#"), std::string::npos);
    EXPECT_NE(text.find("DownLoad_Link_Moxaline=http://x.example/m.apk#"), std::string::npos);
    EXPECT_NE(text.find("Google_Play_Link_Moxaline=http://x.example/store#"), std::string::npos);
}

TEST(ServiceOptions, RefusesUnusableValues)
{
    TempFolder folder;
    // Exit code 2 marks a refused option value: a '#' in a headline would break the '#'-separated
    // directory fields, and 70000 is beyond the largest port, 65535.
    EXPECT_EQ(runServiceCommand(folder.path(), {"--news-headline", "a#b"}), 2);
    EXPECT_EQ(runServiceCommand(folder.path(), {"--port", "70000"}), 2);
    EXPECT_EQ(runServiceCommand(folder.path(), {"--store", "sqlite:other.sqlite"}), 2);
    // A host name is refused here, where the other tests give an address.
    EXPECT_EQ(runServiceCommand(folder.path(), {"--trusted-proxy", "proxy.example"}), 2);
    // A store that cannot be reached ends the start with an error, not with a service on SQLite.
    EXPECT_EQ(runServiceCommand(folder.path(), {"--store", "postgresql:///moxaline?host=" + folder.path().string()}), 1);
}

TEST_F(ServiceTest, PhotosAreServedByTheNickInUtf8Only)
{
    // 200 x 250 is the size accepted by the service; the other sizes are refused in the
    // shared-store test.
    const std::string jpeg = jpegFrame(200, 250, "a photo");
    const ServiceClient client = serviceClient();
    const Account vasya{.nick = ansi("Вася")};
    createMember(client, vasya);
    // handUpload passes the photo through the upload socket as the upload server would; the digest
    // it returns must then be confirmed for the photo to be served.
    const auto digest = handUpload(folder.path(), vasya.nick, jpeg);
    ASSERT_TRUE(digest);
    ASSERT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(vasya, *digest)), "ok*");
    // A file one folder above the photos, so any traversal path below that escaped would serve it
    // instead of 404.
    std::ofstream(folder.path() / "secret.jpg", std::ios::binary) << "not a photo";
    // The nick's UTF-8 bytes, percent-encoded, name the photo; the content type comes back as
    // image/jpeg.
    const auto answer = client.get("/photos/%D0%92%D0%B0%D1%81%D1%8F.jpg");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, jpeg);
    EXPECT_EQ(answer->contentType, "image/jpeg");
    // Every other form gets 404: other spellings of the name, a plain number, an unknown nick,
    // traversal toward secret.jpg raw and encoded, a doubled extension, no extension and an
    // encoded NUL.
    for (const char* path : {"/photos/%C2%E0%F1%FF.jpg", "/photos/c2e0f1ff.jpg", "/photos/1.jpg", "/photos/Nobody.jpg",
                             "/photos/..%2Fsecret.jpg", "/photos/%2E%2E%2Fsecret.jpg", "/photos/../secret.jpg",
                             "/photos/c2e0f1ff.jpg.jpg", "/photos/Vasya", "/photos/a%00b.jpg"}) {
        const auto answer = client.get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
    }
}

TEST(ServiceStore, StoreMadeBeforeTheRatingChecksGetsTheirColumns)
{
    TempFolder folder;
    {
        // The tournament and rating tables as the first stores had them.
        sqlite3* old = nullptr;
        // The store file is written before the service first starts, so the service opens tables
        // in the old shape instead of creating its own.
        ASSERT_EQ(sqlite3_open((folder.path() / "moxaline-service.sqlite").c_str(), &old), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(old, R"(
CREATE TABLE results (
  id INTEGER PRIMARY KEY, gid INTEGER NOT NULL, score INTEGER NOT NULL, nick TEXT NOT NULL,
  country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL, version TEXT NOT NULL,
  board INTEGER NOT NULL, sent_at TEXT NOT NULL DEFAULT (datetime('now')));
CREATE TABLE game_records (
  member_id INTEGER NOT NULL REFERENCES members (id), prefix TEXT NOT NULL,
  kon INTEGER NOT NULL DEFAULT 0, best4 INTEGER NOT NULL DEFAULT 0, best5 INTEGER NOT NULL DEFAULT 0,
  best6 INTEGER NOT NULL DEFAULT 0, best7 INTEGER NOT NULL DEFAULT 0, best8 INTEGER NOT NULL DEFAULT 0,
  rating REAL NOT NULL DEFAULT 0, r1 INTEGER NOT NULL DEFAULT 0, r2 TEXT NOT NULL DEFAULT '#',
  sessions INTEGER NOT NULL DEFAULT 0, kon_last INTEGER NOT NULL DEFAULT 0,
  result_kon INTEGER NOT NULL DEFAULT 0, reward_kon INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (member_id, prefix));
)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(old);
    }
    ServiceProcess service(folder.path(), {"--move-time", "0", "--reward-probation", "0"});
    service.start();
    const ServiceClient client(service.port());
    const Account a;
    createMember(client, a);
    // The same steps as a reward claim in the shared-store test: two saved games, a result of 1150
    // for game 72, then a claim of 25 zors; each must be answered even though the tables began in
    // the old shape.
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")), "ok*");
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {1150, 0, 0, 0, 0}, "1151")), "ok*");
    ASSERT_EQ(client.postPrepared("/wt", GameRequests::writeResult(72, "Vasya", "Moscow", "1-001", 1150, "M", 4), "*"),
              "$1*");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(a, 25)), "ok*");
}
