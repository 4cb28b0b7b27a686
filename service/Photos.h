#pragma once
// Members' photos. An upload (photo_ftp.py, or any FTP server that can only store files)
// lands in the upload folder under a name made from the nick alone: the hexadecimal digits
// of its Windows-1251 bytes and ".jpg". It is nobody's photo yet: it becomes the member's
// photo only when the member confirms it with the password (PhotoConfirm), and an upload not
// confirmed in time is thrown away. A confirmed photo is kept in the photo folder under the
// member's id ("<id>.jpg") and found through the member's record, never through a second
// spelling of a file name.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace MoxService {

// The largest photo kept or served.
constexpr std::uintmax_t LargestPhoto = 1024 * 1024;

// The nick a request names as "<nick>.jpg" with the nick in UTF-8, in Windows-1251; nothing
// unless the name is UTF-8 of a valid nick.
std::optional<std::string> nickOfPhotoName(std::string_view requestName);

// "<hex>.jpg": the upload's name for a nick in Windows-1251.
std::string uploadFileName(std::string_view nick);

class PhotoStore {
public:
    PhotoStore(std::filesystem::path photoFolder, std::filesystem::path uploadFolder,
               std::chrono::seconds uploadLifetime);

    // Makes the nick's waiting upload the member's photo; false when there is none, when it
    // waited too long or when it is not a JPEG file of at most LargestPhoto bytes.
    bool confirm(std::string_view nick, std::int64_t member) const;

    // The bytes of the member's photo, if there is one.
    std::optional<std::string> photoOf(std::int64_t member) const;

    // Removes the uploads that waited longer than their lifetime.
    void removeExpiredUploads() const;

    const std::filesystem::path& photoFolder() const { return photoFolder_; }
    const std::filesystem::path& uploadFolder() const { return uploadFolder_; }

private:
    bool expired(const std::filesystem::path& upload) const;
    std::filesystem::path uploadOf(std::string_view nick) const;

    std::filesystem::path photoFolder_;
    std::filesystem::path uploadFolder_;
    std::chrono::seconds uploadLifetime_;
};

} // namespace MoxService
