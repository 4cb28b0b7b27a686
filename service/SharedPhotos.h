#pragma once
// Members' photos on their way to clients: one buffer per photo, however many connections send
// it at once, instead of a copy per connection. Nothing is kept once the last connection has
// sent it, and a buffer read before the store changed is not handed out again.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace MoxService {

class SharedPhotos {
public:
    // The photo's buffer while a connection still sends it and the store has not changed since.
    std::shared_ptr<const std::string> find(std::int64_t member, std::uint64_t generation);
    void keep(std::int64_t member, std::uint64_t generation, const std::shared_ptr<const std::string>& photo);

private:
    struct Kept {
        std::uint64_t generation = 0;
        std::weak_ptr<const std::string> photo;
    };
    std::mutex mutex_;
    std::unordered_map<std::int64_t, Kept> kept_;
};

} // namespace MoxService
