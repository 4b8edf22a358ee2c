/*
 * Builds a Listing for one view mode from the open week's schedule text, the settings' reminders
 * and the clock. WriteTV makes a fresh Composition on each call, which fixes the moment and a
 * sorted index of reminders when it is constructed. run picks one builder by mode; each builder
 * sets the heading, the column-1 layout and the view-state captions, then walks channel day
 * sections through walkWanted and turns each dated programme into a row. finish then marks the
 * first future row, and the ViewState is left recording the mode composed.
 */
#include "views/ListingComposer.h"

#include "base/Cp1251.h"
#include "schedule/DatedProgrammes.h"
#include "settings/ChannelPrefs.h"
#include "views/BroadcastDay.h"
#include "views/DayNames.h"
#include "views/GapSort.h"
#include "views/SearchWords.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace kanavo {
namespace {

std::string text(std::string_view utf8) {
    return cp1251::fromUtf8(utf8).value();
}

// The message row for a channel section that is missing from the week; dayPhrase is a DayPhrase
// text such as m_name.
std::string noDataMessage(const std::string& dayPhrase, const std::string& channel) {
    return text("Извините, на ") + dayPhrase + text(" по каналу ") + channel + text(" нет данных.");
}

// The reminders of the list, found by channel and exact start time.
class BellMarks {
public:
    // Alarm slots 1..AlarmCount are read and slot 0 never is; a count outside 0..AlarmCapacity is
    // clamped. Sorting by Time lets imageFor binary-search instead of scanning every reminder for
    // each row.
    explicit BellMarks(const Settings& settings) {
        const int count = std::clamp(settings.AlarmCount, 0, AlarmCapacity);
        for (int n = 1; n <= count; ++n) {
            m_entries.push_back(&settings.Alarms[static_cast<std::size_t>(n)]);
        }
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const TAlarmEntry* a, const TAlarmEntry* b) { return a->Time < b->Time; });
    }

    // The bell image when a reminder is set on this programme, else -1.
    int imageFor(const std::string& channel, TDateTime start) const {
        // lower_bound finds the first reminder at or after start, and only the run with exactly
        // that Time is scanned for the channel, so reminders at the same moment on different
        // channels are told apart.
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), start,
                                   [](const TAlarmEntry* e, TDateTime t) { return e->Time < t; });
        for (; it != m_entries.end() && (*it)->Time == start; ++it) {
            if ((*it)->Canal == channel) {
                return kBellImage;
            }
        }
        return -1;
    }

private:
    // Pointers into settings.Alarms, usable only while those settings outlive this composition.
    std::vector<const TAlarmEntry*> m_entries;
};

class Composition {
public:
    // The moment is read once here, so every on-air, future and today test in this composition
    // uses the same now.
    Composition(const ListingComposer& composer, const Col1TextWidth& width, ViewState& state)
        : m_week(composer.week()), m_settings(composer.settings()), m_width(width), m_state(state),
          m_now(composer.clock().now()), m_bells(composer.settings()) {}

    // Meant to be called once, since the listing is moved out at the end. m_name is set before the
    // switch because the builders put it in headings and messages; allChannelsDay may replace it.
    Listing run(ViewMode mode) {
        m_listing.mode = mode;
        m_listing.showEndTime = m_settings.ShowEndTime;
        m_name = DayPhrase(m_state.CurrentDay);
        switch (mode) {
        case ViewMode::Monday:
        case ViewMode::Tuesday:
        case ViewMode::Wednesday:
        case ViewMode::Thursday:
        case ViewMode::Friday:
        case ViewMode::Saturday:
        case ViewMode::Sunday:
            channelDay();
            break;
        case ViewMode::Now:
            onAirNow();
            break;
        case ViewMode::AllChannelsDay:
            allChannelsDay();
            break;
        case ViewMode::ChannelWeek:
            channelWeek();
            break;
        case ViewMode::Search:
            search();
            break;
        case ViewMode::AllAlarms:
        case ViewMode::TodayAlarms:
            alarmList(mode == ViewMode::TodayAlarms);
            break;
        case ViewMode::None:
            break;
        }
        // finish runs for every mode, None included, and leaves firstFutureIndex -1 for an empty
        // listing.
        finish();
        m_state.currentMode = mode;
        return std::move(m_listing);
    }

private:
    const std::vector<WeekChannel>& channels() const {
        static const std::vector<WeekChannel> none;
        return m_week.channels ? *m_week.channels : none;
    }

    // Without a measuring function every width is 0, so column 1 gets only the fixed allowances
    // the builders add.
    int width(std::string_view text) const { return m_width ? m_width(text, m_listing.images1) : 0; }

    // Widens only, with an 8-unit margin: from 0, a 50-wide name makes 58, and a later 55-wide one
    // is not above 58 and changes nothing.
    void growCol1(const std::string& text) {
        const int needed = width(text);
        if (needed > m_listing.col1Width) {
            m_listing.col1Width = needed + 8;
        }
    }

    void releaseDays() { m_state.selectedDay = -1; }

    // Calls `visit` with each shown programme that `wanted` takes in the part of the
    // channel's day section that `narrow` keeps (nullopt: none), in order; false when the
    // week has no such section.
    template <typename Narrow, typename Wanted, typename Visit>
    bool walkWanted(const std::string& channel, int day, TDateTime base, int dayOffset, Narrow&& narrow,
                    Wanted&& wanted, Visit&& visit) const {
        // A true result only says that the section exists. It is true even when narrow drops the
        // section or no entry passes the filters, which is why the builders add their no-data
        // message only on false.
        if (!m_week.schedule) {
            return false;
        }
        const auto section = m_week.schedule->daySection(channel, day);
        if (!section) {
            return false;
        }
        if (const std::optional<ScheduleText::Section> part = narrow(*section)) {
            // Hidden types are walked too: each start ends the programme before it.
            forEachWantedDatedEntry(
                *m_week.schedule, *part, base, dayOffset, channelShift(m_settings, channel),
                [&](const ScheduleEntry& e) { return m_state.TypeShown(e.type) && wanted(e); },
                std::forward<Visit>(visit));
        }
        return true;
    }

    template <typename Visit>
    bool walk(const std::string& channel, int day, TDateTime base, int dayOffset, Visit&& visit) const {
        return walkWanted(
            channel, day, base, dayOffset, [](ScheduleText::Section s) { return std::optional(s); },
            [](const ScheduleEntry&) { return true; }, std::forward<Visit>(visit));
    }

    static ListingRow programmeRow(const DatedProgramme& p, const std::string& channel) {
        ListingRow row;
        row.canal = channel;
        row.lines4 = std::string(p.entry->title);
        row.imageIndex4 = p.entry->type;
        row.startTime = p.start;
        row.endTime = p.end;
        return row;
    }

    void channelDay() {
        const std::string channel = m_state.channelButton.caption;
        const int day = m_state.CurrentDay;
        m_listing.heading = text("Программа передач канала ") + channel + text(" на ") + m_name + ", " +
                            formatDate(m_week.WeekStart + day) + text(" года.");
        m_state.searchCanCaption = channel + text(" на неделю");
        m_state.searchDayCaption = text("Все каналы на ") + m_name;
        m_listing.images1 = RowImages::Type;
        // width("") is the room the bell image takes alone; with reminders off, the column is
        // hidden at width 0.
        m_listing.col1Width = m_settings.AlarmOn ? width("") : 0;
        // found is walk's section test, so a day that exists but has no shown programme gives an
        // empty list, not a message.
        const bool found = walk(channel, day, m_week.WeekStart, day, [&](const DatedProgramme& p) {
            ListingRow row = programmeRow(p, channel);
            row.imageIndex1 = m_bells.imageFor(channel, p.start);
            m_listing.add(std::move(row));
        });
        if (!found) {
            m_listing.addMessage(noDataMessage(m_name, channel));
        }
    }

    void onAirNow() {
        m_listing.heading =
            text("Программа передач, идущих по всем каналам сейчас, ") + formatDate(m_now) + text(" года.");
        m_state.channelButton.enterAllChannels();
        m_state.searchCanCaption = m_state.channelButton.rememberedName + text(" на неделю");
        m_state.searchDayCaption = text("Все каналы на cегодня"); // the "c" is a Latin letter
        m_listing.images1 = RowImages::SmallCanal;
        m_listing.col1Width = width("");
        // The day's sections are dated on their own date, the day before in the small
        // hours: what they place after midnight then lies on the date after that.
        const BroadcastDay today = broadcastDay(m_now, m_settings.DayStartTime);
        // Example: at 02:00 on the 10th, before the day start, the base is the 9th; at 20:00 it is
        // the 10th. dayOffset is 0 below because this base already is the section's own date,
        // unlike the week views, which add day to WeekStart.
        const TDateTime sectionDate = std::floor(m_now) - (today.beforeStart ? 1 : 0);
        for (const WeekChannel& channel : channels()) {
            walk(channel.name, today.index, sectionDate, 0, [&](const DatedProgramme& p) {
                // The same strict test as rowTime's OnAir, so a programme starting or ending
                // exactly now is not listed.
                if (p.start < m_now && m_now < p.end) {
                    ListingRow row = programmeRow(p, channel.name);
                    row.lines1 = channel.name;
                    row.imageIndex1 = channel.logo;
                    growCol1(channel.name);
                    m_listing.add(std::move(row));
                }
            });
        }
        // One message for the whole view, added only after every channel has been walked, not one
        // per channel as in the day views.
        if (m_listing.rows.empty()) {
            m_listing.addMessage(text("Сейчас ничего по телевидению не показывают."));
        }
    }

    void allChannelsDay() {
        m_listing.heading = text("Программа передач всех каналов на ") + m_name + ".";
        m_state.channelButton.enterAllChannels();
        // A kNowDay current or selected day is replaced by today's broadcast-day index before the
        // walk, and m_name follows it, so the heading, the rows and the pressed day refer to a
        // real day.
        if (m_state.CurrentDay == kNowDay || m_state.selectedDay == kNowDay) {
            m_listing.heading = text("Программа передач всех каналов на сегодня.");
            m_state.CurrentDay = TodayIndex(m_now, m_settings.DayStartTime);
            m_name = DayPhrase(m_state.CurrentDay);
        }
        m_state.selectedDay = m_state.CurrentDay;
        m_listing.images1 = RowImages::Type;
        // A fixed 10 for the bell; growCol1 below widens it to fit the longest channel name as
        // rows come in.
        m_listing.col1Width = m_settings.AlarmOn ? 10 : 0;
        const int day = m_state.CurrentDay;
        for (const WeekChannel& channel : channels()) {
            const bool found = walk(channel.name, day, m_week.WeekStart, day, [&](const DatedProgramme& p) {
                ListingRow row = programmeRow(p, channel.name);
                row.lines1 = channel.name;
                row.imageIndex1 = m_bells.imageFor(channel.name, p.start);
                growCol1(channel.name);
                m_listing.add(std::move(row));
            });
            if (!found) {
                m_listing.addMessage(noDataMessage(m_name, channel.name));
            }
        }
        auto& rows = m_listing.rows;
        // Rows are gathered channel by channel, then ordered by start time in place through index
        // access and swaps; message rows take part with start time 0.
        gapSortByStartTime(
            static_cast<int>(rows.size()),
            [&rows](int i) { return rows[static_cast<std::size_t>(i)].startTime; },
            [&rows](int a, int b) {
                std::swap(rows[static_cast<std::size_t>(a)], rows[static_cast<std::size_t>(b)]);
            });
    }

    void channelWeek() {
        m_state.channelButton.leaveAllChannels();
        releaseDays();
        const std::string channel = m_state.channelButton.caption;
        m_listing.heading = text("Программа передач канала ") + channel + text(" на неделю.");
        m_listing.images1 = RowImages::Type;
        // The day names are the only thing that tells the days apart here, so the column
        // is there with or without reminders.
        m_listing.col1Width = width(dayCaption(6)) + 10;
        // Days 0..6 in order, so rows come out day by day with no sort. Each day's missing section
        // gives its own message, named by DayPhrase(day).
        for (int day = 0; day < 7; ++day) {
            const bool found = walk(channel, day, m_week.WeekStart, day, [&](const DatedProgramme& p) {
                ListingRow row = programmeRow(p, channel);
                row.lines1 = dayCaption(day);
                row.imageIndex1 = m_bells.imageFor(channel, p.start);
                m_listing.add(std::move(row));
            });
            if (!found) {
                m_listing.addMessage(noDataMessage(DayPhrase(day), channel));
            }
        }
    }

    void search() {
        releaseDays();
        m_state.channelButton.enterAllChannels();
        m_listing.heading = text("Поиск программ передач на всех каналах на всю неделю.");
        m_listing.images1 = RowImages::Type;
        m_listing.col1Width = m_settings.AlarmOn ? 10 : 0;
        // A search that finds nothing gives no candidates, so every section is narrowed away and
        // only the not-found message is added.
        const SearchWords words(m_state.searchText);
        const std::vector<std::size_t> candidates =
            m_week.schedule ? words.candidateLines(*m_week.schedule) : std::vector<std::size_t>();
        // Only the part of a section up to its last candidate can add a row; the line after
        // that candidate still closes it.
        const auto narrow = [&](ScheduleText::Section s) -> std::optional<ScheduleText::Section> {
            // candidates is ascending, so two lower_bound calls give the candidates inside
            // [s.first, s.end) in logarithmic time.
            const auto from = std::lower_bound(candidates.begin(), candidates.end(), s.first);
            const auto to = std::lower_bound(from, candidates.end(), s.end);
            // Returning nullopt once the list is full stops the remaining sections from being
            // walked.
            if (from == to || m_listing.full()) {
                return std::nullopt;
            }
            std::size_t closing = *(to - 1) + 1;
            while (closing < s.end && (*m_week.schedule)[closing].empty()) {
                ++closing;
            }
            return ScheduleText::Section{s.first, std::min(s.end, closing + 1)};
        };
        const auto found = [&](const ScheduleEntry& e) {
            // The cheapest tests come first: the line must be a candidate and the listing not
            // full, then the lower-case title must hold every word. The binary search again relies
            // on the candidates being ascending.
            return std::binary_search(candidates.begin(), candidates.end(), e.line) && !m_listing.full() &&
                   words.matchesLower(entryTitle(m_week.schedule->lowerLine(e.line)));
        };
        auto& rows = m_listing.rows;
        rows.reserve(std::min(candidates.size(), static_cast<std::size_t>(Listing::kCapacity)));
        // Day outer, channel inner: this is the order the stable sort keeps for equal start times.
        for (int day = 0; day < 7; ++day) {
            for (const WeekChannel& channel : channels()) {
                walkWanted(channel.name, day, m_week.WeekStart, day, narrow, found,
                           [&](const DatedProgramme& p) {
                               ListingRow row = programmeRow(p, channel.name);
                               row.lines1 = dayCaption(day) + ", " + channel.name;
                               row.imageIndex1 = m_bells.imageFor(channel.name, p.start);
                               growCol1(row.lines1);
                               m_listing.add(std::move(row));
                           });
            }
        }
        // Each match goes before the first row that starts later, so equal starts keep the
        // order they were found in: a stable sort of the matches in that order.
        // Sorted through their places: moving whole rows about costs more than the search.
        std::vector<std::size_t> order(rows.size());
        // Example: starts 20, 10, 20 give the order 1, 0, 2, and each row is then moved once into
        // sorted.
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
            return rows[a].startTime < rows[b].startTime;
        });
        std::vector<ListingRow> sorted;
        sorted.reserve(rows.size());
        for (const std::size_t i : order) {
            sorted.push_back(std::move(rows[i]));
        }
        rows = std::move(sorted);
        // The message is added after sorting, so it stays the only row.
        if (rows.empty()) {
            m_listing.addMessage(text("Ничего не найдено."));
        }
    }

    void alarmList(bool todayOnly) {
        releaseDays();
        const auto& all = channels();
        // The week's first channel, or an empty name and -1 for an empty week, is handed to the
        // button as it enters all-channels mode.
        m_state.channelButton.enterAllChannelsResetting(all.empty() ? std::string() : all.front().name,
                                                        all.empty() ? -1 : all.front().logo);
        m_listing.heading = todayOnly ? text("Список передач на сегодня, на которых установлено оповещение.")
                                      : text("Список передач, на которых установлено оповещение.");
        m_listing.images1 = RowImages::SmallCanal;
        // Reminders have only a start, so there is no end column, and the rows keep endTime 0.
        m_listing.showEndTime = false;
        m_listing.col1Width = 1;
        // floor drops the time of day, so todayOnly tests by calendar date, not by broadcast day.
        const double today = std::floor(m_now);
        const int count = std::clamp(m_settings.AlarmCount, 0, AlarmCapacity);
        // Reminders are listed in slot order, unsorted, unlike the sorted copy in BellMarks.
        for (int n = 1; n <= count; ++n) {
            const TAlarmEntry& alarm = m_settings.Alarms[static_cast<std::size_t>(n)];
            if (todayOnly && std::floor(alarm.Time) != today) {
                continue;
            }
            ListingRow row;
            row.canal = alarm.Canal;
            row.lines1 = todayOnly ? alarm.Canal
                                   : alarm.Canal + ", " + longDayName(dayOfWeek(alarm.Time)) + " (" +
                                         formatDate(alarm.Time) + ")";
            row.lines4 = alarm.Description;
            row.imageIndex4 = alarm.Type;
            row.startTime = alarm.Time;
            // The channel's own logo: its place in the list gives the same only while the
            // week numbers its channels 1, 2, 3 in file order, and the order can be the
            // user's (the channel filter).
            row.imageIndex1 = 0;
            const auto channel = std::find_if(
                all.begin(), all.end(), [&alarm](const WeekChannel& c) { return c.name == alarm.Canal; });
            if (channel != all.end()) {
                row.imageIndex1 = channel->logo;
            }
            growCol1(row.lines1);
            m_listing.add(std::move(row));
        }
        // The alarm popup is offered only when there is a reminder row to act on.
        if (!m_listing.rows.empty()) {
            m_listing.alarmPopup = true;
        } else {
            m_listing.addMessage(
                todayOnly ? text("Оповещение ни на какие передачи, идущие сегодня, не установлено.")
                          : text("Оповещение ни на какие передачи не установлено."));
        }
    }

    void finish() {
        const auto& rows = m_listing.rows;
        // Message rows are skipped, since their start time of 0 never lies after now. The first
        // row is taken in list order, which in the alarm views need not be the earliest.
        const auto future = std::find_if(rows.begin(), rows.end(), [this](const ListingRow& r) {
            return !r.isMessage() && r.startTime > m_now;
        });
        m_listing.firstFutureIndex = future == rows.end() ? -1 : static_cast<int>(future - rows.begin());
    }

    const ComposerWeek& m_week;
    const Settings& m_settings;
    const Col1TextWidth& m_width;
    ViewState& m_state;
    const TDateTime m_now;
    const BellMarks m_bells;
    Listing m_listing;
    std::string m_name; // DayPhrase of the day composed
};

} // namespace

// The settings and clock are kept by reference; the width function is moved in and owned.
ListingComposer::ListingComposer(const Settings& settings, const Clock& clock, Col1TextWidth col1TextWidth)
    : m_settings(settings), m_clock(clock), m_col1TextWidth(std::move(col1TextWidth)) {}

// Const because all changes go to the fresh Composition and to state; the listing is returned by
// value.
Listing ListingComposer::WriteTV(ViewMode mode, ViewState& state) const {
    return Composition(*this, m_col1TextWidth, state).run(mode);
}

} // namespace kanavo
