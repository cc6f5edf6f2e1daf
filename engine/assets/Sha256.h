// SHA-256 of a byte string (FIPS 180-4), for the asset pack's manifest: the generator
// records each file's digest and the game checks a pack against them.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The digest of size bytes at data, as 64 lower-case hex digits.
std::string sha256Hex(const void* data, std::size_t size);

}  // namespace engine
