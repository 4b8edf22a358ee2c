#pragma once
// The programmes of one channel's day as dated moments: the one walk that the listing and
// the auto-alarm share, so that a reminder's time always equals the start the listing
// shows (reminders are found again by exact equality).

#include "schedule/ProgrammeTime.h"
#include "schedule/ScheduleText.h"

#include <string_view>

namespace kanavo {

struct DatedProgramme {
    const ScheduleEntry* entry;
    TDateTime start;
    TDateTime end;
};

// Calls `visit` with each programme of `channel`'s section for `day`, dated on `base`
// moved by `dayOffset` days and by `shiftHours`; false when the week has no such section.
// A programme that starts later in the day than it ends runs past midnight: it ends on
// the next date, and everything after it in the section lies on that date too.
template <typename Visit>
bool forEachDatedProgramme(const ScheduleText& text, std::string_view channel, int day, TDateTime base,
                           int dayOffset, int shiftHours, Visit&& visit) {
    const auto section = text.daySection(channel, day);
    if (!section) {
        return false;
    }
    int carry = 0;
    forEachSectionEntry(text, *section, [&](const ScheduleEntry& entry) {
        const TDateTime start = programmeTime(base, entry.startMinutes, dayOffset + carry, shiftHours);
        TDateTime end = programmeTime(base, entry.endMinutes, dayOffset + carry, shiftHours);
        if (start > end) {
            end = programmeTime(base, entry.endMinutes, dayOffset + carry + 1, shiftHours);
            carry = 1;
        }
        visit(DatedProgramme{&entry, start, end});
    });
    return true;
}

} // namespace kanavo
