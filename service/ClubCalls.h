#pragma once
// The operations of the club address, each answering one request (see PROTOCOL.md for the
// fields and answers). Private data and Zors need the member's password.
#include "service/FormBody.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace MoxService {

class Database;

// Accounts (ClubAccounts.cpp).
std::string createAccount(Database& database, const Fields& fields);
std::string loginAccount(Database& database, const Fields& fields);
std::string readMembersCount(Database& database, const Fields& fields);

// Profiles (ClubProfiles.cpp).
std::string readInfo(Database& database, const Fields& fields);
std::string saveInfo(Database& database, const Fields& fields);

// Rating records of this game (ClubRatings.cpp).
std::string readTop10(Database& database, const Fields& fields);
std::string readRatingPlace(Database& database, const Fields& fields);
std::string readGame(Database& database, const Fields& fields);
std::string readGameBest(Database& database, const Fields& fields);
std::string saveGame(Database& database, const Fields& fields);

// Zors (ClubZors.cpp).
std::string readZors(Database& database, const Fields& fields);
std::string saveZors(Database& database, const Fields& fields);
std::string transferZors(Database& database, const Fields& fields);

// A paid refill, credited by the club's operator from the command line.
bool creditRefill(Database& database, std::string_view nick, std::int64_t amount);

} // namespace MoxService
