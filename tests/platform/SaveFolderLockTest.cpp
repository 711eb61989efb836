/*
 * Checks that one holder at a time owns a save folder through a lock file in it. The lock is taken
 * in the constructor, whose result is read from status and problem, and is given up in the
 * destructor.
 */
#include "platform/SaveFolderLock.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vellomir {
namespace {

using testing::TemporaryFolder;

TEST(SaveFolderLock, OneCopyHoldsTheFolderUntilItEnds) {
    TemporaryFolder folder;
    {
        const SaveFolderLock first(folder.Path());
        ASSERT_EQ(first.status(), SaveFolderLock::Status::held) << first.problem();
        // Both locks live in one process, so the folder is refused to a second object and not just
        // to a second program.
        const SaveFolderLock second(folder.Path());
        EXPECT_EQ(second.status(), SaveFolderLock::Status::inUse);
        EXPECT_NE(second.problem().find(SaveFolderLock::kFileName), std::string::npos) << second.problem();
    }
    const SaveFolderLock next(folder.Path());
    EXPECT_EQ(next.status(), SaveFolderLock::Status::held) << "the folder is free once the first copy ended";
}

TEST(SaveFolderLock, ALinkOrAPipeUnderTheLockNameMakesWayAndNothingOutsideIsTouched) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "link" : "pipe");
        TemporaryFolder folder;
        TemporaryFolder elsewhere;
        const auto outside = elsewhere / "private.txt";
        testing::WriteWholeFile(outside, "not the game's");
        const auto lockPath = folder / SaveFolderLock::kFileName;
        if (link) {
            std::filesystem::create_symlink(outside, lockPath);
        } else {
            ASSERT_EQ(::mkfifo(lockPath.c_str(), 0600), 0);
        }

        const SaveFolderLock lock(folder.Path());

        EXPECT_EQ(lock.status(), SaveFolderLock::Status::held) << lock.problem();
        // symlink_status looks at the entry itself. Following the link would find the regular file
        // outside and pass even if the link were still there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockPath)));
        EXPECT_EQ(testing::ReadWholeFile(outside), "not the game's");
    }
}

} // namespace
} // namespace vellomir
