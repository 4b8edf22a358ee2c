#pragma once
// How a container's payload is enciphered: Blowfish with 16 rounds in ECB mode over whole
// 8-byte blocks, keyed with the key's bytes, of which the length counts only modulo 256
// (it is held in one byte).

#include "schedule/Blowfish.h"

#include <cstddef>
#include <string_view>

namespace kanavo {

inline constexpr std::size_t kCipherBlockSize = 8;

// Keys `cipher` for a payload; false for a weak key. Throws std::invalid_argument for an
// empty key (length 0 modulo 256).
bool setStreamKey(Blowfish& cipher, std::string_view key);

} // namespace kanavo
