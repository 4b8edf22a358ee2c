#include "settings/SettingsTable.h"

#include "base/Cp1251.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace kanavo;

// The store finds names without regard to case, so two rows of one section may not
// differ in case only; and a row in a section that no load or save visits is lost.
TEST(SettingsTable, EveryRowHasItsOwnNameInASectionThatIsReadAndWritten) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const SettingEntry& entry : settingEntries()) {
        const bool saved = std::ranges::find(savedSections(), entry.section) != savedSections().end();
        const bool loaded = std::ranges::find(loadedSections(), entry.section) != loadedSections().end();
        const bool fixed = std::holds_alternative<FixedSetting>(entry.kind);
        EXPECT_TRUE(saved) << entry.section << " / " << entry.name;
        EXPECT_TRUE(loaded || fixed) << entry.section << " / " << entry.name;
        if (!entry.name.empty()) {
            EXPECT_TRUE(seen.emplace(cp1251::toLower(entry.section), cp1251::toLower(entry.name)).second)
                << entry.section << " / " << entry.name;
        }
    }
}
