#pragma once
// A test with its own running moxaline-service, and the requests exactly as the game builds
// them (field names and order of each call).
#include "PostgresServer.h"
#include "ServiceProcess.h"

#include "wire/Cp1251.h"

#include <gtest/gtest.h>

using Fields = std::vector<MoxOnline::FormField>;

// Windows-1251 bytes of a UTF-8 literal.
inline std::string ansi(std::string_view utf8)
{
    return MoxOnline::Utf8ToCp1251(utf8).value();
}

// Runs moxaline-service once with the data folder and extra arguments; its exit code.
int runServiceCommand(const std::filesystem::path& dataFolder, const std::vector<std::string>& args);

// With MOXALINE_TEST_STORE=postgresql in the environment (CTest's "postgresql." copies of
// the ServiceTest tests) the service keeps its store in a PostgreSQL server of the test's own.
bool postgresStoreAsked();
// That server when asked for and PostgreSQL can run here; nothing otherwise.
std::unique_ptr<PostgresServer> postgresWhenAsked();
// "--store <uri>" of a new database in postgres; nothing without one.
std::vector<std::string> storeArguments(PostgresServer* postgres);

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (postgresStoreAsked() && !postgres)
            GTEST_SKIP() << *PostgresServer::missing() << ": the PostgreSQL tests are skipped";
        service.start();
    }

    ServiceClient serviceClient() const { return ServiceClient(service.port()); }

    // Runs moxaline-service once on the test's data folder and store; its exit code.
    int runOnStore(std::vector<std::string> args) const
    {
        args.insert(args.begin(), store.begin(), store.end());
        return runServiceCommand(folder.path(), args);
    }

    std::unique_ptr<PostgresServer> postgres = postgresWhenAsked();
    std::vector<std::string> store = storeArguments(postgres.get());
    TempFolder folder;
    // Rated games here are played at once: no move takes time.
    ServiceProcess service{folder.path(), [this] {
                               std::vector<std::string> args = {"--move-time", "0", "--reward-probation", "0"};
                               args.insert(args.end(), store.begin(), store.end());
                               return args;
                           }()};
};

struct Account {
    std::string nick = "Vasya";
    std::string pw = "secret1";
    std::string city = "Moscow";
    std::string country1 = "Russia";
    std::string country2 = "1-001";
    std::string sex = "M";
    std::string email = "vasya@mail.ru";
};

namespace GameRequests {

// Prepared bodies.
Fields createAccount(const Account& a, const std::string& balance = "0");
Fields writeResult(int gid, const std::string& nick, const std::string& city, const std::string& country,
                   int score, const std::string& sex, int board);
Fields saveGame(const Account& a, int kon, const std::vector<int>& bests, const std::string& rating,
                const std::string& r1 = "0", const std::string& r2 = "#");
Fields saveInfo(const Account& a, const std::vector<std::string>& texts);
Fields saveZors(const Account& a, int amount);
Fields transferZors(const Account& from, const std::string& to, int amount);
Fields confirmPhoto(const Account& a, const std::string& digest);

// Field lists.
Fields login(const Account& a);
Fields readGame(const Account& a);
Fields readGameBest(const Account& a);
Fields readZors(const Account& a);
Fields readInfo(const std::string& nick);

} // namespace GameRequests

// Creates the account and expects the service to accept it.
void createMember(const ServiceClient& client, const Account& account);

