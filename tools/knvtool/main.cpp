// knvtool: the command-line companion of the viewer. It inspects, unpacks and writes
// weekly programme files. Text on the terminal is UTF-8; errors are one line on stderr
// and exit code 1.
//
// This file is the command line: every command with its options and their help (CLI11).
// It is the only one that includes CLI11, which is slow to compile.
#include "Commands.h"

#include "SampleWeek.h"
#include "schedule/ProgrammeType.h"
#include "views/DayNames.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace kanavo;
using namespace kanavo::knvtool;

namespace {

// A parsed subcommand paired with the closure that runs it on its own options.
struct Command {
    CLI::App* app = nullptr;
    std::function<int()> run;
};

// Adds a subcommand whose options `declare` binds to a fresh Options, run by `run`.
template <typename Options>
Command addCommand(CLI::App& app, const char* name, const std::string& description,
                   int (*run)(const Options&), void (*declare)(CLI::App&, Options&)) {
    // The options live on the heap, shared by the closure, so the references CLI11 binds in
    // declare stay valid after addCommand returns.
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(name, description);
    declare(*command, *options);
    // The closure runs later, only once main has seen that this subcommand was parsed.
    return {command, [options, run] { return run(*options); }};
}

void declareMonday(CLI::App& command, std::string& week) {
    command.add_option("--week", week, "the week's Monday")->type_name("DD.MM.YYYY")->required();
}

void declareOutput(CLI::App& command, std::string& output) {
    command.add_option("-o", output, "the file to write")->type_name("OUT.knv")->required();
}

void declareWeekFile(CLI::App& command, WeekFileOptions& options) {
    command.add_option("FILE", options.file, "the weekly file (.knv)")->required();
    command.add_option("--key", options.key, "the key of an enciphered file");
}

void declareUnpack(CLI::App& command, UnpackOptions& options) {
    // unpack takes every option of info (FILE and --key) and adds the output folder.
    declareWeekFile(command, options);
    command.add_option("DIR", options.dir, "the folder to write to; made when missing")->required();
}

void declarePack(CLI::App& command, PackOptions& options) {
    declareMonday(command, options.week);
    command.add_option("--schedule", options.schedule, "the schedule text, UTF-8")->required();
    command
        .add_option(
            "--banner", options.banners,
            "a banner: its address (with the escapes that info and unpack show) = its GIF file; at least one")
        ->type_name("URL=FILE.gif")
        ->allow_extra_args(false);
    command.add_flag("--store", options.store, "leave the container uncompressed");
    declareOutput(command, options.output);
}

void declareSample(CLI::App& command, SampleOptions& options) {
    declareMonday(command, options.week);
    // The default from SampleOptions is shown in the help; values outside 1..kSampleMaxChannels
    // are refused while parsing.
    command.add_option("--channels", options.channels, "how many channels")
        ->capture_default_str()
        ->check(CLI::Range(1, kSampleMaxChannels));
    declareOutput(command, options.output);
}

void declareWeeks(CLI::App& command, WeeksOptions& options) {
    command.add_option("DIR", options.dir, "the program's folder, holding TV/")->required();
    command.add_option("--config", options.config,
                       "the settings file (default: the usual place); read, never written");
    command.add_option("--today", options.today, "the date to choose by (default: today)")
        ->type_name("DD.MM.YYYY");
    command.add_option("--logos", options.logos, "how many channel logos there are (default: no limit)")
        ->check(CLI::NonNegativeNumber);
    command.add_flag("--delete-old", options.deleteOld,
                     "delete the files the menu trims (when AutoDeleteOld allows it too)");
}

void declareList(CLI::App& command, ListOptions& options) {
    command.add_option("FILE", options.file, "the weekly file (.knv)")->required();
    command.add_option(
        "--mode", options.mode,
        "the view: 0..6 one channel on that day, 8 now, 9 all channels on the day, 10 the channel's "
        "week, 11 search, 12 and 13 the reminder lists (default: the day's)");
    // Any value from 0 up to kNowDay passes this check.
    command.add_option("--day", options.day, "the day, 0..6 (Monday..Sunday) or 8 for now (default: 0)")
        ->check(CLI::Range(0, kNowDay));
    command.add_option("--channel", options.channel, "the channel's name (default: the first)");
    command.add_option("--search", options.search, "the text to search for");
    command.add_option("--now", options.now, "the moment of the view (default: the clock)")
        ->type_name("\"dd.mm.yyyy hh:nn[:ss]\"");
    command.add_option("--day-start", options.dayStart, "when the broadcast day starts")->type_name("hh:mm");
    command.add_option("--shift", options.shift, "the time zone shift in hours")->check(CLI::Range(-24, 24));
    command
        .add_option("--hide-types", options.hiddenTypes,
                    "the programme types to hide, 0.." + std::to_string(kProgrammeTypeCount - 1))
        ->type_name("a,b,...")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Range(0, kProgrammeTypeCount - 1));
}

void declareTransform(CLI::App& command, TransformPaths& paths) {
    command.add_option("IN", paths.in, "the file to read")->required();
    command.add_option("OUT", paths.out, "the file to write")->required();
}

// The commands are listed in this vector's order; main relies on it only to match names and find
// the parsed one.
std::vector<Command> addCommands(CLI::App& app) {
    return {
        addCommand(app, "info", "header caption, flags and streams (name, size)", runInfo, declareWeekFile),
        addCommand(
            app, "unpack",
            "the schedule as DIR/KNV.txt (UTF-8), the banners as DIR/banner-*.gif; prints each stream's "
            "name and file",
            runUnpack, declareUnpack),
        addCommand(app, "pack", "a weekly file from a schedule text and banners", runPack, declarePack),
        addCommand(app, "sample", "a sample week with an animated banner", runSample, declareSample),
        addCommand(
            app, "weeks",
            "the week menu of DIR/TV (caption, path, \"*\" on the week that opens), a blank line, then "
            "that week's channels (tag, logo, name)",
            runWeeks, declareWeeks),
        addCommand(app, "list",
                   "one view as the program composes it, with default settings: the heading, then a row per "
                   "line (column 1, start, end, image 1, type image, text; TAB-separated)",
                   runList, declareList),
        addCommand(app, "lh5-decode", "a raw payload (size + lh5 stream) to bytes", runLh5Decode,
                   declareTransform),
        addCommand(app, "lh5-encode", "bytes to a raw payload", runLh5Encode, declareTransform),
    };
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("knvtool: inspect and write Kanavo weekly programme files (.knv)", "knvtool");
    // Exactly one command must be given; more or none is a parse error.
    app.require_subcommand(1);
    const std::vector<Command> commands = addCommands(app);

    // Without a command, or with "help", the whole help: every command with its options.
    const std::string first = argc > 1 ? argv[1] : "";
    // With no arguments the full help goes to stdout with exit code 1, since nothing was done;
    // "help" asks for it, so it exits with 0.
    if (first.empty() || first == "help") {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return first.empty() ? 1 : 0;
    }
    // A first word that is not an option and names no command is reported here with a short
    // message, before CLI11 sees it; words starting with "-", such as --help, are left to CLI11.
    if (!first.starts_with("-") && std::none_of(commands.begin(), commands.end(), [&](const Command& c) {
            return c.app->get_name() == first;
        })) {
        std::cerr << "knvtool: unknown command " << first << "; see knvtool --help\n";
        return 1;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // --help before any command gets every command's help; after a command it gets the plain
        // form, which CLI11 gives for that chosen command.
        std::cout << (app.get_subcommands().empty() ? app.help("", CLI::AppFormatMode::All) : app.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        const auto chosen = app.get_subcommands();
        // The error names the chosen command, when one was parsed, so the hint points to that
        // command's own help.
        const std::string name = chosen.empty() ? "knvtool" : "knvtool " + chosen.front()->get_name();
        std::cerr << name << ": " << e.what() << "; see " << name << " --help\n";
        return 1;
    }
    for (const Command& command : commands) {
        // Because one command is required, at most one of these has been parsed.
        if (command.app->parsed()) {
            try {
                return command.run();
            } catch (const std::exception& e) {
                // Any error thrown while the command runs, CommandError included, becomes one line
                // on stderr and exit code 1.
                std::cerr << "knvtool " << command.app->get_name() << ": " << e.what() << "\n";
                return 1;
            }
        }
    }
    // Reached only if parsing succeeded without any command marked as parsed.
    return 1;
}
