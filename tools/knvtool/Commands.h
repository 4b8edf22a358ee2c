#pragma once
// The knvtool commands. Each adds its subcommand, with its options and their help, to the
// command line and returns what runs it once the command line is parsed: the exit code,
// or a failure thrown as CommandError or as the core's own exceptions.

#include <CLI/CLI.hpp>

#include <functional>

namespace kanavo::knvtool {

using Run = std::function<int()>;

struct Command {
    CLI::App* app = nullptr;
    Run run;
};

Command addInfo(CLI::App& app);
Command addUnpack(CLI::App& app);
Command addPack(CLI::App& app);
Command addSample(CLI::App& app);
Command addWeeks(CLI::App& app);
Command addList(CLI::App& app);
Command addLh5Decode(CLI::App& app);
Command addLh5Encode(CLI::App& app);

} // namespace kanavo::knvtool
