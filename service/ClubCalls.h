#pragma once
// The operations of the club address, each answering one request (see PROTOCOL.md for the
// fields and answers). Private data and Zors need the member's password.
#include "service/Operations.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace MoxService {

class Database;

// Accounts (ClubAccounts.cpp).
std::string createAccount(const CallContext& call, const Fields& fields);
std::string loginAccount(const CallContext& call, const Fields& fields);
std::string readMembersCount(const CallContext& call, const Fields& fields);

// Profiles (ClubProfiles.cpp).
std::string readInfo(const CallContext& call, const Fields& fields);
std::string saveInfo(const CallContext& call, const Fields& fields);

// Rating records of this game (ClubRatings.cpp).
std::string readTop10(const CallContext& call, const Fields& fields);
std::string readRatingPlace(const CallContext& call, const Fields& fields);
std::string readGame(const CallContext& call, const Fields& fields);
std::string readGameBest(const CallContext& call, const Fields& fields);
std::string saveGame(const CallContext& call, const Fields& fields);

// Photos (ClubPhotos.cpp).
std::string confirmPhoto(const CallContext& call, const Fields& fields);

// Zors (ClubZors.cpp).
std::string readZors(const CallContext& call, const Fields& fields);
std::string saveZors(const CallContext& call, const Fields& fields);
std::string transferZors(const CallContext& call, const Fields& fields);

// A paid refill, credited by the club's operator from the command line.
bool creditRefill(Database& database, std::string_view nick, std::int64_t amount);

} // namespace MoxService
