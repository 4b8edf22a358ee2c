/*
 * Tests that settings survive the trip to disk and back through saveSettingsFile and
 * loadSettingsFile. The files covered are fixture files, damaged, cut and oversized files,
 * unusable paths, saves stopped or failing part-way, and symbolic links, plus
 * readSingleInstanceFile read on its own. Each test works in its own ScratchFolder. Three helpers
 * are shared: environment gives a fixed moment and screen, unusualSettings gives values that match
 * the full fixture byte for byte, and temporaryFiles lets a test assert that a save left no
 * temporary file behind.
 */
#include "SettingsTestSupport.h"

#include "settings/IniSettingsFile.h"
#include "settings/SettingsFile.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

using namespace kanavo;
using kanavo::test::cp;
using kanavo::test::readText;
using kanavo::test::ScratchFolder;
using kanavo::test::writeText;

namespace {

// The moment and screen of the file tests.
LoadEnvironment environment() {
    // The 1920 by 1080 screen is what the default Form takes when a file holds no position. The
    // moment decides which alarms count as future: both alarms in unusualSettings are set after
    // it, so a load keeps them.
    return {encodeDate(2026, 12, 7) + encodeTime(12, 0), 1920, 1080};
}

// Every value away from its default, texts that the file format must protect. The
// fixture Kanavo2-full.ini is what a save of these settings writes.
Settings unusualSettings() {
    Settings s;
    s.AutoDeleteOld = false;
    s.UseProxy = true;
    // The proxy host mixes spaces, '=', ';', '#' and a backslash, characters an INI line could
    // read as separator, comment or escape, so the round trip shows the writer keeps them intact.
    s.ProxyHost = " proxy.example = ; # \\ ";
    s.ProxyPort = 8080;
    s.Server = "http://127.0.0.1:8080";
    s.StartWithWindows = true;
    s.DayStartTime = " 6:30";
    s.ShowInfoTip = false;
    s.InfoTipCount = 17;
    s.LoadMinimized = true;
    s.SkinName = cp("Зима \"2026\"");
    s.ConfirmQuit = false;
    s.SingleInstance = false;
    s.MinimizeTray = false;
    s.ShowEndTime = false;
    s.ShowGridLines = false;
    s.ShowTypeIcons = false;
    s.ChannelFilter = 2;
    s.ColorLogos = true;
    // Maximize is false, so the save writes these bounds, negative left included; a maximised form
    // would keep the stored bounds instead.
    s.Form = {-8, 12, 1000, 700, false};
    // Types 0 and 14 are hidden, the first and last flag of the types string, which is saved as
    // "100000000000001".
    s.Panels.TypeHidden[0] = true;
    s.Panels.TypeHidden[14] = true;
    s.Panels.FastCanalPlace = 4;
    s.Panels.TypesExtPlace = 0;
    s.Panels.SearchPlace = 2;
    s.Panels.CanalPanelWidth = 120;
    s.Panels.TypePanelWidth = 80;
    s.PerChannelShift = true;
    s.TimeZoneShift = -3;
    // Channel 2 gets no shift below, so it shows that a zero shift round-trips next to nonzero
    // ones.
    s.ChannelPrefs = {cp("Первый канал"), cp("*Россия"), "  spaced  ", "=;#\\"};
    s.ChannelShift[0] = 2;
    s.ChannelShift[1] = -10;
    s.ChannelShift[3] = 11;
    s.AutoAlarmOn = true;
    // Auto-alarm words and Alarms are indexed from 1, matching the Autoalarm1 and Alarm1 keys, so
    // index 0 stays unused.
    s.AutoAlarmCount = 2;
    s.AutoAlarmWords[1] = cp("футбол");
    s.AutoAlarmWords[2] = " *news* ";
    s.AlarmOn = false;
    s.AlarmSound = true;
    s.AlarmSoundLoop = true;
    s.AlarmSoundFile = "/home/user/sounds/ring tone.wav";
    s.AlarmLead = 10;
    s.AlarmCount = 2;
    s.Alarms[1] = {encodeDate(2026, 12, 7) + encodeTime(20, 5), cp("НТВ"), cp("Футбол. \"Спартак\" - ЦСКА"),
                   4};
    // Type 0, a lone "*" channel and a tab in the description are edge values the file must return
    // unchanged.
    s.Alarms[2] = {encodeDate(2026, 12, 8) + encodeTime(0, 5), "*", "x=y\tz", 0};
    s.PrintLandscape = true;
    s.PrintNewDayPage = true;
    s.PrintColumns = 2;
    s.PrintLineSpacing = -1;
    s.PrintTextLimit = 60;
    s.PrintMarginLeft = 5;
    s.PrintMarginRight = 6;
    s.PrintMarginTop = 7;
    s.PrintMarginBottom = 8;
    s.PrintFontName = "Courier New Cyr";
    s.PrintFontSize = 12;
    s.PrintFontStyle = "0100";
    return s;
}

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(KANAVO_TEST_DATA_DIR) / "settings" / name;
}

// The ".tmp-" marker is what the save's temporary files carry, as the leftover file in the
// interrupted-save test shows; tests expect zero after each save.
std::size_t temporaryFiles(const ScratchFolder& folder) {
    return kanavo::test::namesWith(folder.path(), ".tmp-").size();
}

} // namespace

TEST(SettingsFile, ARunReadsBackWhatThePreviousRunWroteAndRewritesItByteForByte) {
    ScratchFolder folder;
    // None of these folders exist yet, so the save has to create them before it writes.
    const auto file = folder / "config/Quelmar+/Kanavo2.ini";
    const Settings written = unusualSettings();
    ASSERT_TRUE(saveSettingsFile(file, written));

    const Settings read = loadSettingsFile(file, environment());
    EXPECT_EQ(read, written);

    const std::string first = readText(file);
    ASSERT_TRUE(saveSettingsFile(file, read));
    // Saving what was just loaded must give the same bytes, so no value drifts through a load-save
    // cycle.
    EXPECT_EQ(readText(file), first);
    EXPECT_EQ(temporaryFiles(folder), 0u);
}

// Files written by earlier versions are read to the same values and written back to
// the same bytes, whether the save rewrites that file or starts a new one.
TEST(SettingsFile, AFileOfAnEarlierRunLoadsAndSavesByteForByte) {
    const std::string full = readText(fixture("Kanavo2-full.ini"));
    ASSERT_FALSE(full.empty());
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    writeText(file, full);
    const Settings read = loadSettingsFile(file, environment());
    EXPECT_EQ(read, unusualSettings());

    ASSERT_TRUE(saveSettingsFile(file, read));
    EXPECT_EQ(readText(file), full);
    // The second target sits in a folder that does not exist, which checks that a brand-new file
    // gets the same bytes as a rewritten one.
    const auto fresh = folder / "fresh/Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(fresh, read));
    EXPECT_EQ(readText(fresh), full);
}

TEST(SettingsFile, AnEmptyFileLoadsTheDefaultsAndSavesThemAsBefore) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    writeText(file, "");
    const Settings read = loadSettingsFile(file, environment());
    // An empty file yields a window that covers the whole environment screen, maximised.
    EXPECT_EQ(read.Form, (FormPosition{0, 0, 1920, 1080, true}));
    ASSERT_TRUE(saveSettingsFile(file, read));
    EXPECT_EQ(readText(file), readText(fixture("Kanavo2-defaults.ini")));
}

TEST(SettingsFile, DamagedFilesStartWithDefaults) {
    // The fixed seed 7 makes the binary noise the same on every run.
    std::mt19937 random(7);
    std::string binary(4096, '\0');
    for (char& c : binary) {
        c = static_cast<char>(random());
    }
    ScratchFolder folder;
    const auto saved = folder / "saved.ini";
    ASSERT_TRUE(saveSettingsFile(saved, unusualSettings()));
    const std::string good = readText(saved);

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"binary", binary},
        {"binary after a header", "[Setup option]\n" + binary},
        {"UTF-16", std::string("\xFF\xFE[\0S\0e\0t\0u\0p\0", 14)},
        {"cut inside the first header", good.substr(0, good.find("[Form") + 3)},
        {"text without sections", "Two copies=0\nProxy port=1\n"},
    };
    // The defaults are taken from an empty document with the same environment, so the
    // screen-derived Form matches.
    const Settings defaults = loadSettings(IniDocument(), environment());
    for (const auto& [name, text] : cases) {
        const auto file = folder / "damaged.ini";
        writeText(file, text);
        EXPECT_EQ(loadSettingsFile(file, environment()), defaults) << name;
        // Every damaged case also reads as single-instance, the same as the default SingleInstance
        // value.
        EXPECT_TRUE(readSingleInstanceFile(file)) << name;
    }
}

TEST(SettingsFile, ATruncatedFileKeepsWhatCameBeforeTheCut) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, unusualSettings()));
    const std::string good = readText(file);
    // The text is kept up to five characters into the "[Setup canal]" header, so the option, form
    // and panel sections stay whole while the canal, alarm and printer sections are lost.
    writeText(file, good.substr(0, good.find("[Setup canal]") + 5));

    const Settings read = loadSettingsFile(file, environment());
    EXPECT_EQ(read.Panels, unusualSettings().Panels);
    EXPECT_TRUE(read.ChannelPrefs.empty());
    EXPECT_EQ(read.AlarmCount, 0);
    // 3 is the default column count, not the 2 that was saved, because the printer section was cut
    // away.
    EXPECT_EQ(read.PrintColumns, 3);
}

TEST(SettingsFile, UnusableLocationsReadAsDefaultsAndFailToSaveWithAReason) {
    ScratchFolder folder;
    writeText(folder / "plain-file", "x");
    std::filesystem::create_directories(folder / "a-folder");
    // The three unusable paths are a folder, a file name under a plain file, and an empty path.
    const std::filesystem::path cases[] = {folder / "a-folder", folder / "plain-file/Kanavo2.ini", {}};
    const Settings defaults = loadSettings(IniDocument(), environment());
    for (const auto& path : cases) {
        EXPECT_EQ(loadSettingsFile(path, environment()), defaults) << path;
        const WriteStatus status = saveSettingsFile(path, unusualSettings());
        EXPECT_FALSE(status) << path;
        EXPECT_FALSE(status.error.empty()) << path;
    }
    // The failed saves must not have touched the plain file that stood in their way.
    EXPECT_EQ(readText(folder / "plain-file"), "x");
}

TEST(SettingsFile, ALargeFileIsReadWhole) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, unusualSettings()));
    std::string text = readText(file);
    // The comment lines grow the file past 20 MiB (20 << 20 = 20971520 bytes) without changing any
    // value.
    while (text.size() < (20u << 20)) {
        text += "; a line of a file that grew large " + std::string(40, '-') + "\n";
    }
    writeText(file, text);

    const SettingsFileLoad loaded = loadSettingsFileReporting(file, environment());
    EXPECT_EQ(loaded.settings, unusualSettings());
    EXPECT_EQ(loaded.notice, "");
    // This reads false because unusualSettings turns SingleInstance off, even though the key sits
    // at the start of a 20 MiB file.
    EXPECT_FALSE(readSingleInstanceFile(file));
    ASSERT_TRUE(saveSettingsFile(file, loaded.settings));
    EXPECT_EQ(loadSettingsFile(file, environment()), unusualSettings());
}

TEST(SettingsFile, ASaveStoppedAfterTheTemporaryFileLeavesTheOldSettingsReadable) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    Settings old;
    old.SkinName = "Old";
    ASSERT_TRUE(saveSettingsFile(file, old));
    const std::string oldText = readText(file);

    // The document the save would write is built here, then written through PendingReplacement so
    // the test can inspect the disk between writing the temporary file and the rename.
    IniSettingsFile store(file);
    saveSettings(unusualSettings(), store);
    {
        PendingReplacement pending(file, store.document().serialize());
        ASSERT_TRUE(pending.status());
        ASSERT_TRUE(std::filesystem::exists(pending.temporaryPath()));
        EXPECT_EQ(readText(pending.temporaryPath()), store.document().serialize());
        // The moment a crash would hit: everything written, nothing renamed.
        EXPECT_EQ(readText(file), oldText);
        EXPECT_EQ(loadSettingsFile(file, environment()).SkinName, "Old");
    }
    EXPECT_EQ(temporaryFiles(folder), 0u);
    EXPECT_EQ(loadSettingsFile(file, environment()).SkinName, "Old");

    // A leftover temporary file of a crashed run does not get in the way.
    writeText(folder / "Kanavo2.ini.tmp-ABCDEF", "[Setup option]\nSkin=Crashed\n");
    // A stale ".tmp-" file in the folder must not stop the save or leak its "Crashed" value into
    // the result.
    ASSERT_TRUE(saveSettingsFile(file, unusualSettings()));
    EXPECT_EQ(loadSettingsFile(file, environment()), unusualSettings());
}

TEST(SettingsFile, AFullDiskLeavesTheOldFileWholeAndIsReported) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    ASSERT_TRUE(saveSettingsFile(file, Settings{}));
    const std::string oldText = readText(file);

    // A file size limit makes writes fail part-way as a full disk does.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // test process. The previous handler is restored afterwards.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The 200-byte limit is smaller than the file the save needs, so the write stops part-way
    // through.
    limited.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const WriteStatus status = saveSettingsFile(file, unusualSettings());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(status);
    // The failure report must carry this phrase, the reason text for an exceeded file size.
    EXPECT_NE(status.error.find("файл превысил допустимый размер"), std::string::npos) << status.error;
    EXPECT_EQ(readText(file), oldText);
    EXPECT_EQ(temporaryFiles(folder), 0u);
}

TEST(SettingsFile, ASymbolicLinkStaysALinkToTheSavedFile) {
    ScratchFolder folder;
    const auto real = folder / "real.ini";
    const auto link = folder / "Kanavo2.ini";
    writeText(real, "");
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(saveSettingsFile(link, unusualSettings()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // Loading through the real path proves the save wrote through the link instead of replacing
    // the link with a plain file.
    EXPECT_EQ(loadSettingsFile(real, environment()), unusualSettings());
}

TEST(SettingsFile, TwoCopiesIsReadOnItsOwn) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    const std::pair<const char*, bool> cases[] = {
        {"[Setup option]\nTwo copies=0\n", false},
        {"[Setup option]\nTwo copies=1\n", true},
        {"[Setup option]\nTwo copies=x\n", true},
        {"[Setup option]\nAutoLoad=0\n", true},
    };
    for (const auto& [text, expected] : cases) {
        writeText(file, text);
        EXPECT_EQ(readSingleInstanceFile(file), expected) << text;
    }
    EXPECT_TRUE(readSingleInstanceFile(folder / "missing.ini"));
}
