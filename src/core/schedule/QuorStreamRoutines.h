#pragma once
// The two transformations a container's payload may carry, lh5 compression and
// Blowfish encipherment, undone. Their inverses are in the week writer's PayloadEncoding.h.

#include "base/MemoryStream.h"

#include <cstddef>
#include <string_view>

namespace kanavo {

// Largest directory a container may hold, expanded or stored. Weekly files expand to
// well under a megabyte; a larger claim is treated as corruption rather than allocated.
// The fuzz build sets a lower cap, so that its inputs explore the decoder instead of
// spending their time inflating a few bytes into many megabytes.
#ifndef KANAVO_MAX_EXPANDED_SIZE
#define KANAVO_MAX_EXPANDED_SIZE (64u * 1024u * 1024u)
#endif
inline constexpr std::size_t kMaxExpandedSize = KANAVO_MAX_EXPANDED_SIZE;

// Source is positioned at a compressed payload: a signed 32-bit little-endian expanded
// size, then the lh5 bit stream (every remaining byte). Appends the expanded bytes to
// Dest at its position. A size of 0 or less expands to nothing. Throws
// ECorruptFile("Compressed file is corrupt") on an inconsistent table, a size above
// kMaxExpandedSize, or a bit stream that ends before that size is reached.
void DecompressStream(MemoryStream& source, MemoryStream& dest);

// Deciphers the whole stream in place (Blowfish, ECB, whole 8-byte blocks; a shorter
// tail stays as it is), then drops the padding: the last byte n and the n bytes before
// it. Returns with the stream unchanged when it is empty or the key is weak.
// Throws std::invalid_argument for an empty key (length 0 modulo 256) and EStreamError
// when the pad count is larger than the data.
void DecryptStream(MemoryStream& stream, std::string_view key);

} // namespace kanavo
