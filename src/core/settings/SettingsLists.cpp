/*
 * Reads and writes the numbered lists of the settings file, called by the table's list rows at
 * their place within a section. numbered() builds every value name. Channels are numbered from 0
 * and end at the first gap. Auto-alarm words are numbered from 1 up to AutoAlarmCount, which the
 * row above them has already read. Alarms are numbered from 1 up to the stored "Alarm count".
 * Words and alarms fill their arrays from index 1, and this code leaves index 0 alone.
 */
#include "settings/SettingsLists.h"

#include <algorithm>

namespace kanavo {
namespace {

constexpr std::string_view kCanal = "Canal";
constexpr std::string_view kCanalClock = "Canal clock";
constexpr std::string_view kAutoalarm = "Autoalarm";
constexpr std::string_view kAlarmCount = "Alarm count";
constexpr std::string_view kAlarm = "Alarm";
constexpr std::string_view kTime = "time";
constexpr std::string_view kCanalSuffix = "canal";
constexpr std::string_view kDescription = "description";
constexpr std::string_view kType = "Type";
constexpr std::string_view kNoTime = "0";
// Type given to an alarm whose stored type is missing or outside 0..255.
constexpr int kDefaultType = 14;

// Prefix, decimal number, then suffix: numbered("Alarm", 3, "time") gives "Alarm3time".
std::string numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
    std::string name(prefix);
    name += std::to_string(n);
    name += suffix;
    return name;
}

} // namespace

void loadChannelPrefs(const SectionReader& section, const LoadEnvironment&, Settings& s) {
    // Only the names are cleared; ChannelShift entries past the last name read keep their earlier
    // values.
    s.ChannelPrefs.clear();
    // ChannelShift has no room beyond its positions.
    for (int n = 0; n < ChannelCapacity; ++n) {
        std::optional<std::string> name = section.text(numbered(kCanal, n));
        // Reading stops at the first missing or empty name, so with "Canal3" absent, a stored
        // "Canal5" is never read.
        if (!name || name->empty()) {
            break;
        }
        s.ChannelPrefs.push_back(std::move(*name));
        // A missing or non-decimal shift reads as 0.
        s.ChannelShift[static_cast<std::size_t>(n)] = section.integer(numbered(kCanalClock, n), 0);
    }
}

void saveChannelPrefs(const Settings& s, SectionWriter& section) {
    // Names and shifts are written under the same index, and no more than ChannelCapacity of them,
    // since ChannelShift has only that many positions.
    const int count = std::min(static_cast<int>(s.ChannelPrefs.size()), ChannelCapacity);
    for (int i = 0; i < count; ++i) {
        section.text(numbered(kCanal, i), s.ChannelPrefs[static_cast<std::size_t>(i)]);
        section.integer(numbered(kCanalClock, i), s.ChannelShift[static_cast<std::size_t>(i)]);
    }
}

void loadAutoAlarmWords(const SectionReader& section, const LoadEnvironment&, Settings& s) {
    // The count is clamped again here, so the index stays inside AutoAlarmWords even if
    // AutoAlarmCount was set out of range. A count of 3 reads "Autoalarm1" to "Autoalarm3", and a
    // missing word reads as "".
    for (int k = 1; k <= std::clamp(s.AutoAlarmCount, 0, AutoAlarmCapacity); ++k) {
        s.AutoAlarmWords[static_cast<std::size_t>(k)] = section.text(numbered(kAutoalarm, k), "");
    }
}

void saveAutoAlarmWords(const Settings& s, SectionWriter& section) {
    // Words above the count are not written, so any stored there stay in the file.
    for (int k = 1; k <= std::clamp(s.AutoAlarmCount, 0, AutoAlarmCapacity); ++k) {
        section.text(numbered(kAutoalarm, k), s.AutoAlarmWords[static_cast<std::size_t>(k)]);
    }
}

void loadAlarms(const SectionReader& section, const LoadEnvironment& environment, Settings& s) {
    // A save never writes more alarms than the table holds, so a larger count is a
    // hand edit; reading past the table's size could keep nothing more.
    const int stored = std::clamp(section.integer(kAlarmCount, 0), 0, AlarmCapacity);
    // AlarmCount goes up only for kept alarms, so they are packed from 1. For example, with stored
    // alarms 1..3 and alarm 2 dropped, alarm 3 becomes Alarms[2].
    s.AlarmCount = 0;
    for (int n = 1; n <= stored; ++n) {
        const std::optional<TDateTime> time =
            parseDateTime(section.text(numbered(kAlarm, n, kTime), kNoTime));
        TAlarmEntry entry;
        entry.Canal = section.text(numbered(kAlarm, n, kCanalSuffix), "");
        entry.Description = section.text(numbered(kAlarm, n, kDescription), "");
        const int type = section.integer(numbered(kAlarm, n, kType), kDefaultType);
        // An out-of-range type is replaced before the cast, so 300 does not wrap to another byte
        // value.
        entry.Type = static_cast<std::uint8_t>(type >= 0 && type <= 255 ? type : kDefaultType);
        // An alarm is dropped when its time does not parse, is not later than environment.now, or
        // lacks a channel or a text.
        if (!time || !(environment.now < *time) || entry.Canal.empty() || entry.Description.empty()) {
            continue;
        }
        entry.Time = *time;
        s.Alarms[static_cast<std::size_t>(++s.AlarmCount)] = std::move(entry);
    }
}

void saveAlarms(const Settings& s, SectionWriter& section) {
    // "Alarm count" is written first, and a later load reads only that many alarms.
    const int count = std::clamp(s.AlarmCount, 0, AlarmCapacity);
    section.integer(kAlarmCount, count);
    for (int n = 1; n <= count; ++n) {
        const TAlarmEntry& entry = s.Alarms[static_cast<std::size_t>(n)];
        section.integer(numbered(kAlarm, n, kType), entry.Type);
        section.text(numbered(kAlarm, n, kTime), formatDateTimeMinutes(entry.Time));
        section.text(numbered(kAlarm, n, kCanalSuffix), entry.Canal);
        section.text(numbered(kAlarm, n, kDescription), entry.Description);
    }
}

} // namespace kanavo
