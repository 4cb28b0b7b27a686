#pragma once
// The tables of the service's store, created when missing.
namespace MoxService {

class Connection;

void createTables(Connection& connection);

} // namespace MoxService
