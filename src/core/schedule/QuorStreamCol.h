#pragma once
// TQuorStreams: a set of named byte streams read from one container, the form in which a
// weekly file carries its schedule and banners. The week writer's ContainerWriter makes them.
//
// Container: a compression flag byte ('&' = lh5-compressed), a cipher flag byte ('*' =
// Blowfish-enciphered; blank is "off" for both), then the payload. The payload, deciphered
// and then expanded as the flags say, is the directory: the signature 01..08, a signed
// 32-bit entry count, and per entry a 16-bit name length, the name, a signed 32-bit size
// and the data. All integers are little-endian.

#include "base/MemoryStream.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kanavo {

inline constexpr std::array<std::uint8_t, 8> ContainerSignature = {1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::uint8_t kCompressedFlag = '&';
inline constexpr std::uint8_t kEncryptedFlag = '*';
inline constexpr std::uint8_t kFlagOff = ' ';

// A weekly file holds a schedule and a few banners; a directory that claims more streams
// than this is refused as corrupt before anything is read.
inline constexpr std::int32_t kMaxContainerStreams = 10000;

class TQuorStreams {
public:
    using TOnAskForKey = std::function<std::string(TQuorStreams& sender)>;
    using TNotifyEvent = std::function<void(TQuorStreams& sender)>;

    // How the container last loaded was stored, and the key that opened it.
    bool Compressed = true;
    bool Encrypted = false;
    std::string Key;
    TOnAskForKey OnAskForKey;
    TNotifyEvent OnCorrupt;

    // Replaces the content with the container read from `source`, starting at its position
    // 0 wherever it stands. A container that fails its checks (among them a directory
    // above kMaxExpandedSize or with more than kMaxContainerStreams entries) fires
    // OnCorrupt and throws ECorruptFile("File is corrupt."), leaving the entries, flags and
    // Key as they were. Entry data cut short throws EStreamError after the entries read
    // before it were kept.
    void LoadFromStream(MemoryStream& source);

    // Appends the named entry's content at dest's position (nothing when there is no such
    // entry), then sets dest's position to 0. An empty name does nothing at all.
    void GetStream(std::string_view name, MemoryStream& dest) const;
    void RemoveStream(std::string_view name);
    void Clear();

    int Count() const { return static_cast<int>(m_entries.size()); }
    // The name of the index-th entry in name order; EListError outside 0..Count-1.
    const std::string& Names(int index) const;

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> data;
    };

    // Where `name` stands or would stand in name order.
    std::vector<Entry>::const_iterator lowerBound(std::string_view name) const;
    const Entry* find(std::string_view name) const;
    // Replaces the content with `entries`, given in file order: put in name order, and of
    // a name given twice only the first kept.
    void adoptInFileOrder(std::vector<Entry> entries);
    [[noreturn]] void corrupt(const std::string& why);
    void readDirectory(MemoryStream& directory);

    std::vector<Entry> m_entries;
};

// The whole content of the named entry; empty when there is none.
std::vector<std::uint8_t> streamBytes(const TQuorStreams& streams, std::string_view name);

} // namespace kanavo
