#pragma once
// The service's HTTP face: the directory, the three POST addresses and the photo folder.
#include "service/Directory.h"

#include <filesystem>

namespace httplib {
class Server;
}

namespace MoxService {

class Database;

struct ServiceSetup {
    Database& database;
    std::filesystem::path photoFolder;
    DirectorySettings directory;
};

// GET  /directory.txt      the service directory (UTF-8)
// POST /wt /stat /club     the tournament, statistics and club operations (Windows-1251 answers)
// GET  /photos/<nick>.jpg  a member's photo
void installRoutes(httplib::Server& server, const ServiceSetup& setup);

} // namespace MoxService
