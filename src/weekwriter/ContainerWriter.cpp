/*
 * Collects named byte entries and writes them as one container: two flag bytes, then the directory
 * (signature, entry count, then each name and its data with their lengths), compressed and
 * enciphered as set. Entries are sorted only when saving, so AddStream calls may come in any
 * order.
 */
#include "weekwriter/ContainerWriter.h"

#include "base/Cp1251.h"
#include "schedule/QuorStreamCol.h"
#include "weekwriter/LittleEndian.h"
#include "weekwriter/PayloadEncoding.h"

#include <algorithm>
#include <stdexcept>

namespace kanavo {

void ContainerWriter::AddStream(std::string_view name, std::vector<std::uint8_t> data) {
    // Replacing keeps the first spelling of the name and its place; only the data changes.
    const auto same = std::find_if(m_entries.begin(), m_entries.end(),
                                   [name](const Entry& e) { return cp1251::equalsIgnoreCase(e.name, name); });
    if (same != m_entries.end()) {
        same->data = std::move(data);
        return;
    }
    m_entries.push_back({std::string(name), std::move(data)});
}

void ContainerWriter::SaveToStream(MemoryStream& dest) const {
    // Name order, the order in which the reader lists the entries.
    std::vector<const Entry*> ordered;
    for (const Entry& entry : m_entries) {
        ordered.push_back(&entry);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const Entry* a, const Entry* b) { return cp1251::compareIgnoreCase(a->name, b->name) < 0; });

    MemoryStream directory;
    directory.write(ContainerSignature.data(), ContainerSignature.size());
    writeLittleEndian(directory, static_cast<std::uint32_t>(ordered.size()), 4);
    for (const Entry* entry : ordered) {
        // The name length must fit the 2-byte field and the data length the 4-byte field as a
        // non-negative 32-bit value.
        if (entry->name.size() > 0xFFFF || entry->data.size() > 0x7FFFFFFF) {
            throw std::length_error("entry too large for a container");
        }
        // Example: name "a" with 3 bytes of data takes 2 + 1 + 4 + 3 = 10 directory bytes.
        writeLittleEndian(directory, static_cast<std::uint32_t>(entry->name.size()), 2);
        directory.write(entry->name.data(), entry->name.size());
        writeLittleEndian(directory, static_cast<std::uint32_t>(entry->data.size()), 4);
        directory.write(entry->data);
    }
    MemoryStream payload;
    if (Compressed) {
        // Writing left the position at the end, so it is rewound for the compressor to read the
        // directory from its start.
        directory.setPosition(0);
        CompressStream(directory, payload);
    } else {
        payload = std::move(directory);
    }
    if (Encrypted) {
        // Encryption runs on the already compressed payload, so a reader deciphers before it
        // decompresses.
        EncryptStream(payload, Key);
    }
    // The flags stay outside the payload, neither compressed nor enciphered, so a reader learns
    // from them how to undo the rest.
    const std::uint8_t flags[2] = {Compressed ? kCompressedFlag : kFlagOff,
                                   Encrypted ? kEncryptedFlag : kFlagOff};
    dest.write(flags, 2);
    dest.write(payload.bytes());
}

} // namespace kanavo
