#pragma once
// The Darad Aru Vad address: one table of results per game id (the Windows ids 72, 89..92
// and the Android ids 172, 189..191), read as its ten best rows, counted, and written to.
// Rows rank by score, higher first; of equal scores the earlier result ranks first.
#include "service/Operations.h"

#include <span>

namespace MoxService {

std::span<const Operation> tournamentOperations();

} // namespace MoxService
