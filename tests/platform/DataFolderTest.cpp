/*
 * Checks where saves go by default and that a chosen folder overrides this.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(DataFolder, FollowsTheXdgRulesOnLinux) {
    EXPECT_EQ(DataFolder::DefaultFor("/data/u", "/home/u"), "/data/u/Vellomir");
    // A data home that is null, empty or relative is ignored, and the folder under the home
    // directory is used.
    EXPECT_EQ(DataFolder::DefaultFor(nullptr, "/home/u"), "/home/u/.local/share/Vellomir");
    EXPECT_EQ(DataFolder::DefaultFor("", "/home/u"), "/home/u/.local/share/Vellomir");
    EXPECT_EQ(DataFolder::DefaultFor("relative/dir", "/home/u"), "/home/u/.local/share/Vellomir");
}

TEST(DataFolder, AChosenFolderWinsUntilCleared) {
    const std::filesystem::path before = DataFolder::Path();
    DataFolder::Set("/tmp/vellomir-run");
    EXPECT_EQ(DataFolder::Path(), "/tmp/vellomir-run");
    // An empty path clears the choice, which later tests would otherwise inherit.
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), before);
}

} // namespace
} // namespace vellomir
