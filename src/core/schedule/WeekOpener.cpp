/*
 * Opens one week of the week menu. The built-in item takes the built-in channel list, and a file
 * item goes through read, container split, banner choice and checks. Any failed check throws, and
 * the OpenWeek under construction is a local that is never returned, so the caller gets either a
 * whole week or an exception. weekFileOpens runs the same read but requires every banner to load,
 * and it turns any std::exception into false. The dates come from the item's range, and whether
 * that range holds `today` decides the opening view.
 */
#include "schedule/WeekOpener.h"

#include "schedule/WeekChannels.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace kanavo {

// Each call builds a fresh generator seeded from the current system clock count, so two picks with
// the same clock reading and the same count give the same index.
BannerPick clockSeededBannerPick() {
    return [](std::size_t count) {
        std::mt19937 generator(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
    };
}

bool looksLikeGif(const Banner& banner) {
    constexpr std::size_t kHeaderAndScreen = 13;
    const auto& gif = banner.gif;
    const std::string_view signature(reinterpret_cast<const char*>(gif.data()),
                                     std::min<std::size_t>(6, gif.size()));
    // Both the 6-byte signature and the 7 bytes that follow it must be present, so a 12-byte
    // buffer starting "GIF89a" still fails.
    return gif.size() >= kHeaderAndScreen && (signature == "GIF87a" || signature == "GIF89a");
}

bool weekFileOpens(const std::filesystem::path& file, const BannerCheck& bannerLoads) {
    try {
        TQuorStreams streams;
        const WeekContent content = readWeekContent(readWeeklyFile(file), streams);
        // Every banner is checked, not just one, so true means the banner step of an open passes
        // whichever index the pick returns.
        return !content.banners.empty() &&
               std::all_of(content.banners.begin(), content.banners.end(),
                           [&](const Banner& banner) { return bannerLoads(banner); });
    } catch (const std::exception&) {
        // Any std::exception from reading or parsing the file becomes false rather than
        // propagating.
        return false;
    }
}

OpenWeek openWeekItem(const WeekItem& item, TDateTime today, bool autoAlarmOn, const BannerPick& pick,
                      const BannerCheck& bannerLoads) {
    OpenWeek week;
    if (item.builtIn()) {
        week.schedule = builtInChannelList();
    } else {
        const std::vector<std::uint8_t> file = readWeeklyFile(item.path);
        TQuorStreams streams;
        WeekContent content = readWeekContent(file, streams);
        if (content.banners.empty()) {
            throw std::runtime_error("no banner stream");
        }
        // The modulo keeps any pick inside the list: a pick of 5 among 3 banners selects index 2.
        const std::size_t chosen = pick(content.banners.size()) % content.banners.size();
        Banner& banner = content.banners[chosen];
        if (!bannerLoads(banner)) {
            throw std::runtime_error("the banner picture does not load");
        }
        week.schedule = ScheduleText(content.schedule);
        // The channel count is checked after the banner loads, and both checks come before
        // anything moves into `week`.
        if (channelLines(week.schedule).count() > kMaxWeekChannels) {
            throw std::runtime_error("more channels than the viewer can show");
        }
        // The banner is moved out of `content` only after every check has passed.
        week.banner = std::move(banner);
    }
    week.WeekStart = item.range.firstDay;
    week.lastDay = item.range.lastDay;
    week.holdsToday = weekHolds(item.range, today);
    // A week containing today opens on the "now" view (8), and any other week opens on Monday (0).
    week.firstDay = week.holdsToday ? kOpenOnNow : kOpenOnMonday;
    week.shouldApplyAutoAlarm = week.holdsToday && autoAlarmOn;
    return week;
}

} // namespace kanavo
