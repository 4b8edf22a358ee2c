// Composing every view of a 200-channel week, against the floor for a title search: one
// pass that lower-cases every line of the schedule text once.

#include "SampleWeek.h"
#include "alarms/AlarmList.h"
#include "base/Cp1251.h"
#include "base/FixedClock.h"
#include "schedule/WeekChannels.h"
#include "views/ListingComposer.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace kanavo;

// Times the listing composer for each view mode over a 200-channel sample week, next to a baseline
// that lower-cases every line of the schedule text once, the floor for a title search. A single
// lazily built Week holds the settings, the parsed schedule, its channel list, a fixed
// Wednesday-evening clock, a full reminder list and a composer tied to all of them; every
// benchmark shares it, so building it stays out of the timings. Each compose run starts from a
// copy of the same view state, searching where a search text is given and with the first channel
// chosen.
struct Week {
    Week() {
        const TDateTime monday = encodeDate(2026, 12, 7);
        clock.value = monday + 2 + encodeTime(20, 30); // Wednesday evening
        schedule = ScheduleText(makeSampleWeek(monday, kSampleMaxChannels).schedule);
        channels = buildWeekChannels(schedule, settings, std::numeric_limits<int>::max()).channels;
        composer.setWeek({&schedule, monday, &channels});
        // A full reminder list, one every 20 minutes of the week, for the two reminder views.
        const std::string title = cp1251::fromUtf8("Новости").value();
        // The reminders cycle through the channels by index; for i = 100 the start is 2000 minutes
        // in: day 1 (Tuesday) at 9:20.
        for (int i = 0; i < AlarmCapacity; ++i) {
            const WeekChannel& channel = channels[static_cast<std::size_t>(i) % channels.size()];
            const int minutes = i * 20;
            const TDateTime start = monday + minutes / 1440 + encodeTime(minutes % 1440 / 60, minutes % 60);
            AlarmAdd(settings, {start, channel.name, title, 0});
        }
    }

    Settings settings;
    ScheduleText schedule;
    std::vector<WeekChannel> channels;
    FixedClock clock;
    ListingComposer composer{
        settings, clock, [](std::string_view text, RowImages) { return static_cast<int>(text.size()) * 7; }};
};

Week& week() {
    // Built on first call and kept, so each benchmark reuses one week.
    static Week w;
    return w;
}

void BM_LowerCaseEveryLine(benchmark::State& state) {
    const ScheduleText& text = week().schedule;
    std::string lower;
    for (auto _ : state) {
        for (const std::string& line : text.lines()) {
            lower.resize(line.size());
            for (std::size_t i = 0; i < line.size(); ++i) {
                // Byte-wise Windows-1251 lower-casing, written into a buffer reused across lines.
                lower[i] = cp1251::toLower(line[i]);
            }
            benchmark::DoNotOptimize(lower.data());
        }
    }
    state.counters["lines"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LowerCaseEveryLine)->Unit(benchmark::kMillisecond);

void composeMode(benchmark::State& state, int mode, const char* search) {
    Week& w = week();
    ViewState view;
    view.searchText = cp1251::fromUtf8(search).value();
    view.CurrentDay = 2;
    view.channelButton.show(w.channels.front().name, w.channels.front().logo);
    std::size_t rows = 0;
    for (auto _ : state) {
        // A copy per iteration, so each compose starts from the same view state whatever WriteTV
        // does to it.
        ViewState fresh = view;
        const Listing listing = w.composer.WriteTV(static_cast<ViewMode>(mode), fresh);
        rows = listing.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The numeric argument is cast to ViewMode; the capture name labels which view each value selects.
BENCHMARK_CAPTURE(composeMode, ChannelDay, 2, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, Now, 8, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, AllChannelsDay, 9, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, ChannelWeek, 10, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, SearchOneWord, 11, "новости")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, SearchTwoWords, 11, "новости спорт")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, SearchNothingFound, 11, "абракадабра")->Unit(benchmark::kMillisecond);
// A letter nearly every title holds: the rows stop at the list's capacity.
BENCHMARK_CAPTURE(composeMode, SearchEverything, 11, "о")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, AllReminders, 12, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeMode, TodaysReminders, 13, "")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
