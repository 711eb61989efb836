/*
 * Tries the real file system against temporary folders: reading with a size limit, listing, and
 * refusing whatever is not a regular file. Read reports its result as a status, while Create and
 * CreateFolders return an error that is false on success.
 */
#include "platform/FileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vellomir {
namespace {

using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

TEST(LocalFileSystem, ReadTellsMissingTooLargeAndUnreadableApart) {
    TemporaryFolder folder;
    LocalFileSystem files;
    WriteWholeFile(folder / "small", "12345");

    // The limit is inclusive: five bytes pass a limit of 5 and are too large for 4.
    EXPECT_EQ(files.Read(folder / "small", 5).bytes, "12345");
    EXPECT_EQ(files.Read(folder / "small", 4).status, FileContent::Status::tooLarge);
    EXPECT_EQ(files.Read(folder / "absent", 5).status, FileContent::Status::missing);
    // A folder exists but cannot be read as a file, so it is failed and not missing.
    EXPECT_EQ(files.Read(folder.Path(), 5).status, FileContent::Status::failed);
}

TEST(LocalFileSystem, ListsOnlyRegularFiles) {
    TemporaryFolder folder;
    LocalFileSystem files;
    WriteWholeFile(folder / "a.data", "a");
    ASSERT_FALSE(files.CreateFolders(folder / "backups"));

    EXPECT_EQ(files.ListFiles(folder.Path()), std::vector<std::string>{"a.data"});
    EXPECT_TRUE(files.ListFiles(folder / "absent").empty());
}

// Whatever has a save file's name, the game neither waits on it nor reads or writes through it.
TEST(LocalFileSystem, OnlyRegularFilesAreReadAndNothingIsWrittenThroughALink) {
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    const auto outside = elsewhere / "private.txt";
    WriteWholeFile(outside, "not the game's");
    LocalFileSystem files;
    const auto link = folder / "link.data";
    std::filesystem::create_symlink(outside, link);
    const auto pipe = folder / "pipe.data";
    // Opening a pipe that has no other end normally blocks, so a plain open would hang here
    // instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    for (const auto& path : {link, pipe}) {
        SCOPED_TRACE(path.filename().string());
        const FileContent content = files.Read(path, 1 << 20);
        EXPECT_EQ(content.status, FileContent::Status::failed) << content.error;
        std::unique_ptr<OutputFile> file;
        EXPECT_TRUE(files.Create(path, file)) << "opened for writing";
    }
    EXPECT_TRUE(files.ListFiles(folder.Path()).empty()) << "neither is listed as a file";
    // Opening the link for writing in the usual way could have emptied the file it points to.
    EXPECT_EQ(ReadWholeFile(outside), "not the game's");
}

} // namespace
} // namespace vellomir
