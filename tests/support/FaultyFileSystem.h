#pragma once

#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace vellomir::testing {

/// The steps of a file write (and a read) that a failing device can refuse.
enum class FileStep { open, write, flush, close, rename, folderSync, read, remove, count };

/// The device's files with a fault switch per step: a full disk, a folder the game may not write to,
/// a storage device that errs. Writes that fail at `write` first write half of the bytes, as a full disk
/// does. It can also be slow on command: a write held at its start waits until the test lets it go.
/// The faults are set while no save is being written; the holds may be used from any thread.
class FaultyFileSystem final : public FileSystem {
public:
    /// Refuses this step `times` times (every time when negative), with the system's text for `code`.
    void FailAt(FileStep step, int times = -1, int code = ENOSPC) {
        faults_[Index(step)] = Fault{times, code};
    }
    /// Only paths containing this text are refused (all when empty).
    void FailOnlyPathsContaining(std::string text) { pathFilter_ = std::move(text); }
    void Heal() {
        faults_ = {};
        pathFilter_.clear();
    }
    int Refusals(FileStep step) const { return refusals_[Index(step)]; }

    /// The next file created whose path contains `text` waits before it is created until `Release`.
    void HoldNextWrite(std::string text) {
        std::lock_guard lock(holdMutex_);
        holdPath_ = std::move(text);
    }
    /// Blocks until a write is being held.
    void WaitUntilHeld() {
        std::unique_lock lock(holdMutex_);
        holdChanged_.wait(lock, [this] { return holding_; });
    }
    void Release() {
        {
            std::lock_guard lock(holdMutex_);
            holdPath_.clear();
            released_ = true;
        }
        holdChanged_.notify_all();
    }
    /// The most files that were open for writing at the same time.
    int MostWritesAtOnce() {
        std::lock_guard lock(holdMutex_);
        return mostOpen_;
    }

    FileError Create(const std::filesystem::path& path, std::unique_ptr<OutputFile>& file) override {
        WaitWhileHeld(path);
        if (FileError error = Refuse(FileStep::open, path)) {
            return error;
        }
        std::unique_ptr<OutputFile> inner;
        if (FileError error = local_.Create(path, inner)) {
            return error;
        }
        file = std::make_unique<FaultyOutputFile>(*this, std::move(inner), path);
        return std::nullopt;
    }
    FileContent Read(const std::filesystem::path& path, std::size_t maxBytes) override {
        if (FileError error = Refuse(FileStep::read, path)) {
            FileContent content;
            content.status = FileContent::Status::failed;
            content.error = *error;
            return content;
        }
        return local_.Read(path, maxBytes);
    }
    FileError Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (FileError error = Refuse(FileStep::rename, to)) {
            return error;
        }
        return local_.Rename(from, to);
    }
    FileError SyncFolder(const std::filesystem::path& folder) override {
        if (FileError error = Refuse(FileStep::folderSync, folder / "")) {
            return error;
        }
        return local_.SyncFolder(folder);
    }
    FileError Remove(const std::filesystem::path& path) override {
        if (FileError error = Refuse(FileStep::remove, path)) {
            return error;
        }
        return local_.Remove(path);
    }
    FileError CreateFolders(const std::filesystem::path& folder) override {
        return local_.CreateFolders(folder);
    }
    bool Exists(const std::filesystem::path& path) override { return local_.Exists(path); }
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override {
        return local_.ListFiles(folder);
    }
    /// The free space the device reports: the real one unless a test says how much is left.
    void SetFreeBytes(std::optional<std::uintmax_t> bytes) { freeBytes_ = bytes; }
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override {
        if (const std::optional<std::uintmax_t> room = RoomLeft()) {
            return room;
        }
        return freeBytes_ ? freeBytes_ : local_.FreeBytes(folder);
    }
    /// A small device: the files under `root` may take `bytes` in all. A write past that writes what fits
    /// and fails as a full disk does, and the free space is what is left.
    void LimitTo(std::filesystem::path root, std::uintmax_t bytes) {
        capacityRoot_ = std::move(root);
        capacity_ = bytes;
    }
    /// The bytes of every regular file under `root`.
    static std::uintmax_t BytesUnder(const std::filesystem::path& root) {
        std::uintmax_t bytes = 0;
        std::error_code error;
        for (auto entry = std::filesystem::recursive_directory_iterator(root, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->is_regular_file(error)) {
                bytes += entry->file_size(error);
            }
        }
        return bytes;
    }

private:
    struct Fault {
        int times = 0;
        int code = 0;
    };

    class FaultyOutputFile final : public OutputFile {
    public:
        FaultyOutputFile(FaultyFileSystem& owner, std::unique_ptr<OutputFile> inner,
                         std::filesystem::path path)
            : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {
            owner_.CountOpen(+1);
        }
        ~FaultyOutputFile() override { owner_.CountOpen(-1); }
        FaultyOutputFile(const FaultyOutputFile&) = delete;
        FaultyOutputFile& operator=(const FaultyOutputFile&) = delete;
        FileError Write(std::string_view bytes) override {
            if (FileError error = owner_.Refuse(FileStep::write, path_)) {
                inner_->Write(bytes.substr(0, bytes.size() / 2));
                return error;
            }
            if (const std::optional<std::uintmax_t> room = owner_.RoomLeft(); room && bytes.size() > *room) {
                inner_->Write(bytes.substr(0, *room));
                return "write " + path_.string() + ": " + std::strerror(ENOSPC);
            }
            return inner_->Write(bytes);
        }
        FileError Sync() override {
            if (FileError error = owner_.Refuse(FileStep::flush, path_)) {
                return error;
            }
            return inner_->Sync();
        }
        FileError Close() override {
            FileError innerError = inner_->Close();
            if (FileError error = owner_.Refuse(FileStep::close, path_)) {
                return error;
            }
            return innerError;
        }

    private:
        FaultyFileSystem& owner_;
        std::unique_ptr<OutputFile> inner_;
        std::filesystem::path path_;
    };

    static std::size_t Index(FileStep step) { return static_cast<std::size_t>(step); }

    std::optional<std::uintmax_t> RoomLeft() {
        if (!capacity_) {
            return std::nullopt;
        }
        return *capacity_ - std::min(*capacity_, BytesUnder(capacityRoot_));
    }

    void WaitWhileHeld(const std::filesystem::path& path) {
        std::unique_lock lock(holdMutex_);
        if (holdPath_.empty() || path.string().find(holdPath_) == std::string::npos) {
            return;
        }
        holding_ = true;
        released_ = false;
        holdChanged_.notify_all();
        holdChanged_.wait(lock, [this] { return released_; });
        holding_ = false;
    }
    void CountOpen(int change) {
        std::lock_guard lock(holdMutex_);
        open_ += change;
        mostOpen_ = std::max(mostOpen_, open_);
    }

    FileError Refuse(FileStep step, const std::filesystem::path& path) {
        Fault& fault = faults_[Index(step)];
        if (fault.times == 0 ||
            (!pathFilter_.empty() && path.string().find(pathFilter_) == std::string::npos)) {
            return std::nullopt;
        }
        if (fault.times > 0) {
            --fault.times;
        }
        ++refusals_[Index(step)];
        return "refused " + path.string() + ": " + std::strerror(fault.code);
    }

    LocalFileSystem local_;
    std::array<Fault, static_cast<std::size_t>(FileStep::count)> faults_{};
    std::array<int, static_cast<std::size_t>(FileStep::count)> refusals_{};
    std::string pathFilter_;
    std::optional<std::uintmax_t> freeBytes_;
    std::filesystem::path capacityRoot_;
    std::optional<std::uintmax_t> capacity_;
    std::mutex holdMutex_;
    std::condition_variable holdChanged_;
    std::string holdPath_;
    bool holding_ = false;
    bool released_ = false;
    int open_ = 0;
    int mostOpen_ = 0;
};

} // namespace vellomir::testing
