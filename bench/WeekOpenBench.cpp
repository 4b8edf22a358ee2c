// Opening a 200-channel week: read the container, expand it, split the schedule into
// lines (with the header index). This is what stands between a click on a week and its
// first listing. Also the load of the largest container a weekly file may be, whatever
// the order of its names.

#include "SampleWeek.h"
#include "schedule/ScheduleText.h"
#include "schedule/WeeklyFile.h"
#include "weekwriter/WeeklyFileWriter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::vector<std::uint8_t>& sampleFile() {
    static const std::vector<std::uint8_t> file = [] {
        const kanavo::TDateTime monday = kanavo::encodeDate(2026, 12, 7);
        return kanavo::writeWeeklyFile(monday, kanavo::makeSampleWeek(monday, kanavo::kSampleMaxChannels));
    }();
    return file;
}

void BM_OpenWeek200Channels(benchmark::State& state) {
    const auto& file = sampleFile();
    kanavo::TQuorStreams streams;
    std::size_t lines = 0;
    for (auto _ : state) {
        const kanavo::WeekContent content = kanavo::readWeekContent(file, streams);
        const kanavo::ScheduleText text(content.schedule);
        lines = text.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_OpenWeek200Channels)->Unit(benchmark::kMillisecond);

// A stored container of as many streams as a weekly file may hold, named in ascending
// (0) or descending (1) order: loading costs a sort either way.
kanavo::MemoryStream containerOfTheMostStreams(bool descending) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(64 * static_cast<std::size_t>(kanavo::kMaxContainerStreams));
    bytes.push_back(' ');
    bytes.push_back(' ');
    for (const std::uint8_t b : kanavo::ContainerSignature) {
        bytes.push_back(b);
    }
    auto put = [&bytes](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    const int count = kanavo::kMaxContainerStreams;
    put(static_cast<std::uint32_t>(count), 4);
    for (int i = 0; i < count; ++i) {
        const std::string name = "http://banner/" + std::to_string(descending ? count - i : i);
        put(static_cast<std::uint32_t>(name.size()), 2);
        bytes.insert(bytes.end(), name.begin(), name.end());
        put(1, 4);
        bytes.push_back('x');
    }
    return kanavo::MemoryStream(std::move(bytes));
}

void BM_LoadContainerOfTheMostStreams(benchmark::State& state) {
    kanavo::MemoryStream source = containerOfTheMostStreams(state.range(0) != 0);
    kanavo::TQuorStreams streams;
    for (auto _ : state) {
        streams.LoadFromStream(source);
        benchmark::DoNotOptimize(streams.Count());
    }
}
BENCHMARK(BM_LoadContainerOfTheMostStreams)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
