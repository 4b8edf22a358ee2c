#pragma once
// The programmes of one channel's day as dated moments: the one walk that the listing and
// the auto-alarm share, so that a reminder's time always equals the start the listing
// shows (reminders are found again by exact equality).

#include "schedule/ProgrammeTime.h"
#include "schedule/ScheduleText.h"

#include <string_view>
#include <utility>

namespace kanavo {

struct DatedProgramme {
    const ScheduleEntry* entry;
    TDateTime start;
    TDateTime end;
};

// Calls `visit` with each programme of the section that `wanted` takes (it sees the
// undated entry), dated on `base` moved by `dayOffset` days and by `shiftHours`. A
// programme that starts later in the day than it ends runs past midnight: it ends on the
// next date, and everything after it in the section lies on that date too. Only the
// programmes taken are dated, so a search pays for the rows it finds.
template <typename Wanted, typename Visit>
void forEachWantedDatedEntry(const ScheduleText& text, ScheduleText::Section section, TDateTime base,
                             int dayOffset, int shiftHours, Wanted&& wanted, Visit&& visit) {
    int carry = 0;
    forEachSectionEntry(text, section, [&](const ScheduleEntry& entry) {
        // Both ends share the date and the shift, so the later time of day is the later moment.
        const bool pastMidnight = entry.startMinutes > entry.endMinutes;
        if (wanted(entry)) {
            const TDateTime start = programmeTime(base, entry.startMinutes, dayOffset + carry, shiftHours);
            const TDateTime end =
                programmeTime(base, entry.endMinutes, dayOffset + carry + (pastMidnight ? 1 : 0), shiftHours);
            visit(DatedProgramme{&entry, start, end});
        }
        if (pastMidnight) {
            carry = 1;
        }
    });
}

// The same for every programme of `channel`'s section for `day`; false when the week has
// no such section.
template <typename Visit>
bool forEachDatedProgramme(const ScheduleText& text, std::string_view channel, int day, TDateTime base,
                           int dayOffset, int shiftHours, Visit&& visit) {
    const auto section = text.daySection(channel, day);
    if (!section) {
        return false;
    }
    forEachWantedDatedEntry(
        text, *section, base, dayOffset, shiftHours, [](const ScheduleEntry&) { return true; },
        std::forward<Visit>(visit));
    return true;
}

} // namespace kanavo
