#pragma once
// The tables of the service's store, created when missing: the same tables in each engine's
// words.
namespace MoxService {

class Connection;

// Also adds the columns that stores made before them lack.
void createSqliteTables(Connection& connection);
void createPostgresTables(Connection& connection);

} // namespace MoxService
