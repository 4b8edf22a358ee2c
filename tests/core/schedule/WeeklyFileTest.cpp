/*
 * Checks the weekly file format end to end: the text header that names the week, the caption
 * parser, and files made by the program's own writer read back with readWeekContent, in both the
 * compressed form and the stored one. Damaged input is probed three ways: a prefix of every
 * length, a body zeroed after the header, and files on disk at the size bound, past it and with no
 * end. Each test builds its own file from kContent, so no test depends on another's state.
 */
#include "schedule/WeeklyFile.h"
#include "TestFiles.h"
#include "base/Errors.h"
#include "weekwriter/WeeklyFileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace kanavo;

namespace {

// Two banners, so the read-back checks the first entry's address and the second entry's bytes; the
// schedule text is compared as it stands after the round trip.
const WeekContent kContent = {"[CANALS]\r\n1 A\r\n[CANALS_END]\r\n",
                              {{"http://banner/one", {'G', 'I', 'F'}}, {"http://banner/two", {1, 2}}}};

} // namespace

TEST(WeeklyFile, HeaderLayout) {
    const std::string header = makeWeekHeader(encodeDate(2026, 12, 7));
    EXPECT_EQ(header, "Kanavo v2.1 07.12.2026 - 13.12.2026\r\n");
    // The header is 37 bytes: 12 for "Kanavo v2.1 ", 23 for the caption and 2 for CR LF.
    EXPECT_EQ(header.size(), kWeekHeaderSize);
    // The 35 characters before the CR LF are enough for the caption to be found.
    EXPECT_EQ(weekCaptionOf(header.substr(0, 35)), "07.12.2026 - 13.12.2026");
}

TEST(WeeklyFile, CaptionsAndTheMagic) {
    // The caption is taken from the thirteenth character on: here ".xx" stands where ".1 " does
    // and the caption is still read, while a different major version or a lower-case name is
    // refused.
    EXPECT_EQ(weekCaptionOf("Kanavo v2.xx01.01.2002 - 07.01.2002"), "01.01.2002 - 07.01.2002");
    EXPECT_FALSE(weekCaptionOf("Kanavo v3.1 01.01.2002 - 07.01.2002"));
    EXPECT_FALSE(weekCaptionOf("kanavo v2.1 01.01.2002 - 07.01.2002"));

    const auto range = parseWeekCaption("07.12.2026 - 13.12.2026");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->firstDay, encodeDate(2026, 12, 7));
    EXPECT_EQ(range->lastDay, encodeDate(2026, 12, 13));
    // Day 32 is refused as a date, and a caption cut inside its second date is refused too.
    EXPECT_FALSE(parseWeekCaption("32.12.2026 - 13.12.2026"));
    EXPECT_FALSE(parseWeekCaption("07.12.2026 - 13.1"));
}

TEST(WeeklyFile, FirstTextLineStopsAtALineEndOr255Characters) {
    const std::string a = "line one\rline two";
    // A CR alone ends the line.
    EXPECT_EQ(firstTextLine({reinterpret_cast<const std::uint8_t*>(a.data()), a.size()}), "line one");
    const std::string b(300, 'x');
    EXPECT_EQ(firstTextLine({reinterpret_cast<const std::uint8_t*>(b.data()), b.size()}).size(), 255u);
}

TEST(WeeklyFile, WrittenFilesReadBackCompressedAndStored) {
    for (bool store : {false, true}) {
        const auto file = writeWeeklyFile(encodeDate(2026, 12, 7), kContent, store);
        // The byte right after the header tells the two forms apart: ' ' for stored, '&' for
        // compressed.
        EXPECT_EQ(file[kWeekHeaderSize], store ? ' ' : '&');
        TQuorStreams streams;
        const WeekContent back = readWeekContent(file, streams);
        EXPECT_EQ(back.schedule, kContent.schedule);
        ASSERT_EQ(back.banners.size(), 2u);
        EXPECT_EQ(back.banners[0].address, "http://banner/one");
        EXPECT_EQ(back.banners[1].gif, (std::vector<std::uint8_t>{1, 2}));
        // Reading leaves no entry in the stream list it is given.
        EXPECT_EQ(streams.Count(), 0);
    }
}

TEST(WeeklyFile, BrokenFilesAreCorrupt) {
    auto file = writeWeeklyFile(encodeDate(2026, 12, 7), kContent);
    TQuorStreams streams;
    // 20 bytes is shorter than the 37-byte header.
    const std::vector<std::uint8_t> shortFile(file.begin(), file.begin() + 20);
    EXPECT_THROW(readWeekContent(shortFile, streams), ECorruptFile);
    // A bit stream of zeros expands to zeros: no directory signature.
    std::fill(file.begin() + kWeekHeaderSize + 2 + 4, file.end(), 0);
    EXPECT_THROW(readWeekContent(file, streams), ECorruptFile);
}

// Whatever part of a file survives, the week is refused rather than read as less than it
// was: a compressed stream that ends before its stated size is as corrupt as a stored
// entry that ends before its stated size.
TEST(WeeklyFile, EveryCutOfAWeeklyFileIsRefused) {
    for (bool store : {false, true}) {
        const auto file = writeWeeklyFile(encodeDate(2026, 12, 7), kContent, store);
        for (std::size_t size = 0; size < file.size(); ++size) {
            TQuorStreams streams;
            const std::span<const std::uint8_t> cut(file.data(), size);
            // Sizes run from 0 to one short of the whole file, so every proper prefix is tried,
            // the empty one included.
            EXPECT_ANY_THROW(readWeekContent(cut, streams))
                << (store ? "stored" : "compressed") << " cut to " << size;
        }
    }
}

TEST(WeeklyFile, FilesAreReadUpToTheirBoundAndNoFurther) {
    test::ScratchFolder folder;
    const auto week = writeWeeklyFile(encodeDate(2026, 12, 7), kContent);
    const std::filesystem::path path = folder.path() / "week.knv";
    test::writeBytes(path, week);
    // A file of ordinary size comes back byte for byte.
    EXPECT_EQ(readWeeklyFile(path), week);

    // Grown (with zeros after the container, which no reader looks at) to the bound, and
    // one byte past it.
    std::filesystem::resize_file(path, kMaxWeeklyFileSize);
    const std::vector<std::uint8_t> atTheBound = readWeeklyFile(path);
    EXPECT_EQ(atTheBound.size(), kMaxWeeklyFileSize);
    TQuorStreams streams;
    // The zero padding does not change what is read.
    EXPECT_EQ(readWeekContent(atTheBound, streams).schedule, kContent.schedule);
    std::filesystem::resize_file(path, kMaxWeeklyFileSize + 1);
    EXPECT_THROW(readWeeklyFile(path), std::runtime_error);

    // A missing file is reported with the same exception type as an oversized one.
    EXPECT_THROW(readWeeklyFile(folder.path() / "missing.knv"), std::runtime_error);
    // A file that never ends: the read stops at the bound.
    if (std::filesystem::exists("/dev/zero")) {
        EXPECT_THROW(readWeeklyFile("/dev/zero"), std::runtime_error);
    }
}

TEST(WeeklyFile, ABannerCannotTakeTheSchedulesName) {
    WeekContent content = kContent;
    // A banner with the address "knv" would take the schedule's own name, so the writer throws
    // instead of writing.
    content.banners.push_back({"knv", {1}});
    EXPECT_THROW(writeWeeklyFile(encodeDate(2026, 12, 7), content), std::invalid_argument);
}
