// list: one view of a weekly file as the program composes it, row by row on the terminal.
#include "CommandLine.h"
#include "Commands.h"
#include "TerminalText.h"

#include "base/Cp1251.h"
#include "base/FixedClock.h"
#include "schedule/WeekChannels.h"
#include "schedule/WeekOpener.h"
#include "settings/DayStart.h"
#include "views/DayNames.h"
#include "views/ListingComposer.h"

#include <iostream>
#include <limits>
#include <optional>

namespace kanavo::knvtool {
namespace {

// A zero TDateTime means the row has no time; the field stays empty so the tab-separated columns
// keep their places.
std::string timeField(TDateTime value) {
    return value == 0 ? std::string() : formatDateTimeMinutes(value);
}

} // namespace

// Options fill Settings, a fixed clock and a ViewState. The weekly file is opened and its channel
// list built. One composer call gives the listing: a heading line, then one tab-separated line per
// row.
int runList(const ListOptions& options) {
    Settings settings;
    if (options.shift) {
        settings.TimeZoneShift = *options.shift;
    }
    if (options.dayStart) {
        if (!parseDayStart(*options.dayStart)) {
            throw CommandError("--day-start takes a time in the form hh:mm, not " + *options.dayStart);
        }
        settings.DayStartTime = *options.dayStart;
    }
    FixedClock clock;
    // The real local time is the default; --now replaces it, so the same file and options list the
    // same rows on every run.
    clock.value = localNow();
    if (options.now) {
        const auto moment = parseDateTime(*options.now);
        if (!moment) {
            throw CommandError("--now takes a moment in the form \"dd.mm.yyyy hh:nn[:ss]\", not " +
                               *options.now);
        }
        clock.value = *moment;
    }

    const std::optional<WeekItem> item = readWeekItem(options.file);
    if (!item) {
        throw CommandError(options.file + " is not a weekly programme file");
    }
    const OpenWeek week = openWeekItem(
        *item, clock.value, false, [](std::size_t) { return std::size_t{0}; }, looksLikeGif);
    const WeekChannelList channels =
        buildWeekChannels(week.schedule, settings, std::numeric_limits<int>::max());
    // A channel-list error is only reported, and the listing still goes on. The error text is
    // Windows-1251, hence the conversion for stderr.
    if (channels.error) {
        std::cerr << "knvtool list: " << cp1251::toUtf8(*channels.error) << "\n";
    }

    // A channel day is always composed for the day on show, so --mode 0..6 names that day.
    const bool dayMode = options.mode && *options.mode >= 0 && *options.mode <= 6;

    ViewState state;
    // --day wins, else the day named by a --mode of 0..6, else 0. For example, --mode 3 alone
    // gives day 3, and --mode 3 --day 5 fails the check below.
    state.CurrentDay = options.day ? *options.day : dayMode ? *options.mode : 0;
    if (state.CurrentDay == 7) {
        throw CommandError("--day takes 0..6 (Monday..Sunday) or 8 (now), not 7");
    }
    if (dayMode && state.CurrentDay != *options.mode) {
        throw CommandError("--mode " + std::to_string(*options.mode) +
                           " lists that day; leave out --day or give the same day");
    }
    state.selectedDay = state.CurrentDay;
    if (options.channel) {
        // A named channel starts with image -1. The loop replaces it with the logo of a channel
        // whose name matches; with no match it stays -1, and with repeated names the last one
        // wins.
        state.channelButton.show(toCp1251(*options.channel, "--channel"), -1);
        for (const WeekChannel& channel : channels.channels) {
            if (channel.name == state.channelButton.caption) {
                state.channelButton.image = channel.logo;
            }
        }
    } else if (!channels.channels.empty()) {
        // Without --channel the button shows the first channel of the week, if there is one.
        state.channelButton.show(channels.channels.front().name, channels.channels.front().logo);
    }
    if (options.search) {
        state.searchText = toCp1251(*options.search, "--search");
    }
    for (const int type : options.hiddenTypes) {
        // A hidden type gets an image index raised by kProgrammeTypeCount, so type 2 shows image
        // kProgrammeTypeCount + 2.
        state.typeImages[static_cast<std::size_t>(type)] = type + kProgrammeTypeCount;
    }
    // Without --mode the view is the day view of CurrentDay, so --day 4 alone lists mode 4.
    const int mode = options.mode.value_or(state.CurrentDay);

    // The terminal has no font: a column is as wide as its text is long.
    ListingComposer composer(settings, clock,
                             [](std::string_view text, RowImages) { return static_cast<int>(text.size()); });
    composer.setWeek({&week.schedule, week.WeekStart, &channels.channels});
    const Listing listing = composer.WriteTV(static_cast<ViewMode>(mode), state);

    std::cout << terminalText(listing.heading) << "\n";
    for (const ListingRow& row : listing.rows) {
        // Columns in order: the lines1 text, start time, end time, imageIndex1, imageIndex4 and
        // the lines4 text.
        std::cout << terminalText(row.lines1) << "\t" << timeField(row.startTime) << "\t"
                  << timeField(row.endTime) << "\t" << row.imageIndex1 << "\t" << row.imageIndex4 << "\t"
                  << terminalText(row.lines4) << "\n";
    }
    return 0;
}

} // namespace kanavo::knvtool
