#pragma once
// Members' photos, kept in the store so that every service process on one store serves the
// same ones. The upload server (photo_ftp.py) asks whether an upload for a nick may start and
// hands in each finished one (PhotoUploadDoor); it waits in the store as the member's pending
// upload, nobody's photo yet, and becomes the member's photo only when the member confirms
// it with the password and the digest of the bytes it sent (PhotoConfirm). An upload not
// confirmed in time is thrown away.
#include "service/PhotoNames.h"
#include "service/JpegFrame.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

class Database;

// The largest photo kept or served.
constexpr std::size_t LargestPhoto = 1024 * 1024;
// The only size a confirmed photo may have, as the game shows it.
constexpr int PhotoWidth = 200;
constexpr int PhotoHeight = 250;


// The digest of a photo's bytes as PhotoConfirm carries it: SHA-256, 64 lowercase hex digits.
std::string photoDigest(std::string_view bytes);

struct PhotoRules {
    std::chrono::seconds uploadLifetime{600};     // an upload waits this long for its confirmation
    std::int64_t pendingBytes = 64 * 1024 * 1024; // all pending uploads together at most
    int pendingPerAddress = 3;                    // pending uploads sent from one address at most
    int uploadsPerAddress = 20;                   // uploads taken from one address per lifetime
};

class PhotoStore {
public:
    PhotoStore(Database& database, PhotoRules rules = {});

    // May an upload for the nick (Windows-1251) start from the address? Only for a member, and
    // while the address and the pending uploads are within their bounds.
    bool mayUpload(std::string_view nick, std::string_view address) const;

    // Keeps a finished upload as the member's pending upload (it replaces an earlier one); its
    // digest, or nothing when it is refused (no member, not a JPEG file of at most LargestPhoto
    // bytes, or a bound reached).
    std::optional<std::string> takeUpload(std::string_view nick, std::string_view address,
                                          std::string_view bytes) const;

    // Makes the member's pending upload with this digest the member's photo; false when none
    // waits, it waited too long, or it is not a JPEG of exactly PhotoWidth x PhotoHeight.
    bool confirm(std::int64_t member, std::string_view digest) const;

    struct Photo {
        std::string digest; // its ETag
        std::shared_ptr<const std::string> bytes;
    };
    // The confirmed photo of the nick's member, if there is one. The bytes come from a copy
    // kept in memory as long as the store holds the same photo.
    std::optional<Photo> photoOf(std::string_view nick) const;

private:
    bool withinAddressRate(std::string_view address, bool count) const;

    Database& database_;
    const PhotoRules rules_;
    mutable std::mutex mutex_;
    struct RecentUploads {
        int count = 0;
        std::chrono::steady_clock::time_point windowStart;
    };
    mutable std::unordered_map<std::string, RecentUploads> recentUploads_; // per address
    mutable std::unordered_map<std::int64_t, Photo> copies_;                // per member
    mutable std::size_t copiedBytes_ = 0;
};

} // namespace MoxService
