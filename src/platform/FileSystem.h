#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// Why a file step failed, in the system's words; empty when the step worked.
using FileError = std::optional<std::string>;

/// True when the step failed because the device (or the player's quota) is full.
bool IsOutOfSpace(const FileError& error);

/// A file open for writing. Only `Sync` makes its bytes durable; destroying it without `Close` releases it.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    /// Writes every byte; a short write is continued until all are written or the device refuses.
    virtual FileError Write(std::string_view bytes) = 0;
    /// Pushes the written bytes through every cache to the storage device.
    virtual FileError Sync() = 0;
    virtual FileError Close() = 0;
};

/// What reading a whole file gave.
struct FileContent {
    enum class Status { read, missing, tooLarge, failed };
    Status status = Status::missing;
    std::string bytes; ///< the content, when read
    std::string error; ///< the reason, when failed
};

/// The device's files, as the saves see them. Tests put in one that fails on command.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates a new file for writing, readable by the player alone. Fails when the name is taken by
    /// anything, a link included: nothing planted is ever written through.
    virtual FileError Create(const std::filesystem::path& path, std::unique_ptr<OutputFile>& file) = 0;
    /// Reads the whole file; one above `maxBytes` is not read at all. Only a regular file is read: a link, a
    /// pipe or a device under the name fails at once (never waits, never follows).
    virtual FileContent Read(const std::filesystem::path& path, std::size_t maxBytes) = 0;
    /// Renames in one step, replacing a file already under the new name.
    virtual FileError Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Makes the folder's list of names durable (after a rename or a removal in it).
    virtual FileError SyncFolder(const std::filesystem::path& folder) = 0;
    virtual FileError Remove(const std::filesystem::path& path) = 0;
    /// Creates the folder and its parents; one that exists already is fine.
    virtual FileError CreateFolders(const std::filesystem::path& folder) = 0;
    /// True when anything (file or folder) has this name.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// The names of the regular files in the folder (links not followed); empty when it cannot be read.
    virtual std::vector<std::string> ListFiles(const std::filesystem::path& folder) = 0;
    /// The bytes the folder's device still lets the player write; nothing when it cannot be told.
    virtual std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) = 0;

    /// The file system the game uses. Defaults to the device's own.
    static FileSystem& Device();
    /// Replaces the device file system; nullptr restores the device's own. The caller keeps ownership.
    static void SetDevice(FileSystem* fileSystem);
};

/// The device's own files, through the POSIX calls (desktop Linux, macOS, Android).
class LocalFileSystem final : public FileSystem {
public:
    FileError Create(const std::filesystem::path& path, std::unique_ptr<OutputFile>& file) override;
    FileContent Read(const std::filesystem::path& path, std::size_t maxBytes) override;
    FileError Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    FileError SyncFolder(const std::filesystem::path& folder) override;
    FileError Remove(const std::filesystem::path& path) override;
    FileError CreateFolders(const std::filesystem::path& folder) override;
    bool Exists(const std::filesystem::path& path) override;
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override;
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override;
};

} // namespace vellomir
