#pragma once
// The knvtool commands: each one's options, as the command line (main.cpp) fills them, and
// its run, which returns the exit code or throws CommandError or the core's own exceptions.

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kanavo::knvtool {

struct WeekFileOptions {
    std::string file;
    std::optional<std::string> key;
};
int runInfo(const WeekFileOptions& options);

struct UnpackOptions : WeekFileOptions {
    std::string dir;
};
int runUnpack(const UnpackOptions& options);

struct PackOptions {
    std::string week;
    std::string schedule;
    std::vector<std::string> banners; // URL=FILE.gif
    bool store = false;
    std::string output;
};
int runPack(const PackOptions& options);

struct SampleOptions {
    std::string week;
    int channels = 12;
    std::string output;
};
int runSample(const SampleOptions& options);

struct WeeksOptions {
    std::string dir;
    std::optional<std::string> config;
    std::optional<std::string> today;
    int logos = std::numeric_limits<int>::max();
    bool deleteOld = false;
};
int runWeeks(const WeeksOptions& options);

struct ListOptions {
    std::string file;
    std::optional<int> mode;
    std::optional<int> day;
    std::optional<std::string> channel;
    std::optional<std::string> search;
    std::optional<std::string> now;
    std::optional<std::string> dayStart;
    std::optional<int> shift;
    std::vector<int> hiddenTypes;
};
int runList(const ListOptions& options);

struct TransformPaths {
    std::string in;
    std::string out;
};
int runLh5Decode(const TransformPaths& paths);
int runLh5Encode(const TransformPaths& paths);

} // namespace kanavo::knvtool
