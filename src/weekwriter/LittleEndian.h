#pragma once
// Integers as containers store them: little-endian, 2 or 4 bytes.

#include "base/MemoryStream.h"

#include <cstddef>
#include <cstdint>

namespace kanavo {

inline void writeLittleEndian(MemoryStream& stream, std::uint32_t value, std::size_t width) {
    std::uint8_t bytes[4];
    for (std::size_t i = 0; i < width; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    stream.write(bytes, width);
}

} // namespace kanavo
