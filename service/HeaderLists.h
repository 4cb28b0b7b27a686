#pragma once
// The HTTP request headers that list choices with weights (Accept-Language, Accept-Encoding):
// "ru-RU,ru;q=0.9, en;q=0.5".
#include <functional>
#include <string_view>

namespace MoxService {

// Calls take with each item's name (blanks trimmed, as written) and its q value in thousandths:
// 1000 without one, 0 for a value that cannot be read.
void forEachWeightedItem(std::string_view header, const std::function<void(std::string_view name, int quality)>& take);

} // namespace MoxService
