#include "platform/FileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using testing::TemporaryFolder;
using testing::WriteWholeFile;

TEST(LocalFileSystem, ReadTellsMissingTooLargeAndUnreadableApart) {
    TemporaryFolder folder;
    LocalFileSystem files;
    WriteWholeFile(folder / "small", "12345");

    EXPECT_EQ(files.Read(folder / "small", 5).bytes, "12345");
    EXPECT_EQ(files.Read(folder / "small", 4).status, FileContent::Status::tooLarge);
    EXPECT_EQ(files.Read(folder / "absent", 5).status, FileContent::Status::missing);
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

} // namespace
} // namespace vellomir
