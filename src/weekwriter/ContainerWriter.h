#pragma once
// Writes the stream container that TQuorStreams reads (its layout is described in
// schedule/QuorStreamCol.h): the entries in name order, compressed and enciphered as asked.

#include "base/MemoryStream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kanavo {

class ContainerWriter {
public:
    bool Compressed = true;
    bool Encrypted = false;
    std::string Key; // for Encrypted: 1 to 255 bytes, not a weak key

    // Adds an entry, or replaces the content of the entry of that name (names compare
    // without regard to case, as the reader compares them).
    void AddStream(std::string_view name, std::vector<std::uint8_t> data);
    // Appends the container at dest's position. Throws std::length_error for a name over
    // 65535 bytes or data over 2 GB, and what CompressStream and EncryptStream throw.
    void SaveToStream(MemoryStream& dest) const;

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> data;
    };
    std::vector<Entry> m_entries; // in the order added
};

} // namespace kanavo
