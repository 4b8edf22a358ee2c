/*
 * Loads a container of named byte streams and serves them by name. LoadFromStream reads two flag
 * bytes, optionally deciphers and expands the rest, checks the signature, and passes the result to
 * readDirectory. readDirectory parses a count, then entries made of a name length, the name, a
 * size and the data. Entries stay sorted by CP1251 name, ignoring case, which the binary searches
 * rely on. Every refusal goes through corrupt.
 */
#include "schedule/QuorStreamCol.h"

#include "base/Cp1251.h"
#include "base/Errors.h"
#include "schedule/QuorStreamRoutines.h"

#include <algorithm>
#include <cstring>

namespace kanavo {
namespace {

bool startsWithSignature(const MemoryStream& stream) {
    const auto bytes = stream.bytes();
    return bytes.size() >= ContainerSignature.size() &&
           std::equal(ContainerSignature.begin(), ContainerSignature.end(), bytes.begin());
}

// Little-endian: the bytes 34 12 at width 2 give 0x1234.
std::uint32_t readUint(MemoryStream& stream, std::size_t width) {
    std::uint8_t bytes[4] = {};
    stream.readBuffer(bytes, width);
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = value << 8 | bytes[i];
    }
    return value;
}

} // namespace

// Uses the same case-insensitive order that adoptInFileOrder sorts by; with any other order,
// lookups would miss entries.
std::vector<TQuorStreams::Entry>::const_iterator TQuorStreams::lowerBound(std::string_view name) const {
    return std::lower_bound(m_entries.begin(), m_entries.end(), name, [](const Entry& e, std::string_view n) {
        return cp1251::compareIgnoreCase(e.name, n) < 0;
    });
}

const TQuorStreams::Entry* TQuorStreams::find(std::string_view name) const {
    const auto it = lowerBound(name);
    return it != m_entries.end() && cp1251::equalsIgnoreCase(it->name, name) ? &*it : nullptr;
}

// OnCorrupt runs before the throw, so it sees the collection as the failed load left it.
void TQuorStreams::corrupt(const std::string& why) {
    if (OnCorrupt) {
        OnCorrupt(*this);
    }
    throw ECorruptFile("File is corrupt.", why);
}

void TQuorStreams::LoadFromStream(MemoryStream& source) {
    // The key is worked on in a copy and stored only after a full read, so a failed load leaves
    // Key as it was.
    std::string workingKey = Key;
    source.setPosition(0);
    std::uint8_t flags[2];
    source.readBuffer(flags, 2);
    MemoryStream payload;
    payload.copyFrom(source, source.size() - 2);
    payload.setPosition(0);

    const bool encrypted = flags[1] == kEncryptedFlag;
    const bool compressed = flags[0] == kCompressedFlag;
    if (encrypted) {
        if (OnAskForKey) {
            workingKey = OnAskForKey(*this);
        }
        try {
            DecryptStream(payload, workingKey);
        } catch (const std::exception& e) {
            corrupt(std::string("cannot decipher: ") + e.what());
        }
    }
    // A stored payload is checked here, right after deciphering, so a wrong key shows as a missing
    // signature. A compressed one is checked only after expansion.
    if (!compressed && !startsWithSignature(payload)) {
        corrupt("no container signature");
    }
    payload.setPosition(0);
    MemoryStream directory;
    if (compressed) {
        try {
            DecompressStream(payload, directory);
        } catch (const ECorruptFile& e) {
            // This handler comes before the general one, so the decoder's own reason stays in the
            // message.
            corrupt(std::string(e.what()) + ": " + e.detail());
        } catch (const std::exception& e) {
            corrupt(std::string("cannot expand: ") + e.what());
        }
    } else {
        if (payload.size() > kMaxExpandedSize) {
            corrupt("stored directory above the limit");
        }
        directory = std::move(payload);
    }
    if (!startsWithSignature(directory)) {
        corrupt("no directory signature");
    }
    readDirectory(directory);
    Key = std::move(workingKey);
    Compressed = compressed;
    Encrypted = encrypted;
}

void TQuorStreams::readDirectory(MemoryStream& directory) {
    directory.setPosition(ContainerSignature.size());
    const auto count = static_cast<std::int32_t>(readUint(directory, 4));
    if (count > kMaxContainerStreams) {
        corrupt("more streams than a weekly file holds");
    }
    // Earlier entries are dropped before reading, so after a failure only the entries read before
    // the fault remain.
    Clear();
    // Entries are gathered in file order and put in name order once at the end, so that
    // no order of names costs more than a sort. Entries read before a fault are kept.
    std::vector<Entry> read;
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            std::string name(readUint(directory, 2), '\0');
            directory.readBuffer(name.data(), name.size());
            const auto size = static_cast<std::int32_t>(readUint(directory, 4));
            // The four bytes are read unsigned, so any value of 0x80000000 or more turns negative
            // here and is refused.
            if (size < 0) {
                corrupt("negative entry size");
            }
            // The size is not trusted for an allocation before the data is seen to be there.
            if (static_cast<std::size_t>(size) > directory.size() - directory.position()) {
                // With 100 bytes left, a size of 1000000 throws here before any allocation.
                throw EStreamError();
            }
            std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
            directory.readBuffer(data.data(), data.size());
            read.push_back(Entry{std::move(name), std::move(data)});
        }
    } catch (...) {
        // This also runs for the ECorruptFile thrown by corrupt, so partial entries are kept on
        // every failure.
        adoptInFileOrder(std::move(read));
        throw;
    }
    adoptInFileOrder(std::move(read));
}

void TQuorStreams::adoptInFileOrder(std::vector<Entry> entries) {
    const auto byName = [](const Entry& a, const Entry& b) {
        return cp1251::compareIgnoreCase(a.name, b.name) < 0;
    };
    // For "News" followed later by "NEWS", the stable sort keeps "News" ahead, and unique then
    // drops "NEWS".
    std::stable_sort(entries.begin(), entries.end(), byName);
    // Of a name given twice the first stays: stable sorting kept it ahead of the others.
    entries.erase(
        std::unique(entries.begin(), entries.end(),
                    [](const Entry& a, const Entry& b) { return cp1251::equalsIgnoreCase(a.name, b.name); }),
        entries.end());
    m_entries = std::move(entries);
}

void TQuorStreams::GetStream(std::string_view name, MemoryStream& dest) const {
    // An empty name leaves dest untouched, position included. A missing name writes nothing but
    // still rewinds dest.
    if (name.empty()) {
        return;
    }
    if (const Entry* entry = find(name)) {
        dest.write(entry->data);
    }
    dest.setPosition(0);
}

void TQuorStreams::RemoveStream(std::string_view name) {
    if (name.empty()) {
        return;
    }
    const auto it = lowerBound(name);
    if (it != m_entries.end() && cp1251::equalsIgnoreCase(it->name, name)) {
        m_entries.erase(it);
    }
}

void TQuorStreams::Clear() {
    m_entries.clear();
}

const std::string& TQuorStreams::Names(int index) const {
    // Indexes follow name order, not file order.
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
    return m_entries[static_cast<std::size_t>(index)].name;
}

std::vector<std::uint8_t> streamBytes(const TQuorStreams& streams, std::string_view name) {
    MemoryStream data;
    streams.GetStream(name, data);
    return std::move(data.buffer());
}

} // namespace kanavo
