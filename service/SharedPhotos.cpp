/*
 * Hands out one photo buffer per member through weak references tagged with the store generation,
 * all behind one mutex.
 */
#include "service/SharedPhotos.h"

namespace MoxService {

std::shared_ptr<const std::string> SharedPhotos::find(std::int64_t member, std::uint64_t generation)
{
    std::lock_guard lock(mutex_);
    const auto found = kept_.find(member);
    // lock() gives null once every connection has released the buffer.
    if (found == kept_.end() || found->second.generation != generation)
        return nullptr;
    return found->second.photo.lock();
}

void SharedPhotos::keep(std::int64_t member, std::uint64_t generation, const std::shared_ptr<const std::string>& photo)
{
    std::lock_guard lock(mutex_);
    // Expired entries are swept only here, on each keep.
    std::erase_if(kept_, [](const auto& entry) { return entry.second.photo.expired(); });
    kept_[member] = Kept{generation, photo};
}

} // namespace MoxService
