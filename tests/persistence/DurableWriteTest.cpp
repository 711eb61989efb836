#include "persistence/DurableWrite.h"

#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(std::filesystem::exists(DurableWriteTemporaryPath(path)));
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

        const FileError error = WriteFileDurably(files, path, std::string(100'000, 'x'));

        ASSERT_TRUE(error);
        EXPECT_NE(error->find("No space left"), std::string::npos) << *error;
        EXPECT_EQ(ReadWholeFile(path), "old progress");
        EXPECT_FALSE(std::filesystem::exists(DurableWriteTemporaryPath(path)));
    }
}

TEST(DurableWrite, AFailedFolderSyncIsReportedThoughTheNewFileIsComplete) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const auto path = folder / "Vellomir.data";
    WriteWholeFile(path, "old progress");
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

} // namespace
} // namespace vellomir
