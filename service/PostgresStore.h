#pragma once
// The shared store: a PostgreSQL database that several service processes, on one machine or
// many, use at once. Transactions that read and then write on what they read run at
// SERIALIZABLE, so a rival transaction fails with a ConflictError instead of interleaving
// (callers run it again, retryingConflicts); those that only add rows or add to counters run
// at READ COMMITTED (Isolation);
// commits wait for the write-ahead log on disk (synchronous_commit on), so an acknowledged
// write survives a crash of the service or of the store's machine. Every commit announces
// itself on ChangeChannel, for the other processes' answer caches.
#include "service/Database.h"

#include <memory>
#include <string>
#include <string_view>

namespace MoxService {

// The LISTEN/NOTIFY channel of the store's changes.
constexpr const char* ChangeChannel = "moxaline_store_changed";

// True for a libpq connection URI (postgresql://... or postgres://...).
bool isPostgresAddress(std::string_view store);

// Connects (libpq URI, e.g. postgresql://user@host:5432/moxaline or
// postgresql:///moxaline?host=/run/postgresql) and creates missing tables.
std::unique_ptr<Database> openPostgresStore(const std::string& uri);

// "?" and "?N" placeholders as PostgreSQL's "$N".
std::string postgresPlaceholders(std::string_view sql);

} // namespace MoxService
