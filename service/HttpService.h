#pragma once
// The service's HTTP face: the directory, the three POST addresses and the members' photos,
// routed for the HttpServer.
#include "service/AnswerCache.h"
#include "service/ClubRules.h"
#include "service/Directory.h"
#include "service/HttpServer.h"

namespace MoxService {

class Database;
class LoginThrottle;
class PasswordMemory;
class PhotoStore;

struct ServiceSetup {
    Database& database;
    LoginThrottle& logins;
    PasswordMemory& passwords;
    const PhotoStore& photos;
    ClubRules rules;
    DirectorySettings directory;
    std::string trustedProxy; // its X-Forwarded-For names the client (ClientAddress.h)
    AnswerCache answers;
};

// GET  /directory.txt      the service directory (UTF-8)
// POST /wt /stat /club     the tournament, statistics and club operations (Windows-1251 answers)
// GET  /photos/<nick>.jpg  a member's photo, the nick in UTF-8
// The setup must outlive the router.
HttpRouter serviceRouter(const ServiceSetup& setup);

} // namespace MoxService
