/*
 * Drives WriteFileDurably on real files in a temporary folder and judges it by three things: the
 * error it returns, the bytes then found under the target name, and whether a .tmp file stays
 * behind. A FileError is empty on success, so EXPECT_FALSE around a call means the write worked.
 * FaultyFileSystem is told beforehand which step is to fail, while the last test sets two real
 * processes against each other.
 */
#include "persistence/DurableWrite.h"

#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vellomir {
namespace {

using testing::FaultyFileSystem;
using testing::FileStep;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

TEST(DurableWrite, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const auto path = folder / "Vellomir.data";
    WriteWholeFile(path, "old progress");

    EXPECT_FALSE(WriteFileDurably(files, path, "new progress"));

    EXPECT_EQ(ReadWholeFile(path), "new progress");
    EXPECT_TRUE(testing::NamesEndingWith(folder.Path(), ".tmp").empty());
}

TEST(DurableWrite, AFailureAtAnyStepBeforeTheRenameKeepsTheOldFileWhole) {
    for (FileStep step :
         {FileStep::open, FileStep::write, FileStep::flush, FileStep::close, FileStep::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        TemporaryFolder folder;
        FaultyFileSystem files;
        const auto path = folder / "Vellomir.data";
        WriteWholeFile(path, "old progress");
        files.FailAt(step);

        // The old text is far shorter than these 100,000 bytes, so a partly written or mixed file
        // could not pass for it in the comparison below.
        const FileError error = WriteFileDurably(files, path, std::string(100'000, 'x'));

        ASSERT_TRUE(error);
        EXPECT_NE(error->find("No space left"), std::string::npos) << *error;
        EXPECT_EQ(ReadWholeFile(path), "old progress");
        EXPECT_TRUE(testing::NamesEndingWith(folder.Path(), ".tmp").empty());
    }
}

TEST(DurableWrite, AFailedFolderSyncIsReportedThoughTheNewFileIsComplete) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const auto path = folder / "Vellomir.data";
    WriteWholeFile(path, "old progress");
    // The folder sync follows the rename, so the new name already leads to the complete new bytes.
    // The error only says that the renaming itself may not outlast a power cut.
    files.FailAt(FileStep::folderSync, 1, EIO);

    const FileError error = WriteFileDurably(files, path, "new progress");

    ASSERT_TRUE(error);
    EXPECT_EQ(ReadWholeFile(path), "new progress");
}

TEST(DurableWrite, AMissingFolderIsAFailureNotACrash) {
    TemporaryFolder folder;
    LocalFileSystem files;
    EXPECT_TRUE(WriteFileDurably(files, folder / "gone" / "Vellomir.data", "progress"));
}

TEST(DurableWrite, TwoWritersOfOneFileNeverShareATemporaryFile) {
    TemporaryFolder folder;
    const auto path = folder / "Vellomir.data";
    const std::string mine(50'000, 'p');
    const std::string theirs(50'000, 'c');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LocalFileSystem files;
        int failed = 0;
        for (int write = 0; write < 200; ++write) {
            // Failures are counted instead of asserted, because a gtest failure recorded in the
            // child would not reach the parent; the exit status carries the result across. Leaving
            // through _exit also skips the destructors, so the child does not tidy away the folder
            // that the parent still writes to.
            failed += WriteFileDurably(files, path, theirs) ? 1 : 0;
        }
        ::_exit(failed == 0 ? 0 : 1);
    }
    LocalFileSystem files;
    int failed = 0;
    for (int write = 0; write < 200; ++write) {
        failed += WriteFileDurably(files, path, mine) ? 1 : 0;
    }
    int status = 0;
    // The child must have ended before the checks below, or a temporary file it is still writing
    // would be counted as left behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
    // Both texts are 50,000 bytes long, so a mixture could have the right size; only comparing the
    // whole content shows it.
    const std::string last = ReadWholeFile(path);
    EXPECT_TRUE(last == mine || last == theirs) << "a torn file of " << last.size() << " bytes";
    EXPECT_TRUE(testing::NamesEndingWith(folder.Path(), ".tmp").empty());
}

} // namespace
} // namespace vellomir
