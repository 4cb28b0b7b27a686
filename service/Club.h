#pragma once
// The club address: accounts, profiles, the rating records of this game, the top ten and
// the Zors.
#include "service/Operations.h"

#include <span>

namespace MoxService {

std::span<const Operation> clubOperations();

} // namespace MoxService
