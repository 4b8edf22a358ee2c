/*
 * Expands an lh5-compressed payload. It reads a little-endian size prefix and checks it against
 * kMaxExpandedSize, then passes every remaining source byte to the decoder and appends the result
 * to dest.
 */
#include "schedule/QuorStreamRoutines.h"

#include "base/Errors.h"
#include "schedule/Lh5Decoder.h"

#include <cstdint>
#include <vector>

namespace kanavo {

void DecompressStream(MemoryStream& source, MemoryStream& dest) {
    std::uint8_t sizeField[4];
    if (source.read(sizeField, 4) < 4) {
        throw ECorruptFile("Compressed file is corrupt", "no expanded size");
    }
    // The bytes are joined as unsigned and then cast to signed, so FF FF FF FF reads as -1, which
    // the next check turns into an empty expansion.
    const auto expanded = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(sizeField[0]) | static_cast<std::uint32_t>(sizeField[1]) << 8 |
        static_cast<std::uint32_t>(sizeField[2]) << 16 | static_cast<std::uint32_t>(sizeField[3]) << 24);
    if (expanded <= 0) {
        return;
    }
    if (static_cast<std::size_t>(expanded) > kMaxExpandedSize) {
        throw ECorruptFile("Compressed file is corrupt", "expanded size above the limit");
    }
    const auto bits = source.bytes().subspan(source.position());
    // Moving source to its end marks the whole bit stream as consumed.
    source.setPosition(source.size());
    std::vector<std::uint8_t> out;
    lh5Decode(bits, static_cast<std::size_t>(expanded), out);
    dest.write(out);
}

} // namespace kanavo
