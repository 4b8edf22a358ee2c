/*
 * Checks that programDir returns a folder that ends in a separator. An absolute option is kept as
 * it is, and a relative one is joined to the current directory and normalized. With no option, the
 * folder of the running test executable is used, as read from /proc/self/exe.
 */
#include "base/ProgramDir.h"

#include <gtest/gtest.h>

using namespace kanavo;

TEST(ProgramDir, TheFolderEndsInASeparator) {
    EXPECT_EQ(programDir({std::filesystem::path("/opt/k")}, nullptr).string(), "/opt/k/");
    EXPECT_EQ(programDir({std::filesystem::path("/opt/k/")}, nullptr).string(), "/opt/k/");
    EXPECT_EQ(programDir({std::filesystem::path("rel/k")}, nullptr),
              (std::filesystem::current_path() / "rel/k/").lexically_normal());
    // Without the option, the folder of this test program.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(programDir({}, "anything"), self.parent_path() / "");
    EXPECT_EQ(programDir({}, nullptr) / "TV", self.parent_path() / "TV");
}
