/*
 * Checks TransferFile, the temporary file a download is written into inside the TV folder. The
 * file is created on construction, named so that the week scan skips it, and removed when its
 * owner ends unless place has already moved it under a free week name. removeStaleTransfers clears
 * leftovers, but only files that follow the transfer naming and are old enough.
 */
#include "download/TransferFile.h"

#include "TestFiles.h"
#include "schedule/WeekMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <system_error>

using namespace kanavo;
using namespace kanavo::test;

namespace {

// Collects the bare file names in a folder, so a check can compare the folder's exact contents.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Each test gets its own scratch home. The TV folder beneath it is not created up front, which
// leaves that to TransferFile.
class TransferFileTest : public ::testing::Test {
protected:
    ScratchFolder home{"kanavo-transfer-file"};
    std::filesystem::path tv = home.path() / "TV";
};

TEST_F(TransferFileTest, TheBodyFileIsHiddenFromTheScanAndGoesWithItsOwner) {
    std::filesystem::path body;
    {
        TransferFile file(tv, "12081214.knv");
        body = file.path();
        EXPECT_EQ(body.parent_path(), tv);
        EXPECT_TRUE(std::filesystem::is_regular_file(body));
        EXPECT_TRUE(isTransferFileName(body.filename().string()));
        writeText(body, "half a week");
        // A half-written body must not show up as a week in the folder listing.
        EXPECT_TRUE(listWeekFiles(tv).empty());
    }
    EXPECT_FALSE(std::filesystem::exists(body));
    EXPECT_TRUE(namesIn(tv).empty());
}

TEST_F(TransferFileTest, PlacingNeverOverwritesAndTakesTheNextUnderscoreName) {
    writeText(tv / "12081214.knv", "old");
    writeText(tv / "12081214_.knv", "older");
    // A dangling link holds its name too.
    std::filesystem::create_symlink(tv / "nowhere", tv / "12081214__.knv");
    TransferFile file(tv, "12081214.knv");
    writeText(file.path(), "new");
    const auto placed = file.place("12081214.knv");
    ASSERT_TRUE(placed);
    // Each try adds one more underscore. The plain name, one underscore and the dangling link are
    // all taken, so the file lands on three underscores.
    EXPECT_EQ(*placed, tv / "12081214___.knv");
    EXPECT_EQ(readText(*placed), "new");
    EXPECT_EQ(readText(tv / "12081214.knv"), "old");
    EXPECT_EQ(readText(tv / "12081214_.knv"), "older");
    EXPECT_EQ(namesIn(tv),
              (std::set<std::string>{"12081214.knv", "12081214_.knv", "12081214__.knv", "12081214___.knv"}));
    // Placed once; the owner's end leaves the stored week alone.
    EXPECT_FALSE(file.place("other.knv"));
}

TEST_F(TransferFileTest, AFileThatCannotBePlacedIsRemoved) {
    {
        TransferFile file(tv, "12081214.knv");
        // A 300-character name cannot be created, so place fails and the body is deleted at once,
        // leaving the folder empty.
        EXPECT_FALSE(file.place(std::string(300, 'x') + ".knv"));
        EXPECT_TRUE(namesIn(tv).empty());
    }
    TransferFile discarded(tv, "12081214.knv");
    discarded.discard();
    EXPECT_TRUE(namesIn(tv).empty());
}

TEST_F(TransferFileTest, AFolderThatCannotBeMadeIsAnError) {
    writeText(home / "plain", "a file, not a folder");
    // The TV folder cannot be made under a plain file, so the constructor throws
    // std::system_error.
    EXPECT_THROW(TransferFile(home / "plain" / "TV", "12081214.knv"), std::system_error);
}

TEST_F(TransferFileTest, OnlyTransferFilesLeftLongAgoAreCleared) {
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto age = [&](const std::string& name, std::chrono::minutes minutes) {
        writeText(tv / name, name);
        std::filesystem::last_write_time(tv / name, now - minutes);
    };
    age(".12011207.knv.aB3dE9.part", std::chrono::minutes(120));
    age(".12081214.knv.Zz0912.part", std::chrono::minutes(5));
    age("12011207.knv", std::chrono::minutes(600));
    age(".hidden.part", std::chrono::minutes(600));
    age("12011207.knv.part", std::chrono::minutes(600));
    // Only the dot-led .part file aged 120 minutes goes. The 5-minute one is too recent, and the
    // other three do not follow the transfer naming.
    removeStaleTransfers(tv, now);
    EXPECT_EQ(namesIn(tv), (std::set<std::string>{".12081214.knv.Zz0912.part", "12011207.knv", ".hidden.part",
                                                  "12011207.knv.part"}));
    // A missing folder must not throw.
    removeStaleTransfers(home / "missing", now);
}

} // namespace
