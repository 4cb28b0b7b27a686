#pragma once
// The service's HTTP face: the directory, the three POST addresses and the members' photos,
// routed for the HttpServer.
#include "service/AddressAllowance.h"
#include "service/AnswerCache.h"
#include "service/ClubRules.h"
#include "service/Directory.h"
#include "service/HttpServer.h"
#include "service/WebPages.h"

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
    // Writes per client address, with an account or without: two a second (a rated game's
    // ticket, deal report, registration, tournament and rated result and reward, a game every
    // three seconds) for as long as one likes, 120 at once after a pause.
    mutable AddressAllowance addressWrites{2, 120};
    // The pages under /web/ and the files they load.
    WebPages web;
    // The photos on their way to clients, one buffer per photo however many connections send
    // it (the ones sent under an older generation of the store are read again).
};

// GET  /directory.txt      the service directory (UTF-8)
// POST /wt /stat /club     the tournament, statistics and club operations (Windows-1251 answers)
// GET  /photos/<nick>.jpg  a member's photo, the nick in UTF-8
// GET  /web/...            the web pages (WebPages.h); other methods there 405
// The setup must outlive the router.
HttpRouter serviceRouter(const ServiceSetup& setup);

} // namespace MoxService
