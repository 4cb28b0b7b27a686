#pragma once
// The default store: one SQLite file in write-ahead-log mode with full synchronisation, so
// that a write is on disk before the service acknowledges it. One service process at a time.
#include "service/Database.h"

#include <filesystem>
#include <memory>

namespace MoxService {

// Opens (or creates) the file, switches it to write-ahead logging and creates missing tables.
std::unique_ptr<Database> openSqliteStore(const std::filesystem::path& file);

} // namespace MoxService
