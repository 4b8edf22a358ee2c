/*
 * Keeps the reminder list in Settings.Alarms as a one-based table whose slot 0 is never touched,
 * with AlarmCount clamped on every read before it is used as an index. AlarmAdd appends at
 * AlarmCount + 1 and AlarmDelete shifts the tail down, so callers sort after adding. takeDueAlarm
 * chains dueAlarm, a copy of the entry's texts and AlarmDelete into one step per tick.
 */
#include "alarms/AlarmList.h"

#include "base/Cp1251.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kanavo {
namespace {

constexpr std::size_t kShortStringLimit = 255;
constexpr long long kMillisecondsPerMinute = 60000;

TAlarmEntry& at(Settings& settings, int index) {
    return settings.Alarms[static_cast<std::size_t>(index)];
}
const TAlarmEntry& at(const Settings& settings, int index) {
    return settings.Alarms[static_cast<std::size_t>(index)];
}

} // namespace

int alarmCount(const Settings& settings) {
    return std::clamp(settings.AlarmCount, 0, AlarmCapacity);
}

void AlarmSort(Settings& settings) {
    // Slot 0 is outside the list, so the sorted range starts one past it and spans exactly
    // alarmCount entries.
    const auto first = settings.Alarms.begin() + 1;
    std::stable_sort(first, first + alarmCount(settings),
                     [](const TAlarmEntry& a, const TAlarmEntry& b) { return a.Time < b.Time; });
}

bool AlarmDelete(Settings& settings, int index) {
    const int count = alarmCount(settings);
    if (index < 1 || index > count) {
        return false;
    }
    // Each later entry moves one slot down; the old last slot keeps a moved-from entry that the
    // lowered AlarmCount no longer covers.
    for (int i = index; i < count; ++i) {
        at(settings, i) = std::move(at(settings, i + 1));
    }
    settings.AlarmCount = count - 1;
    return true;
}

bool AlarmAdd(Settings& settings, TAlarmEntry entry) {
    const int count = alarmCount(settings);
    if (count >= AlarmCapacity) {
        return false;
    }
    // The count is raised first so that the new entry lands in slot count + 1: with three held, in
    // slot 4.
    settings.AlarmCount = count + 1;
    at(settings, settings.AlarmCount) = std::move(entry);
    return true;
}

void AlarmClear(Settings& settings) {
    settings.AlarmCount = 0;
}

int findAlarm(const Settings& settings, std::string_view canal, TDateTime time) {
    const int count = alarmCount(settings);
    for (int i = 1; i <= count; ++i) {
        if (at(settings, i).Time == time && at(settings, i).Canal == canal) {
            return i;
        }
    }
    return 0;
}

int findAlarm(const Settings& settings, std::string_view canal, TDateTime time,
              std::string_view description) {
    const int count = alarmCount(settings);
    for (int i = 1; i <= count; ++i) {
        const TAlarmEntry& entry = at(settings, i);
        if (entry.Time == time && entry.Canal == canal && entry.Description == description) {
            return i;
        }
    }
    return 0;
}

TDateTime alarmMoment(TDateTime time, int leadMinutes) {
    if (leadMinutes == 0) {
        return time;
    }
    // The lead is taken off the time of day in milliseconds and may go below zero: 00:10 with a
    // 15-minute lead gives 600000 - 900000 = -300000, handed to joinDateTime with the same day.
    const DayAndTime parts = splitDateTime(time);
    return joinDateTime(parts.day, parts.milliseconds - leadMinutes * kMillisecondsPerMinute);
}

int dueAlarm(const Settings& settings, TDateTime now) {
    // Scanning from the top returns the highest-numbered due entry, which in a sorted list is the
    // last one already due.
    for (int i = alarmCount(settings); i >= 1; --i) {
        if (now > alarmMoment(at(settings, i).Time, settings.AlarmLead)) {
            return i;
        }
    }
    return 0;
}

HourMinute hourMinute(TDateTime moment) {
    // Whole minutes of the day, seconds dropped: 13:45:30 is 49530000 ms, 825 minutes, so 13 and
    // 45.
    const int minuteOfDay = static_cast<int>(splitDateTime(moment).milliseconds / kMillisecondsPerMinute);
    return {minuteOfDay / 60, minuteOfDay % 60};
}

DueResult takeDueAlarm(Settings& settings, TDateTime now) {
    DueResult result;
    result.index = dueAlarm(settings, now);
    if (result.index == 0) {
        return result;
    }
    if (!settings.AlarmOn) {
        AlarmDelete(settings, result.index);
        result.outcome = DueOutcome::DeletedSilently;
        return result;
    }
    // Canal and Description are moved out before AlarmDelete overwrites or abandons this slot.
    TAlarmEntry& entry = at(settings, result.index);
    const HourMinute start = hourMinute(entry.Time);
    result.reminder = {std::move(entry.Canal),
                       std::move(entry.Description),
                       start.hour,
                       start.minute,
                       settings.AlarmSound ? settings.AlarmSoundFile : std::string(),
                       settings.AlarmSoundLoop};
    AlarmDelete(settings, result.index);
    result.outcome = DueOutcome::Remind;
    return result;
}

std::string alarmDeleteCaption(std::string_view lines1, TDateTime startTime, std::string_view lines4) {
    const HourMinute start = hourMinute(startTime);
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d ", start.hour, start.minute);
    std::string caption = cp1251::fromUtf8("Удалить ").value();
    caption.append(lines1).append(time).append(lines4);
    caption.resize(std::min(caption.size(), kShortStringLimit));
    // The limit counts from the caption's start, "Удалить " included. With a 194-character lines1
    // the cut is 254: a 255-character caption becomes 254 plus "..." = 257, cut back to 255, so
    // two dots remain; with lines1 of 195 or more no cut happens.
    const std::size_t cut = lines1.size() + 60;
    if (caption.size() > cut) {
        caption.resize(cut);
        caption += "...";
        // The caption is a short string: what does not fit is lost, the dots included.
        caption.resize(std::min(caption.size(), kShortStringLimit));
    }
    return caption;
}

} // namespace kanavo
