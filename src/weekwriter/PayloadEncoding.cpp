/*
 * Produces the writer's side of a container payload: CompressStream puts the uncompressed byte
 * count in front of the lh5 bit stream, and EncryptStream pads the stream to whole cipher blocks,
 * ending with a byte that counts the padding, then enciphers every block in place.
 */
#include "weekwriter/PayloadEncoding.h"

#include "schedule/QuorStreamRoutines.h"
#include "schedule/StreamCipher.h"
#include "weekwriter/Lh5Encoder.h"
#include "weekwriter/LittleEndian.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace kanavo {

void CompressStream(MemoryStream& source, MemoryStream& dest) {
    // Clamping the position to the size lets a source positioned past its end compress as an empty
    // input, where an unclamped subspan offset would be out of range.
    const auto input = source.bytes().subspan(std::min(source.position(), source.size()));
    if (input.size() > kMaxExpandedSize) {
        throw std::invalid_argument("too large to compress");
    }
    source.setPosition(source.size());
    writeLittleEndian(dest, static_cast<std::uint32_t>(input.size()), 4);
    dest.write(lh5Encode(input));
}

void EncryptStream(MemoryStream& stream, std::string_view key) {
    Blowfish cipher;
    if (!setStreamKey(cipher, key)) {
        throw std::invalid_argument("Blowfish key is weak");
    }
    auto& bytes = stream.buffer();
    // With 8-byte blocks, a 13-byte stream gets 2 zeros and the byte 2, reaching 16. A stream that
    // is already a multiple of 8 gains a whole block of 7 zeros and the byte 7.
    const std::size_t padding = kCipherBlockSize - 1 - bytes.size() % kCipherBlockSize;
    bytes.resize(bytes.size() + padding, 0);
    bytes.push_back(static_cast<std::uint8_t>(padding));
    for (std::size_t offset = 0; offset < bytes.size(); offset += kCipherBlockSize) {
        cipher.encryptBlock(bytes.data() + offset);
    }
}

} // namespace kanavo
