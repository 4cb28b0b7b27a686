#pragma once
// Members' photos, kept in the store so that every service process on one store serves the
// same ones. The upload server (photo_ftp.py) asks whether an upload for a nick may start and
// hands in each finished one (PhotoUploadDoor); it waits in the store as the member's pending
// upload, nobody's photo yet, and becomes the member's photo only when the member confirms
// it with the password and the digest of the bytes it sent (PhotoConfirm). An upload not
// confirmed in time is thrown away.
#include "service/PhotoNames.h"
#include "service/JpegFrame.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

class Database;

// The largest upload taken.
constexpr std::size_t LargestPhoto = 1024 * 1024;
// The only size a confirmed photo may have, as the game shows it.
constexpr int PhotoWidth = 200;
constexpr int PhotoHeight = 250;
// The largest photo confirmed: well above what a JPEG of 200 x 250 pixels needs at its best
// quality (its pixels alone are 150,000 bytes; the game's own are 10 to 40 KB), so 128 of them
// fill the photos kept in memory.
constexpr std::size_t LargestConfirmedPhoto = 256 * 1024;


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
    // waits, it waited too long, it is larger than LargestConfirmedPhoto or it is not a JPEG
    // of exactly PhotoWidth x PhotoHeight.
    bool confirm(std::int64_t member, std::string_view digest) const;

    struct Photo {
        std::string digest; // its ETag
        std::shared_ptr<const std::string> bytes;
    };
    // The confirmed photo of a member as the store names it now.
    struct PhotoName {
        std::int64_t member = 0;
        std::string digest;
    };
    // The nick's member's confirmed photo, if there is one: one lookup in the store.
    std::optional<PhotoName> currentPhoto(std::string_view nick) const;
    // The copy kept in memory of that photo, if there is one; reads nothing.
    std::optional<Photo> keptCopy(const PhotoName& name) const;
    // Reads the photo from the store and keeps a copy of it in memory; the copies together
    // stay within 32 MB, the least recently served going first. Nothing when the photo was
    // replaced meanwhile.
    std::optional<Photo> readPhoto(const PhotoName& name) const;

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
    struct Copy {
        Photo photo;
        std::list<std::int64_t>::iterator lastServed; // its place in servedOrder_
    };
    mutable std::unordered_map<std::int64_t, Copy> copies_; // per member
    mutable std::list<std::int64_t> servedOrder_;           // members, the latest served first
    mutable std::size_t copiedBytes_ = 0;
    // One read of a photo at a time: requests that miss the same photo together wait for one
    // read and share its copy (a member's reads take the lock of its id's stripe).
    mutable std::array<std::mutex, 16> readLocks_;
};

} // namespace MoxService
