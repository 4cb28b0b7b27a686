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
std::string CreateAccount(Database& database, const Fields& fields);
std::string LoginAccount(Database& database, const Fields& fields);
std::string ReadMembersCount(Database& database, const Fields& fields);

// Profiles (ClubProfiles.cpp).
std::string ReadInfo(Database& database, const Fields& fields);
std::string SaveInfo(Database& database, const Fields& fields);

// Rating records of this game (ClubRatings.cpp).
std::string ReadTop10(Database& database, const Fields& fields);
std::string ReadRatingPlace(Database& database, const Fields& fields);
std::string ReadGame(Database& database, const Fields& fields);
std::string ReadGameBest(Database& database, const Fields& fields);
std::string SaveGame(Database& database, const Fields& fields);

// Zors (ClubZors.cpp).
std::string ReadZors(Database& database, const Fields& fields);
std::string SaveZors(Database& database, const Fields& fields);
std::string TransferZors(Database& database, const Fields& fields);

// A paid refill, credited by the club's operator from the command line.
bool CreditRefill(Database& database, std::string_view nick, std::int64_t amount);

} // namespace MoxService
