#pragma once
// The views of the programme listing, by the numbers the program has always used for
// them. The day views share their numbers with the days, so "the view of day d" is mode d.

namespace kanavo {

enum class ViewMode {
    Monday = 0, // one channel on that day
    Tuesday = 1,
    Wednesday = 2,
    Thursday = 3,
    Friday = 4,
    Saturday = 5,
    Sunday = 6,
    None = 7,           // nothing: no listing composed yet
    Now = 8,            // every channel, on air now
    AllChannelsDay = 9, // every channel on one day
    ChannelWeek = 10,   // one channel for the week
    Search = 11,        // the title search over the week
    AllAlarms = 12,     // every reminder
    TodayAlarms = 13,   // today's reminders
};

// The view of day `day` (0..6, or 8 for "now").
constexpr ViewMode dayMode(int day) {
    return static_cast<ViewMode>(day);
}

} // namespace kanavo
