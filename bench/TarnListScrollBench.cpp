// One scrolling step of the listing: the list moves a pixel inside its clip and the clip
// repaints, as the hover scroll does every tick. All channels of a day at 12 and at 200
// channels; a paint should cost what the visible rows cost, not what the whole list holds.
#include "SampleWeek.h"
#include "TarnList.h"
#include "base/Cp1251.h"
#include "base/FixedClock.h"
#include "schedule/WeekChannels.h"
#include "views/ListingComposer.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

namespace {

using namespace kanavo;

QString fromCp1251(const std::string& text) {
    return QString::fromStdString(cp1251::toUtf8(text));
}

// The all-channels listing of a Wednesday, put into a list inside a window-sized clip.
struct ScrolledList {
    explicit ScrolledList(int channelCount) {
        const TDateTime monday = encodeDate(2026, 12, 7);
        clock.value = monday + 2 + encodeTime(20, 30);
        schedule = ScheduleText(makeSampleWeek(monday, channelCount).schedule);
        channels = buildWeekChannels(schedule, settings, std::numeric_limits<int>::max()).channels;
        ListingComposer composer(settings, clock, [](std::string_view text, RowImages) {
            return static_cast<int>(text.size()) * 7;
        });
        composer.setWeek({&schedule, monday, &channels});
        ViewState view;
        view.CurrentDay = 2;
        const Listing listing = composer.WriteTV(ViewMode::AllChannelsDay, view);
        rows = static_cast<int>(listing.rows.size());

        clip.resize(1000, 520);
        list = new TTarnList(&clip);
        QStringList lines1;
        QStringList lines4;
        for (int i = 0; i < rows; ++i) {
            const ListingRow& row = listing.rows[static_cast<std::size_t>(i)];
            lines1 << fromCp1251(row.lines1);
            lines4 << fromCp1251(row.lines4);
            list->setStartTime(i, row.startTime);
            list->setEndTime(i, row.endTime);
        }
        list->setLines1(lines1);
        list->setLines4(lines4);
        list->setCol1Width(listing.col1Width);
        list->setGeometry(0, 0, 1000, rows * list->ItemHeight() + 3);
        clip.show();
        QApplication::processEvents();
    }

    Settings settings;
    ScheduleText schedule;
    std::vector<WeekChannel> channels;
    FixedClock clock;
    QWidget clip;
    TTarnList* list = nullptr;
    int rows = 0;
};

void scrollPaint(benchmark::State& state) {
    ScrolledList scrolled(static_cast<int>(state.range(0)));
    const int travel = scrolled.list->height() - scrolled.clip.height();
    int y = 0;
    for (auto _ : state) {
        y = y < travel ? y + 1 : 0;
        scrolled.list->move(0, -y);
        scrolled.clip.repaint();
    }
    state.counters["rows"] = scrolled.rows;
}
BENCHMARK(scrollPaint)->Arg(12)->Arg(kSampleMaxChannels)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
