// The passwords a process remembers after their Argon2id check: what lets a later call skip
// the hash, and everything that must make it check again.
#include "ServiceFixture.h"

#include "service/PasswordMemory.h"
#include "service/Passwords.h"

#include <sqlite3.h>

using namespace std::chrono_literals;
using MoxService::PasswordMemory;

namespace {

class PasswordMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MoxService::initPasswords()); }
    const PasswordMemory::Clock::time_point start = PasswordMemory::Clock::now();
};

} // namespace

TEST_F(PasswordMemoryTest, MatchesOnlyTheSamePasswordOfTheSameStoredHashAndMember)
{
    PasswordMemory memory(10min, 100);
    memory.remember("Vasya", 7, "$argon2id$one", "secret1", start);
    EXPECT_TRUE(memory.matches("Vasya", 7, "$argon2id$one", "secret1", start + 1s));
    const struct {
        const char* what;
        const char* nick;
        std::int64_t member;
        const char* storedHash;
        const char* password;
    } differing[] = {
        {"another password", "Vasya", 7, "$argon2id$one", "secret2"},
        {"a prefix of it", "Vasya", 7, "$argon2id$one", "secret"},
        {"a new stored hash (changed password)", "Vasya", 7, "$argon2id$two", "secret1"},
        {"another member under the nick (account made again)", "Vasya", 8, "$argon2id$one", "secret1"},
        {"another nick", "Anna", 7, "$argon2id$one", "secret1"},
    };
    for (const auto& d : differing)
        EXPECT_FALSE(memory.matches(d.nick, d.member, d.storedHash, d.password, start + 2s)) << d.what;
    EXPECT_TRUE(memory.matches("Vasya", 7, "$argon2id$one", "secret1", start + 3s));
}

TEST_F(PasswordMemoryTest, ForgetsAfterIdleTimeAndOnRequestAndKeepsABoundedNumber)
{
    PasswordMemory memory(10min, 3);
    memory.remember("Vasya", 1, "h", "secret1", start);
    // Each use starts the idle time again.
    EXPECT_TRUE(memory.matches("Vasya", 1, "h", "secret1", start + 9min));
    EXPECT_TRUE(memory.matches("Vasya", 1, "h", "secret1", start + 18min));
    EXPECT_FALSE(memory.matches("Vasya", 1, "h", "secret1", start + 29min));

    memory.remember("Anna", 2, "h", "pw-anna", start);
    memory.forget("Anna"); // a failed check for the nick
    EXPECT_FALSE(memory.matches("Anna", 2, "h", "pw-anna", start));

    for (int i = 0; i < 5; ++i)
        memory.remember("Member" + std::to_string(i), i, "h", "pw", start + std::chrono::seconds(i));
    EXPECT_EQ(memory.size(), 3u);
    EXPECT_FALSE(memory.matches("Member0", 0, "h", "pw", start + 10s)); // the least recently used went
    EXPECT_TRUE(memory.matches("Member4", 4, "h", "pw", start + 10s));
}

// Through the service: a password changed in the store (by an operator or another process)
// is honoured at once, and a wrong password after a login needs the real check again.
TEST_F(ServiceTest, RememberedPasswordGivesWayToAChangedOneAndToFailures)
{
    if (postgres)
        GTEST_SKIP() << "changes the SQLite file directly";
    ASSERT_TRUE(MoxService::initPasswords());
    const ServiceClient client = serviceClient();
    Account vasya;
    createMember(client, vasya);
    EXPECT_NE(client.postList("/club", GameRequests::login(vasya)), "no*");
    EXPECT_NE(client.postList("/club", GameRequests::readZors(vasya)), "no*"); // remembered

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "moxaline-service.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    const std::string update = "UPDATE members SET password_hash = '" + MoxService::hashPassword("changed1")
        + "' WHERE nick = 'Vasya'";
    EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    EXPECT_EQ(client.postList("/club", GameRequests::readZors(vasya)), "no*");
    Account changed = vasya;
    changed.pw = "changed1";
    EXPECT_NE(client.postList("/club", GameRequests::readZors(changed)), "no*");
    Account wrong = vasya;
    wrong.pw = "wrong11";
    EXPECT_EQ(client.postList("/club", GameRequests::readZors(wrong)), "no*");
    EXPECT_NE(client.postList("/club", GameRequests::readZors(changed)), "no*");
}
