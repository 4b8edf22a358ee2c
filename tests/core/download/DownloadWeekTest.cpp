/*
 * Checks the downloader's week rules. weekToFetch picks a Monday-to-Sunday range from today and
 * the weeks already in the menu. weekFileName names a week by the month and day of its first and
 * last days plus .knv. withUnderscore builds the alternative names used when a name is taken.
 * isWeeklyFileOf accepts a stored file only when it holds exactly the given week, plain or
 * compressed, whole, with at least one banner and every banner passing the given check.
 */
#include "download/DownloadWeek.h"

#include "WeekTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kanavo;
using namespace kanavo::test;

namespace {

// Builds a week from its Monday, ending six days later. For example, 2025-12-08 gives 08.12 to
// 14.12.
WeekRange weekFrom(int year, int month, int day) {
    const TDateTime monday = encodeDate(year, month, day);
    return {monday, monday + 6};
}

TEST(WeekToFetch, ThisWeekUnlessTheMenuHoldsTodayThenNextWeek) {
    const WeekRange thisWeek = weekFrom(2025, 12, 8);
    const WeekRange nextWeek = weekFrom(2025, 12, 15);
    // The week parsed from the built-in caption. Having only it in the menu still leads to
    // fetching the current week.
    const WeekRange builtIn = parseWeekCaption(kBuiltInWeekCaption).value();
    struct Case {
        const char* name;
        TDateTime today;
        std::vector<WeekRange> menu;
        const char* file;
    } cases[] = {
        {"Wednesday, no week", encodeDate(2025, 12, 10) + encodeTime(14, 30), {}, "12081214.knv"},
        {"Wednesday, only the built-in week", encodeDate(2025, 12, 10), {builtIn}, "12081214.knv"},
        {"Wednesday, this week present", encodeDate(2025, 12, 10), {builtIn, thisWeek}, "12151221.knv"},
        {"Wednesday, only next week present", encodeDate(2025, 12, 10), {nextWeek}, "12081214.knv"},
        {"Sunday belongs to its own week",
         encodeDate(2025, 12, 14) + encodeTime(23, 59, 59),
         {},
         "12081214.knv"},
        {"Sunday, its week present", encodeDate(2025, 12, 14), {thisWeek}, "12151221.knv"},
        {"Monday of the week", encodeDate(2025, 12, 8), {}, "12081214.knv"},
        {"the year-end week from its Monday", encodeDate(2025, 12, 29), {}, "12290104.knv"},
        {"the year-end week from New Year's Day", encodeDate(2026, 1, 1), {}, "12290104.knv"},
        {"next week over the year end", encodeDate(2025, 12, 24), {weekFrom(2025, 12, 22)}, "12290104.knv"},
    };
    // Traced on Wednesday 2025-12-10: the current week runs 12-08 to 12-14. If that exact range is
    // in the menu, 12-15 to 12-21 is fetched; otherwise the current week is, even when only next
    // week is listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WeekRange week = weekToFetch(c.menu, c.today);
        // dayOfWeek gives 0 for Monday, so every chosen week must start on a Monday and span seven
        // days.
        EXPECT_EQ(dayOfWeek(week.firstDay), 0);
        EXPECT_EQ(week.lastDay, week.firstDay + 6);
        // Across the year end each date keeps its own month: the week from 2025-12-29 is named
        // 12290104.
        EXPECT_EQ(weekFileName(week), c.file);
    }
    EXPECT_EQ(formatWeekCaption(weekToFetch({}, encodeDate(2025, 12, 10))), "08.12.2025 - 14.12.2025");
}

// Each call adds one underscore just before the extension, and a bare extension still gets one.
TEST(WeekFileNames, AnUnderscoreGoesBeforeTheExtension) {
    EXPECT_EQ(withUnderscore("12081214.knv"), "12081214_.knv");
    EXPECT_EQ(withUnderscore(withUnderscore("12081214.knv")), "12081214__.knv");
    EXPECT_EQ(withUnderscore(".knv"), "_.knv");
}

TEST(DownloadedWeek, OnlyTheWeeklyFileOfTheWeekCounts) {
    ScratchFolder folder("kanavo-downloaded-week");
    const WeekRange week = weekFrom(2025, 12, 8);
    const std::vector<std::uint8_t> good = weeklyFile(week.firstDay);
    const std::vector<std::uint8_t> packed = writeWeeklyFile(week.firstDay, weekContent());
    const std::string html = "<html><body>Not found</body></html>";
    // A week with no banners, and one with an extra banner whose bytes fail looksLikeGif, must
    // both be refused.
    WeekContent noBanner = weekContent();
    noBanner.banners.clear();
    WeekContent badBanner = weekContent();
    badBanner.banners.push_back({"http://banner/two", {'n', 'o', 't', 'g', 'i', 'f'}});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool counts;
    } cases[] = {
        {"the week", good, true},
        {"the week, compressed", packed, true},
        {"the compressed week cut short", std::vector<std::uint8_t>(packed.begin(), packed.end() - 1), false},
        {"another week", weeklyFile(week.firstDay + 7), false},
        {"an HTML page", std::vector<std::uint8_t>(html.begin(), html.end()), false},
        {"the first half", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2), false},
        {"all but the last byte", std::vector<std::uint8_t>(good.begin(), good.end() - 1), false},
        {"the header alone", std::vector<std::uint8_t>(good.begin(), good.begin() + kWeekHeaderSize), false},
        {"no banner", weeklyFile(week.firstDay, noBanner), false},
        {"a banner that does not load", weeklyFile(week.firstDay, badBanner), false},
        {"an empty body", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case, so each check sees only that case's bytes.
        writeBytes(folder / "file.knv", c.bytes);
        EXPECT_EQ(isWeeklyFileOf(folder / "file.knv", week, looksLikeGif), c.counts);
    }
    // A file that does not exist is refused rather than raising an error.
    EXPECT_FALSE(isWeeklyFileOf(folder / "missing.knv", week, looksLikeGif));
}

} // namespace
