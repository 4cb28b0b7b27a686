/*
 * Keeps pending uploads and confirmed photos in the database as base64 text, plus per-address
 * upload counts and an in-memory cache of photo copies, both guarded by mutex_. mayUpload and
 * takeUpload check the nick, the address's rate and the pending bounds. takeUpload replaces the
 * member's pending row and only then counts the upload against its address. confirm moves a
 * pending upload into photos after checking its size, frame and digest, and deletes expired
 * uploads on the way. currentPhoto names a member's photo, keptCopy answers from the cache, and
 * readPhoto fills the cache under a striped read lock, evicting the least recently served copies
 * to stay within CopiedBytes.
 */
#include "service/Photos.h"

#include "wire/Cp1251.h"
#include "service/ClubMembers.h"
#include "service/Database.h"
#include "service/TextRules.h"

#include <sodium.h>

namespace MoxService {
namespace {

// takeUpload refuses any upload that does not begin with these bytes.
constexpr std::string_view JpegStart = "\xFF\xD8\xFF";
// Past this many addresses counted, the ones whose window has passed are dropped.
constexpr std::size_t AddressesKept = 10000;
// The photos kept in memory together at most; past it the least recently served go.
constexpr std::size_t CopiedBytes = 32 * 1024 * 1024;

std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string toBase64(std::string_view bytes)
{
    // sodium_base64_encoded_len counts the terminating zero, so 3 bytes take 4 characters plus 1.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back(); // the terminating zero
    return text;
}

std::string fromBase64(std::string_view text)
{
    // Each 4 characters get room for 3 bytes, plus 3 spare for a final partial group. 8 characters
    // get a 9-byte buffer for at most 6 bytes, and the decoded length then trims it.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        throw DatabaseError("a stored photo is not base64");
    bytes.resize(length);
    return bytes;
}

} // namespace

std::string photoDigest(std::string_view bytes)
{
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    // The 64 hex digits and a terminating zero fill the 65-byte buffer, which the return turns
    // into a string.
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

PhotoStore::PhotoStore(Database& database, PhotoRules rules) : database_(database), rules_(rules)
{
}

// True while the address has taken fewer uploads than its bound within the window; counts one
// more when asked.
bool PhotoStore::withinAddressRate(std::string_view address, bool count) const
{
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    // The sweep runs only once AddressesKept addresses are counted, and it drops only those whose
    // window has passed, so active ones stay even beyond that count.
    if (recentUploads_.size() >= AddressesKept)
        std::erase_if(recentUploads_, [&](const auto& entry) {
            return now - entry.second.windowStart >= rules_.uploadLifetime;
        });
    if (!count) {
        const auto found = recentUploads_.find(std::string(address));
        // A check without counting passes for an unknown address, for a passed window, or while
        // the count is still under the bound.
        return found == recentUploads_.end() || now - found->second.windowStart >= rules_.uploadLifetime
               || found->second.count < rules_.uploadsPerAddress;
    }
    RecentUploads& recent = recentUploads_[std::string(address)];
    // The window starts at the first counted upload. With uploadsPerAddress 20, a 21st upload
    // within 600 s of it is refused, and the first upload after that starts a new window with a
    // count of 1.
    if (recent.count == 0 || now - recent.windowStart >= rules_.uploadLifetime)
        recent = RecentUploads{0, now};
    if (recent.count >= rules_.uploadsPerAddress)
        return false;
    ++recent.count;
    return true;
}

bool PhotoStore::mayUpload(std::string_view nick, std::string_view address) const
{
    if (!isNick(nick) || !withinAddressRate(address, false))
        return false;
    auto lease = database_.acquire();
    const auto member = memberId(*lease, nick);
    if (!member)
        return false;
    const std::int64_t oldest = nowMs() - std::chrono::milliseconds(rules_.uploadLifetime).count();
    // Only live pending uploads from this address by other members are counted; the member's own
    // is left out because a new upload replaces it.
    Query pending(*lease, "SELECT count(*), coalesce(sum(size), 0) FROM photo_uploads "
                          "WHERE uploaded_at_ms >= ? AND member_id <> ? AND address = ?");
    pending.bind(oldest).bind(*member).bindText(address);
    pending.next();
    if (pending.integer(0) >= rules_.pendingPerAddress)
        return false;
    // The byte bound covers every member's live pending uploads, this member's included.
    Query total(*lease, "SELECT coalesce(sum(size), 0) FROM photo_uploads WHERE uploaded_at_ms >= ?");
    total.bind(oldest);
    total.next();
    return total.integer(0) < rules_.pendingBytes;
}

std::optional<std::string> PhotoStore::takeUpload(std::string_view nick, std::string_view address,
                                                  std::string_view bytes) const
{
    // The cheap checks come before hashing and encoding the bytes; the address is only checked
    // here and is counted at the end.
    if (!isNick(nick) || bytes.size() > LargestPhoto || !bytes.starts_with(JpegStart)
        || !withinAddressRate(address, false))
        return std::nullopt;
    const std::string digest = photoDigest(bytes);
    const std::string text = toBase64(bytes);
    const bool taken = retryingConflicts([&] {
        auto lease = database_.acquire();
        Transaction transaction(*lease);
        const std::int64_t now = nowMs();
        const std::int64_t oldest = now - std::chrono::milliseconds(rules_.uploadLifetime).count();
        // Expired uploads are deleted first, so the counts below need no time filter.
        Query(*lease, "DELETE FROM photo_uploads WHERE uploaded_at_ms < ?").bind(oldest).run();
        const auto member = memberId(*lease, nick);
        if (!member)
            return false;
        {
            Query fromAddress(*lease, "SELECT count(*) FROM photo_uploads WHERE member_id <> ? AND address = ?");
            fromAddress.bind(*member).bindText(address);
            fromAddress.next();
            if (fromAddress.integer(0) >= rules_.pendingPerAddress)
                return false;
            Query total(*lease, "SELECT coalesce(sum(size), 0) FROM photo_uploads WHERE member_id <> ?");
            total.bind(*member);
            total.next();
            // The member's own pending upload is left out of the total because the insert replaces
            // it. With a 64 MB bound and 63.5 MB pending from others, a 600 KB upload is refused.
            if (total.integer(0) + std::int64_t(bytes.size()) > rules_.pendingBytes)
                return false;
        }
        // There is one row per member, so a newer upload overwrites the earlier pending one.
        Query(*lease, "INSERT INTO photo_uploads (member_id, digest, size, address, uploaded_at_ms, bytes) "
                      "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (member_id) DO UPDATE SET digest = excluded.digest, "
                      "size = excluded.size, address = excluded.address, uploaded_at_ms = excluded.uploaded_at_ms, "
                      "bytes = excluded.bytes")
            .bind(*member).bindText(digest).bind(std::int64_t(bytes.size())).bindText(address).bind(now)
            .bindText(text).run();
        transaction.commit();
        return true;
    });
    if (!taken)
        return std::nullopt;
    // The result is ignored; the call only adds one to the address's count.
    withinAddressRate(address, true); // only uploads taken count: a refused one cost no store
    return digest;
}

bool PhotoStore::confirm(std::int64_t member, std::string_view digest) const
{
    auto lease = database_.acquire();
    Transaction transaction(*lease);
    const std::int64_t oldest = nowMs() - std::chrono::milliseconds(rules_.uploadLifetime).count();
    // Expired uploads are deleted before the lookup, so an upload past its lifetime is not found.
    Query(*lease, "DELETE FROM photo_uploads WHERE uploaded_at_ms < ?").bind(oldest).run();
    std::string text;
    {
        Query upload(*lease, "SELECT bytes FROM photo_uploads WHERE member_id = ? AND digest = ?");
        upload.bind(member).bindText(digest);
        if (!upload.next()) {
            transaction.commit(); // the expired ones stay thrown away
            return false;
        }
        text = upload.text(0);
    }
    const std::string bytes = fromBase64(text);
    const auto size = jpegFrameSize(bytes);
    // The digest is computed again from the decoded bytes, so the stored text must still decode to
    // exactly what was sent.
    if (bytes.size() > LargestConfirmedPhoto || !size || size->width != PhotoWidth || size->height != PhotoHeight || photoDigest(bytes) != digest) {
        transaction.commit();
        return false;
    }
    // The base64 text is stored as it came and replaces any earlier photo of the member; the
    // pending row is then deleted.
    Query(*lease, "INSERT INTO photos (member_id, digest, bytes) VALUES (?, ?, ?) ON CONFLICT (member_id) "
                  "DO UPDATE SET digest = excluded.digest, bytes = excluded.bytes")
        .bind(member).bindText(digest).bindText(text).run();
    Query(*lease, "DELETE FROM photo_uploads WHERE member_id = ?").bind(member).run();
    transaction.commit();
    return true;
}

std::optional<PhotoStore::PhotoName> PhotoStore::currentPhoto(std::string_view nick) const
{
    auto lease = database_.acquire();
    // The join yields nothing both for an unknown nick and for a member without a photo.
    Query current(*lease, "SELECT p.member_id, p.digest FROM members m JOIN photos p ON p.member_id = m.id "
                          "WHERE m.nick = ?");
    current.bindText(nick);
    if (!current.next())
        return std::nullopt;
    return PhotoName{current.integer(0), current.text(1)};
}

std::optional<PhotoStore::Photo> PhotoStore::keptCopy(const PhotoName& name) const
{
    std::lock_guard lock(mutex_);
    const auto found = copies_.find(name.member);
    // A copy with another digest is an older photo and counts as missing; readPhoto then replaces
    // it.
    if (found == copies_.end() || found->second.photo.digest != name.digest)
        return std::nullopt;
    servedOrder_.splice(servedOrder_.begin(), servedOrder_, found->second.lastServed);
    return found->second.photo;
}

std::optional<PhotoStore::Photo> PhotoStore::readPhoto(const PhotoName& name) const
{
    // Member ids map onto 16 stripes, e.g. 35 to stripe 3, so distinct members may share a lock.
    std::lock_guard reading(readLocks_[std::size_t(name.member) % readLocks_.size()]);
    // The cache is checked again under the stripe lock, so a request that waited while another
    // read the same photo finds that copy.
    if (auto kept = keptCopy(name))
        return kept;
    std::string text;
    {
        // The store is read without holding mutex_, so cache lookups for other photos go on
        // meanwhile.
        auto lease = database_.acquire();
        Query stored(*lease, "SELECT bytes FROM photos WHERE member_id = ? AND digest = ?");
        stored.bind(name.member).bindText(name.digest);
        if (!stored.next())
            return std::nullopt; // replaced in between: the next request sees the new one
        text = stored.text(0);
    }
    Photo photo{name.digest, std::make_shared<const std::string>(fromBase64(text))};
    std::lock_guard lock(mutex_);
    // An older copy for the member is removed first, so its bytes are not counted twice.
    if (auto found = copies_.find(name.member); found != copies_.end()) {
        copiedBytes_ -= found->second.photo.bytes->size();
        servedOrder_.erase(found->second.lastServed);
        copies_.erase(found);
    }
    // Evicts from the least recently served end until the new photo fits; when the cache is empty,
    // the photo is kept even if it alone exceeds CopiedBytes.
    while (!servedOrder_.empty() && copiedBytes_ + photo.bytes->size() > CopiedBytes) {
        const auto oldest = copies_.find(servedOrder_.back());
        copiedBytes_ -= oldest->second.photo.bytes->size();
        copies_.erase(oldest);
        servedOrder_.pop_back();
    }
    servedOrder_.push_front(name.member);
    copies_.emplace(name.member, Copy{photo, servedOrder_.begin()});
    copiedBytes_ += photo.bytes->size();
    return photo;
}

} // namespace MoxService
