/*
 * Picks the week to download from the weeks already in the menu, builds its MMDDMMDD.knv file
 * name, and accepts a fetched file only when the week-file reader finds that same week in it and
 * it opens.
 */
#include "download/DownloadWeek.h"

#include "schedule/WeekMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kanavo {
namespace {

std::string monthAndDay(TDateTime date) {
    const CalendarDate calendar = decodeDate(date);
    char text[8];
    // Each field is cut to two digits, so the four characters and the terminator always fit the
    // buffer.
    std::snprintf(text, sizeof text, "%02d%02d", calendar.month % 100, calendar.day % 100);
    return text;
}

} // namespace

WeekRange weekToFetch(std::span<const WeekRange> menuWeeks, TDateTime today) {
    // The time of day is dropped so that weekHolds compares whole days.
    const TDateTime day = std::floor(today);
    const bool thisWeekPresent = std::any_of(menuWeeks.begin(), menuWeeks.end(),
                                             [&](const WeekRange& week) { return weekHolds(week, day); });
    // Example: a Wednesday at day n (dayOfWeek 2) gives Monday n - 2 to Sunday n + 4, or n + 5 to
    // n + 11 when a menu week already holds day n.
    const TDateTime monday = day - dayOfWeek(day) + (thisWeekPresent ? 7 : 0);
    return {monday, monday + 6};
}

std::string weekFileName(const WeekRange& week) {
    return monthAndDay(week.firstDay) + monthAndDay(week.lastDay) + ".knv";
}

std::string withUnderscore(std::string_view name) {
    constexpr std::size_t kExtension = 4; // ".knv"
    // A name shorter than four characters gets the underscore in front: "ab" gives "_ab".
    const std::size_t at = name.size() >= kExtension ? name.size() - kExtension : 0;
    return std::string(name.substr(0, at)) + "_" + std::string(name.substr(at));
}

bool isWeeklyFileOf(const std::filesystem::path& file, const WeekRange& week,
                    const BannerCheck& bannerLoads) {
    const std::optional<WeekItem> item = readWeekItem(file);
    // The header's range is compared first; the body is opened only for a file whose header names
    // the week.
    return item && item->range.firstDay == week.firstDay && item->range.lastDay == week.lastDay &&
           weekFileOpens(file, bannerLoads);
}

} // namespace kanavo
