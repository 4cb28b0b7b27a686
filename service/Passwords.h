#pragma once
// Member passwords, kept only as Argon2id hashes (libsodium's crypto_pwhash_str).
#include <string>
#include <string_view>

namespace MoxService {

// Initialises libsodium; false when it cannot run on this machine.
bool initPasswords();

// A self-describing Argon2id hash with a fresh salt. Throws std::runtime_error when out of memory.
std::string hashPassword(std::string_view password);

// True when the password matches the stored hash.
bool verifyPassword(std::string_view hash, std::string_view password);

} // namespace MoxService
