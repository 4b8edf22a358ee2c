// A settings file that was not read whole as settings, or that its permissions keep from
// being written, is kept beside before the first save replaces it, and the user is told
// at start; a save that fails says why in Russian.
#include "FileConditions.h"
#include "SettingsTestSupport.h"

#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

using namespace kanavo;
using kanavo::test::cp;
using kanavo::test::environment;
using kanavo::test::filesIn;
using kanavo::test::readText;
using kanavo::test::ScratchFolder;
using kanavo::test::setChangeDate;
using kanavo::test::writeText;

namespace {

// Two reminders and values away from their defaults.
Settings someSettings() {
    // Values away from the defaults, so a load that fell back to defaults would not compare equal.
    Settings s;
    s.SkinName = "Winter";
    s.ProxyPort = 8080;
    s.Form = {10, 20, 800, 600, false};
    // Count and entries agree: two reminders, at indexes 1 and 2.
    s.AlarmCount = 2;
    s.Alarms[1] = {encodeDate(2026, 12, 8) + encodeTime(20, 5), "NTV", "Football", 4};
    s.Alarms[2] = {encodeDate(2026, 12, 9) + encodeTime(9, 0), "ORT", "News", 1};
    return s;
}

std::string utf8(const std::string& cp1251Text) {
    // Notices are Windows-1251 text; they are turned into UTF-8 before being searched for the
    // UTF-8 literals below.
    return cp1251::toUtf8(cp1251Text);
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Russian apart from the paths it names, which stand in parentheses: no Latin letter
// outside them.
bool readsInRussian(std::string text) {
    // Each path starts with " (/" and runs to the next ')', so removing these groups leaves only
    // the message's own words.
    for (std::size_t open; (open = text.find(" (/")) != std::string::npos;) {
        text.erase(open, text.find(')', open) - open + 1);
    }
    // OR-ing 0x20 folds ASCII capitals onto lower case, so one range test finds any Latin letter;
    // UTF-8 bytes of Cyrillic have the high bit set and never fall in it.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}

std::size_t setAsideFiles(const ScratchFolder& folder) {
    // Kept copies are named after the file with ".broken-" and a date added.
    return kanavo::test::namesWith(folder.path(), ".broken-").size();
}

} // namespace

TEST(SettingsFileSafety, AFileNotReadWholeAsSettingsIsKeptBesideBeforeTheFirstSave) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, someSettings()));
    const std::string good = readText(file);
    // Every byte is i * 7919 modulo 251, so values run from 0 to 250, NUL included: neither text
    // nor settings.
    std::string binary(3000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(i * 7919 % 251);
    }
    // "cut short" stops two bytes into the Alarm2description value, with no line end; the last
    // case appends a Windows-1251 value, which is not UTF-8.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.find("Alarm2description=") + 20)},
        {"binary after the settings", good + binary},
        {"only binary", binary},
        {"another editor's code page", good + "[Setup option]\nSkin=" + cp("Зима") + "\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from an empty folder, so its kept copy gets the plain dated name every
        // time.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        writeText(file, text);
        // The kept copy is named by the file's change date, so fixing the date makes the name
        // known: 2026-03-01 gives ".broken-2026-03-01".
        ASSERT_TRUE(setChangeDate(file, 2026, 3, 1));

        const SettingsFileLoad loaded = loadSettingsFileReporting(file, environment());
        EXPECT_TRUE(contains(utf8(loaded.notice), "повреждён")) << utf8(loaded.notice);
        EXPECT_TRUE(contains(utf8(loaded.notice), "«Kanavo2.ini.broken-2026-03-01»")) << utf8(loaded.notice);
        Settings changed = loaded.settings;
        changed.InfoTipCount = 5;
        // The first save keeps the damaged file under the dated name before writing the new one.
        ASSERT_TRUE(saveSettingsFile(file, changed));
        EXPECT_EQ(readText(folder / "Kanavo2.ini.broken-2026-03-01"), text);
        EXPECT_EQ(loadSettingsFile(file, environment()), changed);

        // Told once: the saved file is sound, and later saves keep nothing more.
        EXPECT_EQ(loadSettingsFileReporting(file, environment()).notice, "");
        ASSERT_TRUE(saveSettingsFile(file, changed));
        // One kept copy after two saves: the second save found a sound file and kept nothing.
        EXPECT_EQ(setAsideFiles(folder), 1u);
    }

    // A second damaged file of the same day does not take the first one's place.
    writeText(file, "damaged again");
    // Same date again: the dated name is taken, so "-2" is added.
    ASSERT_TRUE(setChangeDate(file, 2026, 3, 1));
    EXPECT_TRUE(contains(utf8(loadSettingsFileReporting(file, environment()).notice),
                         "«Kanavo2.ini.broken-2026-03-01-2»"));
    ASSERT_TRUE(saveSettingsFile(file, someSettings()));
    // The first kept copy still holds the text of the last loop case, which left it there.
    EXPECT_EQ(readText(folder / "Kanavo2.ini.broken-2026-03-01"), cases[3].second);
    EXPECT_EQ(readText(folder / "Kanavo2.ini.broken-2026-03-01-2"), "damaged again");
}

TEST(SettingsFileSafety, AReadOnlyFileIsKeptBesideAndTheNewFileCanBeWrittenAgain) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, someSettings()));
    const std::string old = readText(file);
    // Owner and group may read; no one may write.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    ASSERT_TRUE(setChangeDate(file, 2026, 3, 1));

    const SettingsFileLoad loaded = loadSettingsFileReporting(file, environment());
    // A file that cannot be written still loads in full.
    EXPECT_EQ(loaded.settings, someSettings());
    EXPECT_TRUE(contains(utf8(loaded.notice), "только для чтения")) << utf8(loaded.notice);
    EXPECT_TRUE(contains(utf8(loaded.notice), "«Kanavo2.ini.broken-2026-03-01»")) << utf8(loaded.notice);

    Settings changed = loaded.settings;
    changed.SkinName = "Spring";
    ASSERT_TRUE(saveSettingsFile(file, changed));
    const auto kept = folder / "Kanavo2.ini.broken-2026-03-01";
    EXPECT_EQ(readText(kept), old);
    // The kept copy keeps the read-only permissions, while the new file is writable by its owner.
    EXPECT_EQ(std::filesystem::status(kept).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_NE(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_EQ(loadSettingsFile(file, environment()), changed);
    // With the new file writable, the next start has nothing to report.
    EXPECT_EQ(loadSettingsFileReporting(file, environment()).notice, "");
}

TEST(SettingsFileSafety, AFileTheUserMayNotReadIsKeptBeside) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, someSettings()));
    const std::string old = readText(file);
    // The folder is open to everyone, so the unprivileged child may create files in it, but the
    // root-owned file can be read only by its owner.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(setChangeDate(file, 2026, 3, 1));

    // Inside the child, 1, 2 or 3 names the check that failed and 0 means all passed.
    const std::optional<int> outcome = kanavo::test::runAsNobody([&] {
        const SettingsFileLoad loaded = loadSettingsFileReporting(file, environment());
        const std::string notice = utf8(loaded.notice);
        if (!contains(notice, "Не удалось прочитать") || !contains(notice, "нет прав доступа") ||
            !contains(notice, "«Kanavo2.ini.broken-2026-03-01»")) {
            return 1;
        }
        // Unreadable settings load as the defaults of an empty document.
        if (!(loaded.settings == loadSettings(IniDocument(), environment()))) {
            return 2;
        }
        Settings changed = loaded.settings;
        changed.SkinName = "Saved";
        return saveSettingsFile(file, changed) ? 0 : 3;
    });
    // Without root or a working user switch these conditions cannot be made here.
    if (!outcome) {
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    }
    EXPECT_EQ(*outcome, 0);
    // Back as root: the save kept the unreadable file beside, intact, and wrote a new one.
    EXPECT_EQ(readText(folder / "Kanavo2.ini.broken-2026-03-01"), old);
    EXPECT_EQ(loadSettingsFile(file, environment()).SkinName, "Saved");
}

TEST(SettingsFileSafety, ASaveThatCannotKeepTheOldFileBesideLeavesItAlone) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    // Cut inside a value with no line end, so the file reads as damaged.
    const std::string damaged = "[Setup option]\nSkin=cut sho";
    writeText(file, damaged);
    // The first name is taken (by a folder here), so the next one is used.
    std::filesystem::create_directories(folder / "Kanavo2.ini.broken-2026-03-01");
    ASSERT_TRUE(setChangeDate(file, 2026, 3, 1));
    EXPECT_TRUE(contains(utf8(loadSettingsFileReporting(file, environment()).notice),
                         "«Kanavo2.ini.broken-2026-03-01-2»"));

    // An immutable file can be neither linked nor moved.
    if (!kanavo::test::setImmutable(file, true)) {
        GTEST_SKIP() << "cannot make a file immutable here";
    }
    const WriteStatus status = saveSettingsFile(file, someSettings());
    // The flag is cleared before the checks, so a failed expectation does not leave behind a file
    // that even root cannot remove.
    kanavo::test::setImmutable(file, false);
    EXPECT_FALSE(status);
    EXPECT_TRUE(readsInRussian(status.error)) << status.error;
    EXPECT_EQ(readText(file), damaged);
    // Only the file and the occupying folder remain: no temporary file and no kept copy.
    EXPECT_EQ(filesIn(folder.path()).size(), 2u);
}

// The common causes of a failed save, made for real; the old file stays whole.
TEST(SettingsFileSafety, AFailedSaveSaysWhyInRussian) {
    ScratchFolder folder;
    writeText(folder / "plain-file", "x");
    std::filesystem::create_directories(folder / "a-folder");
    struct Case {
        const char* name;
        std::filesystem::path file;
        const char* reason;
    };
    // A path that runs through a plain file gives one reason, and a path that names an existing
    // folder gives another.
    const Case cases[] = {
        {"a file where a folder should be", folder / "plain-file/Quelmar+/Kanavo2.ini", "не является папкой"},
        {"a folder where the file should be", folder / "a-folder", "на месте файла находится папка"},
    };
    for (const Case& c : cases) {
        const WriteStatus status = saveSettingsFile(c.file, someSettings());
        EXPECT_FALSE(status) << c.name;
        EXPECT_TRUE(contains(status.error, c.reason)) << c.name << ": " << status.error;
        EXPECT_TRUE(readsInRussian(status.error)) << c.name << ": " << status.error;
    }

    // No permission to write into the folder.
    const auto locked = folder / "locked/Kanavo2.ini";
    // Run as root, this creates the folder with the file in it.
    ASSERT_TRUE(saveSettingsFile(locked, Settings{}));
    // The child must both fail and name the missing permission, in Russian.
    const std::optional<int> outcome = kanavo::test::runAsNobody([&] {
        const WriteStatus status = saveSettingsFile(locked, someSettings());
        return !status && contains(status.error, "нет прав доступа") && readsInRussian(status.error) ? 0 : 1;
    });
    // When the user cannot be switched, this part is passed over without a skip mark.
    if (outcome) {
        EXPECT_EQ(*outcome, 0);
        // The failed save left the defaults written above in place.
        EXPECT_EQ(loadSettingsFile(locked, environment()), loadSettings(IniDocument(), environment()));
    }
}

TEST(SettingsFileSafety, AFullDiskOrAReadOnlyDiskIsSaidInRussian) {
    ScratchFolder folder;
    // A tmpfs of 32 << 10, that is 32768 bytes.
    kanavo::test::SmallFileSystem disk(folder / "disk", 32 << 10);
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const auto file = folder / "disk/Quelmar+/Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, Settings{}));
    const std::string old = readText(file);

    Settings large = someSettings();
    // Every channel slot holds a 250-byte name, more text than the small disk has room for.
    large.ChannelPrefs.assign(ChannelCapacity, std::string(250, 'c'));
    WriteStatus status = saveSettingsFile(file, large);
    EXPECT_FALSE(status);
    EXPECT_TRUE(contains(status.error, "на диске нет места")) << status.error;
    EXPECT_TRUE(readsInRussian(status.error)) << status.error;
    EXPECT_EQ(readText(file), old);
    // The failed write left no temporary file beside the old one.
    EXPECT_EQ(filesIn(file.parent_path()).size(), 1u);

    // Remounted read-only, the same folder gives a different reason.
    ASSERT_TRUE(disk.makeReadOnly());
    status = saveSettingsFile(file, someSettings());
    EXPECT_FALSE(status);
    EXPECT_TRUE(contains(status.error, "только для чтения")) << status.error;
    EXPECT_TRUE(readsInRussian(status.error)) << status.error;
    EXPECT_EQ(readText(file), old);
}
