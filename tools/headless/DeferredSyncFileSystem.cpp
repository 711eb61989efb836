/*
 * Lets the game's file work reach the device at once while putting off the syncs. A closed file is
 * kept open in a map under its current name, a rename moves the entry, and a newer file under the
 * same name replaces the older, so Flush syncs just what is still there. Two saves that each write
 * a temporary file and rename it over the same name thus cost one file sync. Durability comes from
 * Flush alone: the destructor only closes what is held.
 */
#include "headless/DeferredSyncFileSystem.h"

namespace vellomir {

// A file the game writes: its sync waits for the flush, and at its close the device file stays open so
// that the flush can sync it.
class DeferredSyncFileSystem::HeldOutputFile final : public OutputFile {
public:
    HeldOutputFile(DeferredSyncFileSystem& owner, std::unique_ptr<OutputFile> file,
                   std::filesystem::path path)
        : owner_(owner), file_(std::move(file)), path_(std::move(path)) {}

    FileError Write(std::string_view bytes) override { return file_->Write(bytes); }
    FileError Sync() override { return std::nullopt; }
    // Hands the device file to the owner, so this object can write nothing more afterwards, and
    // the owner must still be alive.
    FileError Close() override {
        owner_.Hold(path_, std::move(file_));
        return std::nullopt;
    }

private:
    DeferredSyncFileSystem& owner_;
    std::unique_ptr<OutputFile> file_;
    std::filesystem::path path_;
};

DeferredSyncFileSystem::~DeferredSyncFileSystem() {
    for (auto& [path, file] : held_) {
        file->Close();
    }
}

FileError DeferredSyncFileSystem::Create(const std::filesystem::path& path,
                                         std::unique_ptr<OutputFile>& file) {
    std::unique_ptr<OutputFile> deviceFile;
    if (FileError error = device_.Create(path, deviceFile)) {
        return error;
    }
    file = std::make_unique<HeldOutputFile>(*this, std::move(deviceFile), path);
    return std::nullopt;
}

FileError DeferredSyncFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The device goes first, so a failed rename leaves the held entry under its old name.
    if (FileError error = device_.Rename(from, to)) {
        return error;
    }
    const auto moved = held_.find(from);
    if (moved != held_.end()) {
        std::unique_ptr<OutputFile> file = std::move(moved->second);
        held_.erase(moved);
        Hold(to, std::move(file));
    }
    return std::nullopt;
}

FileError DeferredSyncFileSystem::SyncFolder(const std::filesystem::path& folder) {
    foldersToSync_.insert(folder);
    return std::nullopt;
}

FileError DeferredSyncFileSystem::Remove(const std::filesystem::path& path) {
    const auto removed = held_.find(path);
    if (removed != held_.end()) {
        // Closed before the device removes it, and dropped unsynced, since nothing under that name
        // is to be kept.
        removed->second->Close();
        held_.erase(removed);
    }
    return device_.Remove(path);
}

void DeferredSyncFileSystem::Hold(const std::filesystem::path& path, std::unique_ptr<OutputFile> file) {
    std::unique_ptr<OutputFile>& slot = held_[path];
    if (slot) {
        slot->Close(); // replaced before it was ever synced: only the newer file counts
    }
    slot = std::move(file);
}

FileError DeferredSyncFileSystem::Flush() {
    FileError first;
    for (auto& [path, file] : held_) {
        FileError error = file->Sync();
        FileError closeError = file->Close();
        // Of one file's two errors, the sync's wins over the close's.
        if (!first) {
            first = error ? error : closeError;
        }
    }
    // Emptied after errors too, so a second Flush does not try the same files again.
    held_.clear();
    for (const std::filesystem::path& folder : foldersToSync_) {
        FileError error = device_.SyncFolder(folder);
        if (!first) {
            first = error;
        }
    }
    foldersToSync_.clear();
    return first;
}

} // namespace vellomir
