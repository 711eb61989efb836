/*
 * Checks that DeferredSyncFileSystem puts off the syncs of durable writes until Flush, while the
 * new content can be read at once. Beneath it sits a file system that passes the work on to the
 * local files and counts the syncs that get through, so a test can compare the counts before and
 * after a flush. The failure test puts a FaultyFileSystem in that place instead, to see a sync
 * error come out of Flush.
 */
#include "headless/DeferredSyncFileSystem.h"

#include "persistence/DurableWrite.h"
#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace vellomir {
namespace {

// The device's files, counting the syncs that reach them: of a file by the name it was created under,
// and of a folder.
class SyncCountingFileSystem final : public FileSystem {
public:
    // The key is fixed when the file is created: a file made under a temporary name and then
    // renamed goes on counting under the temporary name.
    std::map<std::string, int> fileSyncs;
    std::map<std::string, int> folderSyncs;

    FileError Create(const std::filesystem::path& path, std::unique_ptr<OutputFile>& file) override {
        std::unique_ptr<OutputFile> inner;
        // A FileError that holds a value means failure; the caller's pointer is then left as it
        // was.
        if (FileError error = local_.Create(path, inner)) {
            return error;
        }
        // The wrapper keeps a reference to this file system for its counts, so an open file must
        // not outlive it.
        file = std::make_unique<CountingFile>(*this, std::move(inner), path.filename().string());
        return std::nullopt;
    }
    FileContent Read(const std::filesystem::path& path, std::size_t maxBytes) override {
        return local_.Read(path, maxBytes);
    }
    FileError Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return local_.Rename(from, to);
    }
    FileError SyncFolder(const std::filesystem::path& folder) override {
        // Counted before the call, so a folder sync that fails counts too. The key is the last
        // part of the path, which is empty for a path that ends in a separator.
        ++folderSyncs[folder.filename().string()];
        return local_.SyncFolder(folder);
    }
    FileError Remove(const std::filesystem::path& path) override { return local_.Remove(path); }
    FileError CreateFolders(const std::filesystem::path& folder) override {
        return local_.CreateFolders(folder);
    }
    bool Exists(const std::filesystem::path& path) override { return local_.Exists(path); }
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override {
        return local_.ListFiles(folder);
    }
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override {
        return local_.FreeBytes(folder);
    }

    // Matching by prefix finds files created under a longer, temporary form of the name.
    // "Vellomir.data" does not take in "Vellomir_preferences.data", as the two differ right after
    // "Vellomir".
    int SyncsOfFilesStartingWith(const std::string& prefix) const {
        int syncs = 0;
        for (const auto& [name, count] : fileSyncs) {
            syncs += name.starts_with(prefix) ? count : 0;
        }
        return syncs;
    }

private:
    class CountingFile final : public OutputFile {
    public:
        CountingFile(SyncCountingFileSystem& owner, std::unique_ptr<OutputFile> inner, std::string name)
            : owner_(owner), inner_(std::move(inner)), name_(std::move(name)) {}
        FileError Write(std::string_view bytes) override { return inner_->Write(bytes); }
        FileError Sync() override {
            ++owner_.fileSyncs[name_];
            return inner_->Sync();
        }
        FileError Close() override { return inner_->Close(); }

    private:
        SyncCountingFileSystem& owner_;
        std::unique_ptr<OutputFile> inner_;
        std::string name_;
    };

    LocalFileSystem local_;
};

class DeferredSync : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;
    SyncCountingFileSystem device;
    // Declared after the device because it is built on it; members are initialised in this order
    // and destroyed in reverse.
    DeferredSyncFileSystem files{device};
};

TEST_F(DeferredSync, WritesAreReadAtOnceAndSyncedOnlyAtTheFlush) {
    const std::filesystem::path save = folder / "Vellomir.data";
    ASSERT_FALSE(WriteFileDurably(files, save, "first"));
    // This replaces the first content before any flush, so a sync of the first file would be
    // wasted: the flush below may add one sync for this name, not two.
    ASSERT_FALSE(WriteFileDurably(files, save, "second"));
    ASSERT_FALSE(WriteFileDurably(files, folder / "Vellomir_preferences.data", "settings"));

    EXPECT_EQ(files.Read(save, 100).bytes, "second");
    EXPECT_TRUE(device.fileSyncs.empty());
    EXPECT_TRUE(device.folderSyncs.empty());
    // The renames are not put off: without them the temporary files would still be in the folder.
    EXPECT_TRUE(testing::NamesEndingWith(folder.Path(), ".tmp").empty());

    EXPECT_FALSE(files.Flush());
    // Only the newest file under each name is synced, and the folder once.
    EXPECT_EQ(device.SyncsOfFilesStartingWith("Vellomir.data"), 1);
    EXPECT_EQ(device.SyncsOfFilesStartingWith("Vellomir_preferences.data"), 1);
    EXPECT_EQ(device.folderSyncs[folder.Path().filename().string()], 1);
    EXPECT_EQ(device.Read(save, 100).bytes, "second");

    // A second flush has nothing left to sync.
    EXPECT_FALSE(files.Flush());
    EXPECT_EQ(device.SyncsOfFilesStartingWith("Vellomir.data"), 1);
    EXPECT_EQ(device.folderSyncs[folder.Path().filename().string()], 1);
}

TEST_F(DeferredSync, ARemovedFileIsNotSynced) {
    const std::filesystem::path snapshot = folder / "snapshot.data";
    ASSERT_FALSE(WriteFileDurably(files, snapshot, "old"));
    // The removal reaches the device at once, and it also has to take the file off the list of
    // pending syncs, or the flush would try to sync a file that is gone.
    ASSERT_FALSE(files.Remove(snapshot));
    EXPECT_FALSE(device.Exists(snapshot));
    EXPECT_FALSE(files.Flush());
    EXPECT_EQ(device.SyncsOfFilesStartingWith("snapshot.data"), 0);
}

TEST(DeferredSyncFailures, AFailedSyncAtTheFlushIsReported) {
    const testing::TemporaryFolder folder;
    testing::FaultyFileSystem device;
    DeferredSyncFileSystem files(device);
    ASSERT_FALSE(WriteFileDurably(files, folder / "Vellomir.data", "record"));
    // Armed after the write, so that the write succeeds and the error can only come from Flush.
    device.FailAt(testing::FileStep::flush, 1, EIO);
    const FileError error = files.Flush();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Vellomir.data"), std::string::npos) << *error;
}

} // namespace
} // namespace vellomir
