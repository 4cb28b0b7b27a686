#pragma once
// Members' photos in the photo folder. A photo's file name is made from the member's nick
// alone, never from a path that came from outside: the hexadecimal digits of the nick's
// Windows-1251 bytes and ".jpg" (photo_ftp.py stores uploads under that name). A photo a
// plain FTP server stored under the nick itself (UTF-8) is found too.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace MoxService {

// The nick a request names as "<nick>.jpg", its bytes in UTF-8 or in Windows-1251; nothing
// unless it is a valid nick.
std::optional<std::string> nickOfPhotoName(std::string_view requestName);

// "<hex>.jpg" for a nick in Windows-1251.
std::string photoFileName(std::string_view nick);

// The existing photo file of the requested name, if any.
std::optional<std::filesystem::path> findPhoto(const std::filesystem::path& folder, std::string_view requestName);

} // namespace MoxService
