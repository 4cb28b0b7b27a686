#pragma once
// The name a photo is asked for by: "<nick>.jpg" with the nick in UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace MoxService {

// The nick a request names as "<nick>.jpg" with the nick in UTF-8, in Windows-1251; nothing
// unless the name is UTF-8 of a valid nick.
std::optional<std::string> nickOfPhotoName(std::string_view requestName);

} // namespace MoxService
