#pragma once
// The tables of the service's store, created when missing.
namespace MoxService {

class Connection;

void CreateTables(Connection& connection);

} // namespace MoxService
