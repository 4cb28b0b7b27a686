#pragma once
// The statistics address: start counts, likes and dealt games per statistics game id (72),
// and the totals read back by the statistics window.
#include "service/Operations.h"

#include <span>

namespace MoxService {

std::span<const Operation> statisticsOperations();

} // namespace MoxService
