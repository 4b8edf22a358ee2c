/*
 * Tests the loader of a stream container, which is two flag bytes followed by a directory: a
 * signature, a 4-byte little-endian count, then entries of a 2-byte name length, the name, a
 * 4-byte data size and the data. Helpers build directories byte by byte, so malformed counts,
 * sizes and signatures can be fed to LoadFromStream. Other tests write containers with
 * ContainerWriter and read them back. The checks cover name order, duplicates, lookup and removal,
 * and what the collection holds after a failed load: a corrupt container leaves the earlier
 * contents, while a read error leaves the entries read before it.
 */
#include "schedule/QuorStreamCol.h"
#include "base/Errors.h"
#include "schedule/QuorStreamRoutines.h"
#include "weekwriter/ContainerWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace kanavo;

namespace {

// One directory entry; an explicit size lets a test declare a data length that differs from the
// bytes written, such as 1000 for two bytes, or -2.
struct RawEntry {
    std::string name;
    std::string data;
    std::int32_t size = -1; // -1: the data's own size
};

// Appends the low `width` bytes of v, least significant first: v = 0x0102 with width 2 gives 02
// 01. A negative size cast to uint32, such as -2, is written as FE FF FF FF.
void putInt(std::vector<std::uint8_t>& out, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// A directory written byte by byte, so that tests can write what no writer would.
std::vector<std::uint8_t> directory(const std::vector<RawEntry>& entries,
                                    std::optional<std::int32_t> count = std::nullopt) {
    std::vector<std::uint8_t> out(ContainerSignature.begin(), ContainerSignature.end());
    // The count defaults to the number of entries, but a test may override it to claim more
    // entries than follow, or a negative number.
    putInt(out, static_cast<std::uint32_t>(count.value_or(static_cast<std::int32_t>(entries.size()))), 4);
    for (const RawEntry& e : entries) {
        putInt(out, static_cast<std::uint32_t>(e.name.size()), 2);
        out.insert(out.end(), e.name.begin(), e.name.end());
        putInt(out,
               static_cast<std::uint32_t>(e.size == -1 ? static_cast<std::int32_t>(e.data.size()) : e.size),
               4);
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    return out;
}

// The tests use '&' in the first flag byte for a compressed payload and '*' in the second for an
// enciphered one. Other first bytes, such as the 0x00 in the sorting test, load as a plain stored
// directory.
MemoryStream stored(const std::vector<std::uint8_t>& dir, char flag0 = ' ', char flag1 = ' ') {
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(flag0), static_cast<std::uint8_t>(flag1)};
    bytes.insert(bytes.end(), dir.begin(), dir.end());
    return MemoryStream(std::move(bytes));
}

// GetStream leaves the destination empty for an unknown name, so this returns "" both for a
// missing stream and for an empty one.
std::string content(const TQuorStreams& q, const std::string& name) {
    MemoryStream s;
    q.GetStream(name, s);
    return std::string(s.bytes().begin(), s.bytes().end());
}

std::vector<std::string> names(const TQuorStreams& q) {
    std::vector<std::string> out;
    for (int i = 0; i < q.Count(); ++i) {
        out.push_back(q.Names(i));
    }
    return out;
}

// A stored container whose directory, of no entries, is one byte larger than an expanded
// one may be.
MemoryStream storedAboveTheCap() {
    // After the signature the bytes stay zero, so the count reads as 0 and only the directory's
    // length makes the container corrupt.
    std::vector<std::uint8_t> bytes(2 + kMaxExpandedSize + 1, 0);
    bytes[0] = bytes[1] = ' ';
    std::copy(ContainerSignature.begin(), ContainerSignature.end(), bytes.begin() + 2);
    return MemoryStream(std::move(bytes));
}

// A collection holding one entry "old", to show what a failed load keeps.
TQuorStreams loadedWithOld() {
    TQuorStreams q;
    MemoryStream s = stored(directory({{"old", "kept"}}));
    q.LoadFromStream(s);
    return q;
}

} // namespace

// A fresh collection reports Compressed; after a load both flags follow the file's flag bytes.
TEST(QuorStreams, EmptyStoredContainer) {
    TQuorStreams q;
    EXPECT_TRUE(q.Compressed);
    EXPECT_FALSE(q.Encrypted);
    MemoryStream s = stored(directory({}));
    s.setPosition(5); // the load starts at 0 wherever the source stands
    q.LoadFromStream(s);
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.Compressed);
    EXPECT_FALSE(q.Encrypted);
}

// Sorting is case-insensitive, so "A" precedes "b". The later duplicate "B" (data "4") is dropped
// because "b" was read first, which is why looking up "B" returns "1".
TEST(QuorStreams, NamesAreSortedCaseInsensitivelyAndTheFirstDuplicateWins) {
    TQuorStreams q;
    MemoryStream s = stored(directory({{"b", "1"}, {"A", "2"}, {"c", "3"}, {"B", "4"}, {"empty", ""}}), 0x00);
    q.LoadFromStream(s);
    EXPECT_EQ(names(q), (std::vector<std::string>{"A", "b", "c", "empty"}));
    EXPECT_EQ(content(q, "a"), "2");
    EXPECT_EQ(content(q, "B"), "1");
    EXPECT_EQ(content(q, "EMPTY"), "");
    // Four names survive, so index 4 is one past the end.
    EXPECT_THROW(q.Names(4), EListError);
    // The error text carries the rejected index.
    try {
        q.Names(-1);
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
}

TEST(QuorStreams, GetAndRemoveStreamRules) {
    TQuorStreams q = loadedWithOld();
    MemoryStream dest;
    dest.write("xyz", 3);
    dest.setPosition(1);
    // "kept" overwrites "yz" from position 1 and extends the stream, giving "xkept".
    q.GetStream("old", dest); // written at the position, then rewound
    EXPECT_EQ(std::string(dest.bytes().begin(), dest.bytes().end()), "xkept");
    EXPECT_EQ(dest.position(), 0u);

    dest.setPosition(2);
    // An unknown name writes nothing but still rewinds the destination.
    q.GetStream("missing", dest);
    EXPECT_EQ(std::string(dest.bytes().begin(), dest.bytes().end()), "xkept");
    EXPECT_EQ(dest.position(), 0u);
    dest.setPosition(2);
    // An empty name returns before touching the destination, so its position stays at 2.
    q.GetStream("", dest);
    EXPECT_EQ(dest.position(), 2u);

    // Empty and unknown names are ignored; matching is case-insensitive, so "OLD" removes "old".
    q.RemoveStream("");
    q.RemoveStream("missing");
    EXPECT_EQ(q.Count(), 1);
    q.RemoveStream("OLD");
    EXPECT_EQ(q.Count(), 0);
}

// Each case loads over a collection already holding "old". Every failure must throw ECorruptFile,
// raise OnCorrupt exactly once, keep "old", and clear both flags.
TEST(QuorStreams, CorruptContainersKeepTheCollectionAsItWas) {
    std::vector<std::uint8_t> badSignature = directory({{"new", "x"}});
    badSignature[0] = 0x00;
    // A compressed payload the decoder must refuse.
    std::vector<std::uint8_t> badCompressed = {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // Only the first five signature bytes, too few to hold a signature.
    std::vector<std::uint8_t> shortPayload(ContainerSignature.begin(), ContainerSignature.begin() + 5);

    struct Case {
        const char* name;
        MemoryStream source;
    };
    Case cases[] = {
        {"signature starting with 00", stored(badSignature)},
        {"exactly two bytes", stored({})},
        {"payload shorter than the signature", stored(shortPayload)},
        {"compressed payload with a bad table", stored(badCompressed, '&')},
        {"compressed payload without its size", stored({1, 2}, '&')},
        {"enciphered with no key", stored(directory({{"new", "x"}}), ' ', '*')},
        {"more streams than a weekly file holds",
         stored(directory({{"new", "x"}}, kMaxContainerStreams + 1))},
        {"a count no file could hold", stored(directory({{"new", "x"}}, 0x7FFFFFFF))},
        {"a stored directory above the cap on expanded data", storedAboveTheCap()},
    };
    for (Case& c : cases) {
        TQuorStreams q = loadedWithOld();
        // With the key cleared and no OnAskForKey handler, the enciphered case has no key to
        // decipher with.
        q.Key = "";
        int corruptEvents = 0;
        q.OnCorrupt = [&](TQuorStreams&) { ++corruptEvents; };
        try {
            q.LoadFromStream(c.source);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ECorruptFile& e) {
            EXPECT_STREQ(e.what(), "File is corrupt.") << c.name;
        }
        EXPECT_EQ(corruptEvents, 1) << c.name;
        EXPECT_EQ(names(q), std::vector<std::string>{"old"}) << c.name;
        EXPECT_FALSE(q.Compressed) << c.name;
        EXPECT_FALSE(q.Encrypted) << c.name;
    }
}

TEST(QuorStreams, TruncatedEntriesAndHostileSizes) {
    {
        // Data shorter than its size: a read error, after the entries before it were kept.
        TQuorStreams q = loadedWithOld();
        // The entry "first" is complete, so it replaces "old" before the oversized "second" runs
        // out of data: a read error, unlike corruption, does not restore the earlier collection.
        MemoryStream s = stored(directory({{"first", "1"}, {"second", "22", 1000}}));
        EXPECT_THROW(q.LoadFromStream(s), EStreamError);
        EXPECT_EQ(names(q), std::vector<std::string>{"first"});
        EXPECT_FALSE(q.Compressed);
    }
    {
        // A count above what follows allocates nothing: the data simply runs out.
        TQuorStreams q;
        // A count equal to kMaxContainerStreams passes the limit check; one entry is read before
        // the stream ends.
        MemoryStream s = stored(directory({{"only", "1"}}, kMaxContainerStreams));
        EXPECT_THROW(q.LoadFromStream(s), EStreamError);
        EXPECT_EQ(q.Count(), 1);
    }
    {
        // A negative size is corrupt, not a copy of the rest.
        TQuorStreams q;
        // The size -2 is written as FE FF FF FF and is refused as corrupt before any data is
        // copied.
        MemoryStream s = stored(directory({{"neg", "rest of the data", -2}}));
        EXPECT_THROW(q.LoadFromStream(s), ECorruptFile);
        EXPECT_EQ(q.Count(), 0);
    }
    {
        TQuorStreams q;
        // A single byte is shorter than the two flag bytes, which is a read error rather than
        // corruption.
        MemoryStream one(std::vector<std::uint8_t>{' '});
        EXPECT_THROW(q.LoadFromStream(one), EStreamError);
    }
    {
        // A count of 0 or less means no entries, whatever follows.
        TQuorStreams q = loadedWithOld();
        // The load succeeds and empties the collection, dropping "old" and the following entry
        // alike.
        MemoryStream s = stored(directory({{"ignored", "1"}}, -3));
        q.LoadFromStream(s);
        EXPECT_EQ(q.Count(), 0);
    }
}

// A container of as many streams as a weekly file may hold, named in descending order and
// with every name given twice: sorted in one go, the first of each name kept.
TEST(QuorStreams, TheMostStreamsAWeeklyFileHoldsLoadInNameOrder) {
    std::vector<RawEntry> entries;
    // `i-- > 0` counts down from kMaxContainerStreams / 2 - 1 to 0, so entries arrive in
    // descending name order.
    for (int i = kMaxContainerStreams / 2; i-- > 0;) {
        char name[16];
        std::snprintf(name, sizeof name, "s%05d", i);
        entries.push_back({name, "first"});
        // The same digits with a capital "S" form a case-insensitive duplicate that comes second,
        // so its data "second" is dropped.
        entries.push_back({std::string("S") + (name + 1), "second"});
    }
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kMaxContainerStreams));
    TQuorStreams q;
    MemoryStream s = stored(directory(entries));
    q.LoadFromStream(s);
    ASSERT_EQ(q.Count(), kMaxContainerStreams / 2);
    EXPECT_EQ(q.Names(0), "s00000");
    EXPECT_EQ(q.Names(q.Count() - 1), "s04999");
    // "S01234" finds "s01234", whose data is "first".
    EXPECT_EQ(content(q, "S01234"), "first");
}

// Each of the four combinations of compression and encipherment must write the expected flag bytes
// and read back the same flags and contents. The key is asked for only when the file is
// enciphered.
TEST(QuorStreams, WrittenContainersReadBackInEveryForm) {
    struct Case {
        bool compressed;
        bool encrypted;
        std::uint8_t flag0;
        std::uint8_t flag1;
    };
    const Case cases[] = {
        {false, false, ' ', ' '}, {true, false, '&', ' '}, {false, true, ' ', '*'}, {true, true, '&', '*'}};
    for (const Case& c : cases) {
        ContainerWriter writer;
        writer.Compressed = c.compressed;
        writer.Encrypted = c.encrypted;
        writer.Key = "secret";
        writer.AddStream("KNV", std::vector<std::uint8_t>(10000, 'a'));
        writer.AddStream("http://x/", {1, 2, 3});
        // "knv" matches "KNV" without regard to case, so its 20000 bytes replace the earlier 10000
        // under the name "KNV".
        writer.AddStream("knv", std::vector<std::uint8_t>(20000, 'b')); // replaces
        MemoryStream file;
        writer.SaveToStream(file);
        EXPECT_EQ(file.bytes()[0], c.flag0);
        EXPECT_EQ(file.bytes()[1], c.flag1);

        TQuorStreams reader;
        std::string asked;
        // The handler records that it was asked and hands over the writer's key.
        reader.OnAskForKey = [&](TQuorStreams&) { return asked = "secret"; };
        reader.LoadFromStream(file);
        EXPECT_EQ(reader.Compressed, c.compressed);
        EXPECT_EQ(reader.Encrypted, c.encrypted);
        EXPECT_EQ(asked.empty(), !c.encrypted);
        EXPECT_EQ(content(reader, "KNV"), std::string(20000, 'b'));
        EXPECT_EQ(content(reader, "http://x/"), "\x01\x02\x03");
    }
}

// Deciphering with the wrong key yields a corrupt container, and the reader's Key stays as it was
// set.
TEST(QuorStreams, AWrongKeyIsCorrupt) {
    ContainerWriter writer;
    writer.Encrypted = true;
    writer.Key = "right";
    writer.AddStream("KNV", {1});
    MemoryStream file;
    writer.SaveToStream(file);
    TQuorStreams reader;
    reader.Key = "wrong";
    EXPECT_THROW(reader.LoadFromStream(file), ECorruptFile);
    EXPECT_EQ(reader.Key, "wrong");
}
