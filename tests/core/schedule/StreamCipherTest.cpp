/*
 * Tests EncryptStream and DecryptStream, which wrap Blowfish blocks in a padding scheme.
 * Encryption pads the data with zeros and ends it with a count byte, so five bytes become
 * 0xA0..0xA4, 0, 0, 2 in one enciphered block. Decryption deciphers each whole 8-byte block,
 * leaves a shorter tail as it is, then reads the last byte as the number of padding bytes to drop
 * besides itself. The fixture keys its own Blowfish with the same key, so tests can build
 * ciphertexts by hand, including ones EncryptStream never writes.
 */
#include "schedule/Blowfish.h"
#include "schedule/QuorStreamRoutines.h"
#include "weekwriter/PayloadEncoding.h"

#include "base/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kanavo {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kKey = "weekly";

class StreamCipherTest : public ::testing::Test {
protected:
    StreamCipherTest() {
        const auto* key = reinterpret_cast<const std::uint8_t*>(kKey.data());
        // SetCipherKey reports success; a failure here would make every hand-built block in the
        // fixture meaningless.
        EXPECT_TRUE(cipher.SetCipherKey(key, kKey.size(), 16));
    }

    // Enciphers the whole 8-byte blocks of `plain`, leaving a shorter tail as it is.
    Bytes encipherBlocks(Bytes plain) const {
        // `offset + 8 <= size` stops before a partial block: for 13 bytes only offset 0 is
        // enciphered.
        for (std::size_t offset = 0; offset + 8 <= plain.size(); offset += 8) {
            cipher.encryptBlock(plain.data() + offset);
        }
        return plain;
    }

    // Deciphers a copy held in a memory stream and returns the resulting bytes.
    static Bytes decrypted(const Bytes& data, std::string_view key = kKey) {
        MemoryStream stream(data);
        DecryptStream(stream, key);
        return {stream.bytes().begin(), stream.bytes().end()};
    }

    Blowfish cipher;
};

Bytes sequence(std::size_t length) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Bytes count up from 0xA0, so every value is distinct for the lengths of at most 20 used
        // here.
        bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    return bytes;
}

TEST_F(StreamCipherTest, DecipheredCountByteCutsThePadding) {
    Bytes plain = sequence(16);
    // A count of 3 drops three padding bytes plus the count byte: 16 - 4 = 12 bytes remain.
    plain[15] = 3;
    const Bytes expected(plain.begin(), plain.begin() + 12);
    EXPECT_EQ(decrypted(encipherBlocks(plain)), expected);
}

TEST_F(StreamCipherTest, ShortTailStaysAsItIsAndHoldsTheCount) {
    Bytes plain = sequence(13);
    // Bytes 8..12 are the plain tail; its last byte, 2, leaves 13 - 1 - 2 = 10 bytes.
    plain[12] = 2;
    const Bytes data = encipherBlocks(plain);
    ASSERT_EQ(Bytes(data.begin() + 8, data.end()), Bytes(plain.begin() + 8, plain.end()));
    EXPECT_EQ(decrypted(data), Bytes(plain.begin(), plain.begin() + 10));
}

TEST_F(StreamCipherTest, CountOfZeroDropsOnlyTheCountByte) {
    EXPECT_EQ(decrypted(Bytes{0}), Bytes{});
    EXPECT_EQ(decrypted(Bytes{7, 0}), Bytes{7});
}

TEST_F(StreamCipherTest, CountLargerThanTheDataIsAStreamError) {
    // A count of 1 needs 2 bytes but only 1 is present; likewise 8 plus the count byte exceeds an
    // 8-byte stream.
    EXPECT_THROW(decrypted(Bytes{1}), EStreamError);
    Bytes plain = sequence(8);
    plain[7] = 8;
    EXPECT_THROW(decrypted(encipherBlocks(plain)), EStreamError);
}

TEST_F(StreamCipherTest, EmptyStreamIsLeftAloneWhateverTheKey) {
    // An empty stream returns before the key is checked, so even an empty key raises nothing.
    EXPECT_EQ(decrypted({}), Bytes{});
    EXPECT_EQ(decrypted({}, ""), Bytes{});
}

TEST_F(StreamCipherTest, EmptyKeyIsRejected) {
    EXPECT_THROW(decrypted(Bytes{0}, ""), std::invalid_argument);
    MemoryStream stream(Bytes{1, 2, 3});
    EXPECT_THROW(EncryptStream(stream, ""), std::invalid_argument);
}

TEST_F(StreamCipherTest, KeyLengthCountsModulo256) {
    // A 256-character key counts as length 0 and is rejected like an empty key. A 257-character
    // key counts as 1 and deciphers what the one-character key "k" enciphered.
    EXPECT_THROW(decrypted(sequence(16), std::string(256, 'k')), std::invalid_argument);
    const Bytes plain = sequence(15);
    MemoryStream stream(plain);
    EncryptStream(stream, "k");
    DecryptStream(stream, std::string(257, 'k'));
    EXPECT_EQ(Bytes(stream.bytes().begin(), stream.bytes().end()), plain);
}

TEST_F(StreamCipherTest, EncipheringPadsWithZerosAndTheCount) {
    const Bytes plain = sequence(5);
    MemoryStream stream(plain);
    EncryptStream(stream, kKey);
    const Bytes expected = encipherBlocks({0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0, 0, 2});
    EXPECT_EQ(Bytes(stream.bytes().begin(), stream.bytes().end()), expected);
}

TEST_F(StreamCipherTest, RoundTripsEveryLengthAcrossBlockBoundaries) {
    for (std::size_t length = 0; length <= 20; ++length) {
        const Bytes plain = sequence(length);
        MemoryStream stream(plain);
        EncryptStream(stream, kKey);
        // The count byte is always added, so the length always grows to the next multiple of 8: 7
        // bytes become 8, and 8 bytes become 16.
        EXPECT_EQ(stream.size(), (length / 8 + 1) * 8) << length;
        DecryptStream(stream, kKey);
        EXPECT_EQ(Bytes(stream.bytes().begin(), stream.bytes().end()), plain) << length;
    }
}

} // namespace
} // namespace kanavo
