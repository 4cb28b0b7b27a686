/*
 * Caches, per nick, a keyed BLAKE2b tag of a member id, a stored hash and a password that passed a
 * check, so that a later matches call with the same four values can succeed without another
 * password hash. tagOf derives the tag under a random key made in the constructor in
 * sodium-allocated memory. matches and remember compute the tag before taking the mutex, then look
 * up entries_ by nick. entries_ and byLastUse_ share the mutex and must stay in step: each entry's
 * age iterator points at its nick's node in byLastUse_. remember trims entries by count and idle
 * time, and forget removes one nick.
 */
#include "service/PasswordMemory.h"

#include <new>

namespace MoxService {

PasswordMemory::PasswordMemory(std::chrono::seconds idleLifetime, std::size_t membersKept)
    : idleLifetime_(idleLifetime), membersKept_(membersKept),
      key_(static_cast<unsigned char*>(sodium_malloc(crypto_generichash_KEYBYTES)))
{
    // sodium_malloc returns null on failure; throwing here keeps key_ non-null for every later
    // call.
    if (!key_)
        throw std::bad_alloc();
    // Each object draws its own random key, so tags from one instance mean nothing to another.
    crypto_generichash_keygen(key_);
    sodium_mlock(key_, crypto_generichash_KEYBYTES); // kept out of swap where the system allows
}

PasswordMemory::~PasswordMemory()
{
    // sodium_free wipes the key's memory before releasing it.
    sodium_free(key_);
}

// The nick, member and stored hash are hashed with the password, each after its length, so
// that no entry can stand for another member's password.
PasswordMemory::Tag PasswordMemory::tagOf(std::string_view nick, std::int64_t member, std::string_view storedHash,
                                          std::string_view password) const
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_, crypto_generichash_KEYBYTES, crypto_generichash_BYTES);
    // Each part goes in as its 8-byte length and then its bytes, so different splits of the same
    // bytes give different tags: nick "ab" with stored hash "c" differs from nick "a" with "bc".
    const auto add = [&state](std::string_view part) {
        const std::uint64_t length = part.size();
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&length), sizeof length);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.data()), part.size());
    };
    add(nick);
    // The member id enters as its raw 8 bytes in the machine's byte order.
    add(std::string_view(reinterpret_cast<const char*>(&member), sizeof member));
    add(storedHash);
    add(password);
    Tag tag;
    crypto_generichash_final(&state, tag.data(), tag.size());
    return tag;
}

bool PasswordMemory::matches(std::string_view nick, std::int64_t member, std::string_view storedHash,
                             std::string_view password, Clock::time_point now)
{
    // The tag is computed before locking, so the hashing does not hold up other callers.
    const Tag tag = tagOf(nick, member, storedHash, password);
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(std::string(nick));
    if (found == entries_.end())
        return false;
    Entry& entry = found->second;
    // An expired entry is refused here but not removed; only remember's trimming or forget drops
    // it. sodium_memcmp takes the same time wherever the bytes differ.
    if (now - entry.lastUse > idleLifetime_ || entry.member != member
        || sodium_memcmp(entry.tag.data(), tag.data(), tag.size()) != 0)
        return false;
    entry.lastUse = now;
    // splice moves the existing node to the front without reallocating it, so entry.age stays
    // valid.
    byLastUse_.splice(byLastUse_.begin(), byLastUse_, entry.age);
    return true;
}

void PasswordMemory::remember(std::string_view nick, std::int64_t member, std::string_view storedHash,
                              std::string_view password, Clock::time_point now)
{
    const Tag tag = tagOf(nick, member, storedHash, password);
    std::lock_guard lock(mutex_);
    // try_emplace adds a default Entry only for a new nick; an existing entry is reused and its
    // member, tag and time are overwritten below.
    auto [found, added] = entries_.try_emplace(std::string(nick));
    Entry& entry = found->second;
    if (added) {
        // The list keeps its own copy of the nick, which the trim loop uses to find the map entry.
        byLastUse_.push_front(found->first);
        entry.age = byLastUse_.begin();
    } else {
        byLastUse_.splice(byLastUse_.begin(), byLastUse_, entry.age);
    }
    entry.member = member;
    entry.tag = tag;
    entry.lastUse = now;
    // The least recently used go first; so do the ones past their lifetime at the end of the order.
    while (entries_.size() > membersKept_
           || (!byLastUse_.empty() && now - entries_.at(byLastUse_.back()).lastUse > idleLifetime_)) {
        // The back is the least recently used entry. The loop stops once the count fits and the
        // back is within its idle lifetime, so a 20001st nick evicts one entry besides any expired
        // ones at the end.
        entries_.erase(byLastUse_.back());
        byLastUse_.pop_back();
    }
}

void PasswordMemory::forget(std::string_view nick)
{
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(std::string(nick));
    if (found == entries_.end())
        return;
    // The list node is erased first, through the iterator stored in the entry, and only then the
    // entry that holds that iterator.
    byLastUse_.erase(found->second.age);
    entries_.erase(found);
}

std::size_t PasswordMemory::size() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace MoxService
