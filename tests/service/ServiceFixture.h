#pragma once
// A test with its own running moxaline-service, and the requests exactly as the game builds
// them (field names and order of each call).
#include "ServiceProcess.h"

#include "online/Cp1251.h"

#include <gtest/gtest.h>

using Fields = std::vector<MoxOnline::FormField>;

// Windows-1251 bytes of a UTF-8 literal.
inline std::string ansi(std::string_view utf8)
{
    return MoxOnline::Utf8ToCp1251(utf8).value();
}

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override { service.start(); }

    ServiceClient serviceClient() const { return ServiceClient(service.port()); }

    TempFolder folder;
    // Rated games here are played at once: no move takes time.
    ServiceProcess service{folder.path(), {"--move-time", "0"}};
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
Fields confirmPhoto(const Account& a);

// Field lists.
Fields login(const Account& a);
Fields readGame(const Account& a);
Fields readGameBest(const Account& a);
Fields readZors(const Account& a);
Fields readInfo(const std::string& nick);

} // namespace GameRequests

// Creates the account and expects the service to accept it.
void createMember(const ServiceClient& client, const Account& account);

// Runs moxaline-service once with the data folder and extra arguments; its exit code.
int runServiceCommand(const std::filesystem::path& dataFolder, const std::vector<std::string>& args);
