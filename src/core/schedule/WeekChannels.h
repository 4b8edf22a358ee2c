#pragma once
// The channels of the open week as the window offers them (the channel popup, the
// "Канал" submenu, the fast-channel toolbar and list, all four parallel), built from the
// CANALS section of the schedule text. Building also records every channel it meets in
// the settings' ChannelPrefs.

#include "schedule/ScheduleText.h"
#include "settings/Settings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kanavo {

// ChannelFilter 1 offers the first this many channels of the file.
inline constexpr int kCentralChannelCount = 6;

// The most channels a week may list. The window's lists hold 5001 rows, and the
// fast-channel list and the "now" view give every channel a row of its own, so a week of
// more channels could not be shown; real weeks list a few hundred at most.
inline constexpr std::size_t kMaxWeekChannels = 5001;

// Where the channel lines of the CANALS section stand: from the line after the first line
// equal to "[CANALS]" (any case; from the first line of the text when there is none) up
// to, not including, the next line that is exactly "[CANALS_END]", or to the end of the
// text. The line right after "[CANALS]" is a channel line whatever it holds.
struct ChannelLines {
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t count() const { return end - first; }
};
ChannelLines channelLines(const ScheduleText& schedule);

struct WeekChannel {
    std::string name; // Windows-1251, as in the file
    int logo = 0;     // image number in the channel logo lists
    int tag = 0;      // position in the offered order; what a click passes on
    friend bool operator==(const WeekChannel&, const WeekChannel&) = default;
};

struct WeekChannelList {
    std::vector<WeekChannel> channels;
    // Set when a channel line's number is not an integer: the conversion error's text
    // (Windows-1251). The channels before that line are kept.
    std::optional<std::string> error;
};

// Reads the channel lines (see channelLines). A logo number at or above `logoCount`, or below 0, selects logo
// 0.
//
// A name met for the first time (neither it nor "*" + it in ChannelPrefs, any case) is
// appended to ChannelPrefs as chosen, with ChannelShift 0. ChannelPrefs never grows past
// ChannelCapacity names, because ChannelShift has no place for more: a channel that finds
// it full is offered but not remembered, so "selected channels only" leaves it out.
// Names are looked up in ChannelPrefs by their first SettingTextLimit characters, the
// part a settings file keeps.
//
// ChannelFilter 1 offers the first kCentralChannelCount channels; 2 offers only the
// chosen ones, in ChannelPrefs order, tagged by their new positions.
WeekChannelList buildWeekChannels(const ScheduleText& schedule, Settings& settings, int logoCount);

// The eight lines the program shows when there is no weekly file.
ScheduleText builtInChannelList();

} // namespace kanavo
