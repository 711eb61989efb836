#pragma once

#include "platform/FileSystem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace vellomir {

/// The files of a simulated game: every write, rename and removal reaches the device as the game makes
/// it, so each start of a session reads what the one before wrote, but nothing waits for the storage
/// device until `Flush`, which makes the last file under every name and the folders durable at once.
/// An autoplayed game saves at every purchase, hundreds of times a simulated hour; waiting for the disk
/// at each of them was half of a simulation's time. A crash before `Flush` may lose the simulated play
/// since the last flush; the player's own saves are never written through it.
class DeferredSyncFileSystem final : public FileSystem {
public:
    explicit DeferredSyncFileSystem(FileSystem& device) : device_(device) {}
    ~DeferredSyncFileSystem() override;
    DeferredSyncFileSystem(const DeferredSyncFileSystem&) = delete;
    DeferredSyncFileSystem& operator=(const DeferredSyncFileSystem&) = delete;

    FileError Create(const std::filesystem::path& path, std::unique_ptr<OutputFile>& file) override;
    FileContent Read(const std::filesystem::path& path, std::size_t maxBytes) override {
        return device_.Read(path, maxBytes);
    }
    FileError Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    /// Remembered; the folder is synced at the next `Flush`.
    FileError SyncFolder(const std::filesystem::path& folder) override;
    FileError Remove(const std::filesystem::path& path) override;
    FileError CreateFolders(const std::filesystem::path& folder) override {
        return device_.CreateFolders(folder);
    }
    bool Exists(const std::filesystem::path& path) override { return device_.Exists(path); }
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override {
        return device_.ListFiles(folder);
    }
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override {
        return device_.FreeBytes(folder);
    }

    /// Syncs the files written since the last flush (only the newest under each name) and then the
    /// folders that asked for it. The first error is returned; the other files are synced all the same.
    FileError Flush();

private:
    class HeldOutputFile;
    /// A closed file: its device file stays open until it is synced, replaced or removed.
    void Hold(const std::filesystem::path& path, std::unique_ptr<OutputFile> file);

    FileSystem& device_;
    std::map<std::filesystem::path, std::unique_ptr<OutputFile>> held_;
    std::set<std::filesystem::path> foldersToSync_;
};

/// While it lives, the game's files (`FileSystem::Device`) are a `DeferredSyncFileSystem` over the ones
/// before; the simulation flushes it before it reports.
class DeferredSyncDevice {
public:
    DeferredSyncDevice() : previous_(FileSystem::Device()), files_(previous_) {
        FileSystem::SetDevice(&files_);
    }
    ~DeferredSyncDevice() { FileSystem::SetDevice(&previous_); }
    DeferredSyncDevice(const DeferredSyncDevice&) = delete;
    DeferredSyncDevice& operator=(const DeferredSyncDevice&) = delete;

    FileError Flush() { return files_.Flush(); }

private:
    FileSystem& previous_;
    DeferredSyncFileSystem files_;
};

} // namespace vellomir
