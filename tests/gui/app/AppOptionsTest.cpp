/*
 * Checks how parseAppOptions turns an argument list into an AppOptions: the home folder, the
 * config file, the check, help and version flags, the clock start, the download server, and the
 * error text for anything refused. Each test walks a table of cases and tags every failed
 * expectation with the case's name or last argument. The last test checks runsUnattended, which
 * decides from the check flag, the KANAVO_NO_MODAL value and the Qt platform name whether message
 * boxes may wait for a person.
 */
#include "AppOptions.h"

#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kanavo;

// Each case pairs an argument list with the fields it should set; an empty error string means the
// line is accepted.
TEST(AppOptions, CommandLinesAreReadOrRefused) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        std::optional<std::string> home;
        std::optional<std::string> config;
        bool help, version, check;
        std::string error; // empty: accepted
    };
    // The cases cover long and short forms, values after '=', '--' ending the options, repeats
    // where the last value wins, unknown options, stray arguments and every way a folder or file
    // name can be missing or empty.
    const Case cases[] = {
        {"nothing", {"kanavo"}, {}, {}, false, false, false, ""},
        {"folders and check",
         {"kanavo", "--home", "/h", "--config", "/c.ini", "--check"},
         "/h",
         "/c.ini",
         false,
         false,
         true,
         ""},
        {"values after '='",
         {"kanavo", "--home=/h", "--config=/c.ini"},
         "/h",
         "/c.ini",
         false,
         false,
         false,
         ""},
        // A value that looks like an option is still the value, as getopt reads it.
        {"option-like value", {"kanavo", "--home", "--check"}, "--check", {}, false, false, false, ""},
        {"help", {"kanavo", "--help"}, {}, {}, true, false, false, ""},
        {"short help", {"kanavo", "-h"}, {}, {}, true, false, false, ""},
        {"version", {"kanavo", "--version"}, {}, {}, false, true, false, ""},
        {"help beside a bad option",
         {"kanavo", "--bogus", "--help"},
         {},
         {},
         true,
         false,
         false,
         "unknown option --bogus"},
        {"unknown option", {"kanavo", "--chek"}, {}, {}, false, false, false, "unknown option --chek"},
        {"a file name", {"kanavo", "week.knv"}, {}, {}, false, false, false, "unexpected argument week.knv"},
        {"after the end of options",
         {"kanavo", "--", "--check"},
         {},
         {},
         false,
         false,
         false,
         "unexpected argument --check"},
        {"bare end of options", {"kanavo", "--check", "--"}, {}, {}, false, false, true, ""},
        {"home without a folder",
         {"kanavo", "--home"},
         {},
         {},
         false,
         false,
         false,
         "--home needs a folder name"},
        {"empty config", {"kanavo", "--config="}, {}, {}, false, false, false, "--config needs a file name"},
        {"the last of repeated folders",
         {"kanavo", "--home", "/a", "--home=/b", "--config", "a.ini", "--config=b.ini"},
         "/b",
         "b.ini",
         false,
         false,
         false,
         ""},
        {"a folder after the end of options",
         {"kanavo", "--", "--home", "/a"},
         {},
         {},
         false,
         false,
         false,
         "unexpected argument --home"},
        {"an option that only begins like one",
         {"kanavo", "--homeless", "/a"},
         {},
         {},
         false,
         false,
         false,
         "unknown option --homeless"},
        {"empty folder", {"kanavo", "--home", ""}, {}, {}, false, false, false, "--home needs a folder name"},
        {"repeated folder without one",
         {"kanavo", "--home", "/a", "--home"},
         {},
         {},
         false,
         false,
         false,
         "--home needs a folder name"},
        {"config without a file",
         {"kanavo", "--config"},
         {},
         {},
         false,
         false,
         false,
         "--config needs a file name"},
        {"empty config file",
         {"kanavo", "--config", ""},
         {},
         {},
         false,
         false,
         false,
         "--config needs a file name"},
    };
    for (const Case& c : cases) {
        const AppOptions options = parseAppOptions(c.arguments);
        EXPECT_EQ(options.error, c.error) << c.name;
        // For a refused line only the error and the help flag are compared; help must still be set
        // when --help stands beside a bad option.
        if (!c.error.empty()) {
            EXPECT_EQ(options.help, c.help) << c.name;
            continue;
        }
        // The expected strings become paths, so an option left out must give nullopt, not an empty
        // path.
        EXPECT_EQ(options.home, c.home ? std::optional<std::filesystem::path>(*c.home) : std::nullopt)
            << c.name;
        EXPECT_EQ(options.config, c.config ? std::optional<std::filesystem::path>(*c.config) : std::nullopt)
            << c.name;
        EXPECT_EQ(options.help, c.help) << c.name;
        EXPECT_EQ(options.version, c.version) << c.name;
        EXPECT_EQ(options.check, c.check) << c.name;
    }
}

// A clock start is a dd.mm.yyyy hh:nn moment with optional seconds, given after a space or after
// '='; 09.12.2026 20:44 gives encodeDate(2026, 12, 9) + encodeTime(20, 44).
TEST(AppOptions, ClockStartIsAMomentOrRefused) {
    const char* spaced[] = {"kanavo", "--clock", "09.12.2026 20:44"};
    EXPECT_EQ(parseAppOptions(spaced).clockStart, encodeDate(2026, 12, 9) + encodeTime(20, 44));
    const char* joined[] = {"kanavo", "--clock=09.12.2026 20:44:30"};
    EXPECT_EQ(parseAppOptions(joined).clockStart, encodeDate(2026, 12, 9) + encodeTime(20, 44, 30));
    // Text that is no date and a date that does not exist both leave clockStart empty and set an
    // error.
    for (const char* bad : {"tomorrow", "31.02.2026 10:00"}) {
        const char* line[] = {"kanavo", "--clock", bad};
        const AppOptions options = parseAppOptions(line);
        EXPECT_FALSE(options.clockStart.has_value()) << bad;
        EXPECT_FALSE(options.error.empty()) << bad;
    }
    const char* missing[] = {"kanavo", "--clock"};
    // --clock with nothing after it is refused.
    EXPECT_FALSE(parseAppOptions(missing).error.empty());
}

// The download server for one run: a web address, the last one given, or a refusal.
TEST(AppOptions, ServerIsAWebAddressOrRefused) {
    // An address needs a scheme: a bare host is refused, as are an empty value and a missing one;
    // of two --server options the second wins.
    struct Case {
        std::vector<const char*> arguments;
        std::optional<std::string> server;
        bool refused;
    } cases[] = {
        {{"kanavo"}, std::nullopt, false},
        {{"kanavo", "--server", "http://127.0.0.1:8000"}, "http://127.0.0.1:8000", false},
        {{"kanavo", "--server=https://a.example", "--home", "/x"}, "https://a.example", false},
        {{"kanavo", "--server", "http://a", "--server", "http://b"}, "http://b", false},
        {{"kanavo", "--server"}, std::nullopt, true},
        {{"kanavo", "--server="}, "", true},
        {{"kanavo", "--server", "a.example"}, "a.example", true},
    };
    for (const Case& c : cases) {
        const AppOptions options = parseAppOptions(c.arguments);
        // The failure message carries the last argument and the error text, so a failing case can
        // be told apart.
        EXPECT_EQ(!options.error.empty(), c.refused) << c.arguments.back() << ": " << options.error;
        // The server is compared only for accepted lines, since a refused line may still have
        // stored its value.
        if (!c.refused) {
            EXPECT_EQ(options.server, c.server) << c.arguments.back();
        }
    }
}

TEST(AppOptions, BoxesWaitForAPersonOnlyWhereOneCanAnswer) {
    struct Case {
        bool check;
        // nullopt stands for KANAVO_NO_MODAL being unset, which differs from it being set but
        // empty.
        std::optional<std::string_view> noModal;
        std::string_view platform;
        bool unattended;
    };
    // Unattended comes from check mode, from the variable set to "1", or from the offscreen and
    // minimal platforms; unset, "0" or empty on xcb or wayland leaves boxes waiting for a person.
    const Case cases[] = {
        {false, std::nullopt, "xcb", false},
        {false, "0", "wayland", false},
        {false, "", "xcb", false},
        {true, std::nullopt, "xcb", true},
        {false, "1", "xcb", true},
        {false, std::nullopt, "offscreen", true},
        {false, std::nullopt, "minimal", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runsUnattended(c.check, c.noModal, c.platform), c.unattended)
            << "check " << c.check << ", KANAVO_NO_MODAL " << c.noModal.value_or("unset") << ", "
            << c.platform;
    }
}
