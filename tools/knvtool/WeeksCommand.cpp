// weeks: the week menu and the channels of the week that opens, as the program finds
// them at start in DIR/TV.
#include "CommandLine.h"
#include "Commands.h"
#include "TerminalText.h"

#include "base/Cp1251.h"
#include "base/ProgramDir.h"
#include "schedule/WeekLibrary.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

#include <iostream>
#include <limits>

namespace kanavo::knvtool {
namespace {

class TerminalMessages : public UserMessages {
public:
    void showMessage(const std::string& text) override {
        std::cerr << "knvtool weeks: " << cp1251::toUtf8(text) << "\n";
    }
    // Nothing here asks; a question would be answered No, which changes nothing.
    bool askYesNo(const std::string& text) override {
        showMessage(text);
        return false;
    }
};

} // namespace

int runWeeks(const WeeksOptions& options) {
    TDateTime now = localNow();
    if (options.today) {
        const auto day = parseDate(*options.today);
        if (!day) {
            throw CommandError("--today takes a date in the form DD.MM.YYYY, not " + *options.today);
        }
        now = *day;
    }
    // Read only: channels met here are added to this copy and never saved.
    ConfigOption option;
    if (options.config) {
        option.file = *options.config;
    }
    Settings settings = loadSettingsFile(settingsPath(option), LoadEnvironment{now, 0, 0});

    TerminalMessages messages;
    WeekServices services;
    services.messages = &messages;
    services.now = [now] { return now; };
    services.mayDeleteOld = options.deleteOld;
    WeekLibrary library(programDir(HomeOption{std::filesystem::path(options.dir)}, nullptr), settings,
                        services);
    library.setLogoCount(options.logos);
    if (!library.FindKNVFile()) {
        return 1;
    }
    for (const WeekItem& item : library.menu().items()) {
        std::cout << terminalText(item.caption) << "\t" << item.hint() << "\t" << (item.checked ? "*" : "")
                  << "\n";
    }
    std::cout << "\n";
    for (const WeekChannel& channel : library.WeekChannels()) {
        std::cout << channel.tag << "\t" << channel.logo << "\t" << terminalText(channel.name) << "\n";
    }
    return 0;
}

} // namespace kanavo::knvtool
