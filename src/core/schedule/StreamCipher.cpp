/*
 * Deciphers a payload in place with a cipher keyed through setStreamKey, then removes the trailing
 * padding the last byte counts.
 */
#include "schedule/StreamCipher.h"

#include "base/Errors.h"
#include "schedule/QuorStreamRoutines.h"

namespace kanavo {

bool setStreamKey(Blowfish& cipher, std::string_view key) {
    constexpr int kRounds = 16;
    // Only the key length modulo 256 is passed, so a 256-byte key keys as empty.
    return cipher.SetCipherKey(reinterpret_cast<const std::uint8_t*>(key.data()), key.size() % 256, kRounds);
}

void DecryptStream(MemoryStream& stream, std::string_view key) {
    if (stream.size() == 0) {
        return;
    }
    Blowfish cipher;
    if (!setStreamKey(cipher, key)) {
        return;
    }
    auto& bytes = stream.buffer();
    // Only whole 8-byte blocks are deciphered. A shorter tail stays as stored.
    for (std::size_t offset = 0; offset + kCipherBlockSize <= bytes.size(); offset += kCipherBlockSize) {
        cipher.decryptBlock(bytes.data() + offset);
    }
    // The last byte n counts the pad bytes before it. For example, 16 bytes ending in 3 keep
    // 16-3-1 = 12 bytes.
    const std::size_t padding = bytes.back();
    if (padding >= bytes.size()) {
        throw EStreamError();
    }
    stream.setSize(bytes.size() - padding - 1);
}

} // namespace kanavo
