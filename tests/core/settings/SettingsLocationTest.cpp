/*
 * Tests where the settings file and the autostart folder are placed, given a fake environment
 * lookup. XDG_CONFIG_HOME is used only when it is set, non-empty and absolute; otherwise both
 * paths sit under HOME/.config. settingsPath returns the ConfigOption's path when one is given,
 * and the default path otherwise.
 */
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>
#include <map>

using namespace kanavo;

namespace {

// The lambda captures the map by value, so it stays valid after the argument is gone. A name
// absent from the map yields nullopt, just as an unset variable would.
EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

} // namespace

TEST(SettingsLocation, TheConfigurationFolderComesFromXdgOrHome) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        const char* settings;
        const char* autostart;
    };
    const Case cases[] = {
        {"XDG set",
         {{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}},
         "/x/conf/Quelmar+/Kanavo2.ini",
         "/x/conf/autostart"},
        {"XDG empty",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.config/Quelmar+/Kanavo2.ini",
         "/home/u/.config/autostart"},
        {"XDG relative",
         {{"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/u"}},
         "/home/u/.config/Quelmar+/Kanavo2.ini",
         "/home/u/.config/autostart"},
        {"XDG unset",
         {{"HOME", "/home/u"}},
         "/home/u/.config/Quelmar+/Kanavo2.ini",
         "/home/u/.config/autostart"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultSettingsPath(environmentOf(c.environment)), c.settings) << c.name;
        EXPECT_EQ(autostartFolder(environmentOf(c.environment)), c.autostart) << c.name;
    }
}

TEST(SettingsLocation, TheConfigOptionNamesAnotherFile) {
    const auto home = environmentOf({{"HOME", "/home/u"}});
    EXPECT_EQ(settingsPath(ConfigOption{}, home), "/home/u/.config/Quelmar+/Kanavo2.ini");
    EXPECT_EQ(settingsPath(ConfigOption{std::filesystem::path("/p/k.ini")}, home), "/p/k.ini");
}
