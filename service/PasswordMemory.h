#pragma once
// Passwords that passed their Argon2id check lately, remembered so that the member's next
// calls need no second Argon2id hash: one hash per login, not per call. A password is kept
// only as a keyed BLAKE2b hash under a key drawn at the process's start, held in memory and
// never written anywhere, together with the stored hash it was checked against; an entry is
// forgotten after a while without use, when the member's stored hash changes (a new password),
// when the member is gone, and at once after a failed check for its nick.
#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sodium.h>

namespace MoxService {

class PasswordMemory {
public:
    using Clock = std::chrono::steady_clock;

    // Call after sodium_init().
    explicit PasswordMemory(std::chrono::seconds idleLifetime = std::chrono::minutes(10),
                            std::size_t membersKept = 20000);
    ~PasswordMemory();
    PasswordMemory(const PasswordMemory&) = delete;
    PasswordMemory& operator=(const PasswordMemory&) = delete;

    // True when this password passed the check against this stored hash of this member
    // within the idle lifetime; the entry's lifetime then starts again.
    bool matches(std::string_view nick, std::int64_t member, std::string_view storedHash, std::string_view password,
                 Clock::time_point now = Clock::now());
    // After a successful Argon2id check.
    void remember(std::string_view nick, std::int64_t member, std::string_view storedHash, std::string_view password,
                  Clock::time_point now = Clock::now());
    // After a failed check, or when the member is gone.
    void forget(std::string_view nick);

    std::size_t size() const;

private:
    using Tag = std::array<unsigned char, crypto_generichash_BYTES>;
    struct Entry {
        std::int64_t member = 0;
        Tag tag{};
        Clock::time_point lastUse;
        std::list<std::string>::iterator age; // place in the least-recently-used order
    };

    Tag tagOf(std::string_view nick, std::int64_t member, std::string_view storedHash,
              std::string_view password) const;

    const std::chrono::seconds idleLifetime_;
    const std::size_t membersKept_;
    unsigned char* key_; // crypto_generichash_KEYBYTES in guarded memory
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> byLastUse_; // most recently used first
};

} // namespace MoxService
