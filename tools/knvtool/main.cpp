// knvtool: the command-line companion of the viewer. It inspects, unpacks and writes
// weekly programme files. Text on the terminal is UTF-8; errors are one line on stderr
// and exit code 1.
#include "Commands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace kanavo::knvtool;

int main(int argc, char** argv) {
    CLI::App app("knvtool: inspect and write Kanavo weekly programme files (.knv)", "knvtool");
    app.require_subcommand(1);
    const std::vector<Command> commands = {addInfo(app),      addUnpack(app),   addPack(app),
                                           addSample(app),    addWeeks(app),    addList(app),
                                           addLh5Decode(app), addLh5Encode(app)};

    // Without a command, or with "help", the whole help: every command with its options.
    const std::string first = argc > 1 ? argv[1] : "";
    if (first.empty() || first == "help") {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return first.empty() ? 1 : 0;
    }
    if (!first.starts_with("-") && std::none_of(commands.begin(), commands.end(), [&](const Command& c) {
            return c.app->get_name() == first;
        })) {
        std::cerr << "knvtool: unknown command " << first << "; see knvtool --help\n";
        return 1;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << (app.get_subcommands().empty() ? app.help("", CLI::AppFormatMode::All) : app.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        const auto chosen = app.get_subcommands();
        const std::string name = chosen.empty() ? "knvtool" : "knvtool " + chosen.front()->get_name();
        std::cerr << name << ": " << e.what() << "; see " << name << " --help\n";
        return 1;
    }
    for (const Command& command : commands) {
        if (command.app->parsed()) {
            try {
                return command.run();
            } catch (const std::exception& e) {
                std::cerr << "knvtool " << command.app->get_name() << ": " << e.what() << "\n";
                return 1;
            }
        }
    }
    return 1;
}
