// Temporary files of replacements: a killed save's file goes at the next save; a file
// that a running save holds, or that only looks alike, stays.
#include "SettingsTestSupport.h"

#include "settings/AtomicFile.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kanavo;
using kanavo::test::readText;
using kanavo::test::ScratchFolder;
using kanavo::test::writeText;

namespace {

std::vector<std::string> temporaryFiles(const ScratchFolder& folder) {
    return kanavo::test::namesWith(folder.path(), ".tmp-");
}

} // namespace

TEST(AtomicFile, TheNextReplacementRemovesOnlyAbandonedTemporaryFilesOfItsOwn) {
    ScratchFolder folder;
    const auto target = folder / "Kanavo2.ini";
    writeText(folder / "Kanavo2.ini.tmp-Ab3dE9", "killed during a save");
    writeText(folder / "Kanavo2.ini.tmp-000000", "killed during another");
    std::vector<std::string> kept = {
        "Kanavo2.ini.tmp-ABCDEFG", "Kanavo2.ini.tmp-AB-DEF", "Kanavo2.ini.tmp-Q1w2E3",  "Kanavo2.ini.tmp-abc",
        "Kanavo2.ini.tmp-dir123",  "Other.ini.tmp-ABCDEF",   "XKanavo2.ini.tmp-ABCDEF",
    };
    for (const std::string& name : kept) {
        if (name.ends_with("dir123")) {
            std::filesystem::create_directories(folder / name);
        } else {
            writeText(folder / name, "not ours to remove");
        }
    }
    // A save of another copy that is writing this one now holds its lock.
    const int held = ::open((folder / "Kanavo2.ini.tmp-Q1w2E3").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::sort(kept.begin(), kept.end());
    ASSERT_TRUE(replaceFileAtomically(target, "new"));
    ::close(held);
    EXPECT_EQ(readText(target), "new");
    EXPECT_EQ(temporaryFiles(folder), kept);
}

// Saves killed at random moments leave temporary files; the next save removes them, and
// the settings file is always one save's whole text.
TEST(AtomicFile, SavesKilledHalfwayLeaveNothingBehindTheNextSave) {
    ScratchFolder folder;
    const auto file = folder / "Kanavo2.ini";
    Settings first;
    first.ChannelPrefs.assign(ChannelCapacity, std::string(250, 'a'));
    Settings second = first;
    second.ChannelPrefs.assign(ChannelCapacity, std::string(250, 'b'));
    ASSERT_TRUE(saveSettingsFile(file, first));

    std::mt19937 random(13);
    std::size_t leftBehind = 0;
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                (void)saveSettingsFile(file, n % 2 ? first : second);
            }
        }
        ::usleep(2000 + random() % 20000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        leftBehind = std::max(leftBehind, temporaryFiles(folder).size());
        const Settings read = loadSettingsFile(file, LoadEnvironment{});
        EXPECT_TRUE(read.ChannelPrefs == first.ChannelPrefs || read.ChannelPrefs == second.ChannelPrefs);
    }
    ASSERT_TRUE(saveSettingsFile(file, first));
    EXPECT_EQ(temporaryFiles(folder), std::vector<std::string>{});
    EXPECT_EQ(loadSettingsFile(file, LoadEnvironment{}).ChannelPrefs, first.ChannelPrefs);
    // Reported, not asserted: whether a kill met a save is up to the scheduler.
    RecordProperty("most temporary files left by one kill", static_cast<int>(leftBehind));
}
