#pragma once
// The inverses of DecompressStream and DecryptStream (schedule/QuorStreamRoutines.h): what
// a writer applies to a container's payload.

#include "base/MemoryStream.h"

#include <string_view>

namespace kanavo {

// Reads Source from its position to the end and appends the compressed payload (a 32-bit
// little-endian size field and the lh5 bit stream) to Dest. Throws std::invalid_argument
// when Source holds more than kMaxExpandedSize bytes, which no reader would expand.
void CompressStream(MemoryStream& source, MemoryStream& dest);

// Pads the stream with n zero bytes and a byte holding n (n from 0 to 7) to a multiple of
// 8 and enciphers it in place. Throws std::invalid_argument for an empty or weak key,
// since nothing could read the result back.
void EncryptStream(MemoryStream& stream, std::string_view key);

} // namespace kanavo
