/*
 * Turns the CANALS section of a schedule into the offered channel list and records new names in
 * the settings along the way. channelLines bounds the section. buildWeekChannels then reads each
 * line, picks a logo, remembers the name in ChannelPrefs and filters by ChannelFilter. Under
 * filter 2 it reorders the channels by their ChannelPrefs place. The first unreadable number stops
 * the scan, and its error text is returned together with the channels already read.
 */
#include "schedule/WeekChannels.h"

#include "base/Cp1251.h"
#include "base/Errors.h"
#include "settings/ChannelPrefs.h"

#include <algorithm>
#include <utility>

namespace kanavo {
namespace {

std::string storedName(const std::string& name) {
    // Names are cut to what a settings file keeps, so the ChannelPrefs lookups compare like with
    // like.
    return name.substr(0, SettingTextLimit);
}

void rememberChannel(Settings& settings, const std::string& name) {
    // A name already known is left as it is, whether it is marked chosen or not.
    if (channelPrefsIndex(settings.ChannelPrefs, name, false) != std::string::npos) {
        return;
    }
    const std::size_t position = settings.ChannelPrefs.size();
    // ChannelShift has only ChannelCapacity slots. Once it is full, a new name is offered but not
    // remembered.
    if (position >= static_cast<std::size_t>(ChannelCapacity)) {
        return;
    }
    settings.ChannelPrefs.push_back(name);
    // The shift is set at the index the name was appended at, which keeps the two arrays parallel.
    settings.ChannelShift[position] = 0;
}

ChannelLine readChannelLine(std::string_view line) {
    // The number is the text before the first blank: a line without one has an empty
    // number, which is no integer either.
    if (line.find(' ') == std::string_view::npos) {
        throw EConvertError(std::string());
    }
    return parseChannelLine(line);
}

} // namespace

ChannelLines channelLines(const ScheduleText& schedule) {
    const std::size_t canals = schedule.findLine(kCanalsLine);
    ChannelLines lines;
    lines.first = canals == ScheduleText::npos ? 0 : canals + 1;
    // end starts one past first, so the first line is always taken. min keeps end within an empty
    // or short text. For example, "[CANALS]", "1 A", "[CANALS_END]" gives first 1 and end 2.
    lines.end = std::min(lines.first + 1, schedule.size());
    while (lines.end < schedule.size() && schedule[lines.end] != kCanalsEndLine) {
        ++lines.end;
    }
    return lines;
}

WeekChannelList buildWeekChannels(const ScheduleText& schedule, Settings& settings, int logoCount) {
    WeekChannelList result;
    const bool selectedOnly = settings.ChannelFilter == 2;
    const ChannelLines lines = channelLines(schedule);
    try {
        for (std::size_t k = lines.first; k < lines.end; ++k) {
            const ChannelLine line = readChannelLine(schedule[k]);
            // With logoCount 30, the numbers 42 and -1 both get logo 0.
            const int logo = line.number >= 0 && line.number < logoCount ? line.number : 0;
            const std::string name = storedName(line.name);
            rememberChannel(settings, name);
            if (!selectedOnly || channelPrefsIndex(settings.ChannelPrefs, name, true) != std::string::npos) {
                // The full name is kept for display. The tag is the channel's position among the
                // channels offered so far.
                result.channels.push_back({line.name, logo, static_cast<int>(result.channels.size())});
            }
            // Under filter 1 the loop ends after six offered channels, so the lines after them are
            // neither offered nor remembered.
            if (settings.ChannelFilter == 1 &&
                result.channels.size() >= static_cast<std::size_t>(kCentralChannelCount)) {
                break;
            }
        }
    } catch (const EConvertError& e) {
        // The catch sits outside the loop, so the channels read before the bad line stay in the
        // result.
        result.error = e.what();
    }
    if (selectedOnly) {
        // Every offered channel is chosen, so each has a place in ChannelPrefs.
        std::vector<std::pair<std::size_t, WeekChannel>> ordered;
        for (WeekChannel& channel : result.channels) {
            // The ChannelPrefs place of each channel is its sort key. stable_sort keeps file order
            // among channels whose trimmed names share a place.
            ordered.emplace_back(channelPrefsIndex(settings.ChannelPrefs, storedName(channel.name), true),
                                 std::move(channel));
        }
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        result.channels.clear();
        for (auto& [place, channel] : ordered) {
            // Tags are renumbered so that each one again equals the channel's position.
            channel.tag = static_cast<int>(result.channels.size());
            result.channels.push_back(std::move(channel));
        }
    }
    return result;
}

ScheduleText builtInChannelList() {
    // The names are converted to Windows-1251 to match the text of a weekly file.
    return ScheduleText(std::vector<std::string>{
        std::string(kCanalsLine), "1 " + cp1251::fromUtf8("Первый канал").value(),
        "2 " + cp1251::fromUtf8("РТР").value(), "3 " + cp1251::fromUtf8("ТВЦ").value(),
        "4 " + cp1251::fromUtf8("НТВ").value(), "5 " + cp1251::fromUtf8("Культура").value(),
        "6 " + cp1251::fromUtf8("СТС").value(), std::string(kCanalsEndLine)});
}

} // namespace kanavo
