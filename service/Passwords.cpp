/*
 * Wraps libsodium's Argon2id string hashing and checking, with a process-wide counting semaphore
 * bounding how many run at once. hashPassword and verifyPassword each hold a HashSlot for the
 * length of their libsodium call, and initPasswords must succeed before either is used.
 */
#include "service/Passwords.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace MoxService {
namespace {

constexpr unsigned long long OpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t MemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// Each hash or check takes MemLimit bytes; at most this many run at once, whatever the number
// of request threads.
constexpr std::ptrdiff_t ConcurrentHashes = 4;
std::counting_semaphore<ConcurrentHashes> hashSlots(ConcurrentHashes);

class HashSlot {
public:
    // Blocks until one of the ConcurrentHashes slots is free; the destructor returns the slot even
    // when the call throws.
    HashSlot() { hashSlots.acquire(); }
    ~HashSlot() { hashSlots.release(); }
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;
};

} // namespace

bool initPasswords()
{
    // sodium_init returns 1 when libsodium is already initialised, so only a negative result fails
    // and repeated calls return true.
    if (sodium_init() < 0)
        return false;
    return true;
}

std::string hashPassword(std::string_view password)
{
    char hash[crypto_pwhash_STRBYTES];
    HashSlot slot;
    if (crypto_pwhash_str(hash, password.data(), password.size(), OpsLimit, MemLimit) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool verifyPassword(std::string_view hash, std::string_view password)
{
    // crypto_pwhash_str_verify needs a zero-terminated string, which a string_view need not be;
    // the copy is made before a slot is taken.
    const std::string terminated(hash);
    HashSlot slot;
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

} // namespace MoxService
