/*
 * Carries out the file steps on POSIX calls and reports failures as text instead of throwing for
 * them. A durable save needs the steps in order: create a file, write, sync and close it, rename
 * it into place, then sync the folder. Out-of-space detection reads the error texts built here, so
 * their wording is part of how the code works.
 */
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vellomir {

namespace {

FileSystem* deviceFileSystem = nullptr;

// The system's words must stay at the very end, because IsOutOfSpace recognises a full device by
// that ending. The code is passed by value, so errno is read before building the text can change
// it.
std::string SystemError(std::string_view step, const std::filesystem::path& path, int code) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(code);
}

// Saves are private to the player.
constexpr mode_t kFileMode = 0600;

class LocalOutputFile final : public OutputFile {
public:
    LocalOutputFile(int descriptor, std::filesystem::path path)
        : descriptor_(descriptor), path_(std::move(path)) {}
    // Releases a file abandoned before Close, for instance after a failed write. Nothing is
    // reported or synced here.
    ~LocalOutputFile() override {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    FileError Write(std::string_view bytes) override {
        // One call may take fewer bytes than asked: if 4096 of 10000 are written, the view shrinks
        // to the remaining 5904 and the loop goes on.
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0) {
                // A signal arrived before anything was written, so the same bytes are tried again.
                if (errno == EINTR) {
                    continue;
                }
                return SystemError("write", path_, errno);
            }
            // No progress and no error code: treated as a full device, since continuing could loop
            // for ever.
            if (written == 0) {
                return SystemError("write", path_, ENOSPC);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return std::nullopt;
    }

    FileError Sync() override {
        if (::fsync(descriptor_) != 0) {
            return SystemError("sync", path_, errno);
        }
        return std::nullopt;
    }

    FileError Close() override {
        const int descriptor = descriptor_;
        // Forgotten before the call, so that the destructor does not close the number again; by
        // then it could belong to another file.
        descriptor_ = -1;
        // No retry on EINTR: the descriptor is released either way on Linux.
        if (::close(descriptor) != 0) {
            return SystemError("close", path_, errno);
        }
        return std::nullopt;
    }

private:
    int descriptor_;
    std::filesystem::path path_;
};

} // namespace

bool IsOutOfSpace(const FileError& error) {
    if (!error) {
        return false;
    }
    // Every step's error ends with the system's words for its code.
    for (const int code : {ENOSPC, EDQUOT}) {
        if (error->ends_with(std::strerror(code))) {
            return true;
        }
    }
    return false;
}

FileSystem& FileSystem::Device() {
    static LocalFileSystem localFileSystem;
    return deviceFileSystem != nullptr ? *deviceFileSystem : localFileSystem;
}

void FileSystem::SetDevice(FileSystem* fileSystem) {
    deviceFileSystem = fileSystem;
}

// Opens with O_EXCL, so an existing name is an error rather than a file to truncate, and a link
// fails even when its target is gone. The output pointer is changed only on success.
FileError LocalFileSystem::Create(const std::filesystem::path& path, std::unique_ptr<OutputFile>& file) {
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        return SystemError("open", path, errno);
    }
    file = std::make_unique<LocalOutputFile>(descriptor, path);
    return std::nullopt;
}

// Reads in chunks after checking the type and size of the opened file. Failures after the open
// close the descriptor and return no partial bytes, so a caller can't mistake half a file for a
// whole one.
FileContent LocalFileSystem::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    FileContent content;
    int descriptor = -1;
    do {
        // A pipe would block the start for ever, a link could lead anywhere: neither is opened as a file.
        descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        // Only an absent name counts as missing. Other causes, such as denied access or a link,
        // are failures, so a file that exists but can't be opened is not taken for one that was
        // never there.
        content.status = errno == ENOENT ? FileContent::Status::missing : FileContent::Status::failed;
        content.error = SystemError("open", path, errno);
        return content;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer concerns the very file that will
    // be read even if the name is replaced meanwhile.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        content.status = FileContent::Status::failed;
        content.error = "read " + path.string() + ": not a regular file";
        ::close(descriptor);
        return content;
    }
    // A file of exactly maxBytes is accepted. The cast follows the regular-file check, where the
    // size is not negative.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        content.status = FileContent::Status::tooLarge;
        content.error = "read " + path.string() + ": " + std::to_string(info.st_size) + " bytes";
        ::close(descriptor);
        return content;
    }
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            content.status = FileContent::Status::failed;
            content.error = SystemError("read", path, errno);
            content.bytes.clear();
            ::close(descriptor);
            return content;
        }
        // End of file decides the length, not the measured size, so a file that has shrunk since
        // is still read to its end.
        if (got == 0) {
            break;
        }
        // The file may have grown since it was measured: the limit still holds.
        if (content.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            content.status = FileContent::Status::tooLarge;
            content.error = "read " + path.string() + ": more than " + std::to_string(maxBytes) + " bytes";
            content.bytes.clear();
            ::close(descriptor);
            return content;
        }
        content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    content.status = FileContent::Status::read;
    return content;
}

// The rename call replaces the target atomically within one file system; across two it fails, and
// nothing is copied instead.
FileError LocalFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return SystemError("rename", from, errno);
    }
    return std::nullopt;
}

FileError LocalFileSystem::SyncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare file name is empty, which open would reject; it means the working
    // directory.
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    int descriptor = -1;
    do {
        descriptor = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        return SystemError("open folder", name, errno);
    }
    FileError error;
    if (::fsync(descriptor) != 0 && errno != EINVAL) { // EINVAL: the folder's file system cannot sync folders
        // The text is built before the descriptor is closed, because close may overwrite errno.
        error = SystemError("sync folder", name, errno);
    }
    ::close(descriptor);
    return error;
}

FileError LocalFileSystem::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        return SystemError("remove", path, errno);
    }
    return std::nullopt;
}

FileError LocalFileSystem::CreateFolders(const std::filesystem::path& folder) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        return "create folder " + folder.string() + ": " + code.message();
    }
    // Confirms that the name really leads to a folder before success is reported; a link to a
    // folder passes too.
    if (!std::filesystem::is_directory(folder, code)) {
        return "create folder " + folder.string() + ": not a folder";
    }
    return std::nullopt;
}

bool LocalFileSystem::Exists(const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at the name itself, so a link whose target is gone still counts as taken, in
    // line with what Create refuses.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> LocalFileSystem::ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code code;
    std::filesystem::directory_iterator entry(folder, code);
    // The error-code forms keep the walk from throwing. If a step fails, the loop ends and the
    // names gathered so far are returned.
    for (; !code && entry != std::filesystem::directory_iterator(); entry.increment(code)) {
        // Kept apart from the loop's code, so one entry whose type can't be read is skipped
        // without ending the listing.
        std::error_code typeCode;
        if (std::filesystem::is_regular_file(entry->symlink_status(typeCode))) {
            names.push_back(entry->path().filename().string());
        }
    }
    return names;
}

// Multiplies free blocks by the fragment size, the unit they are counted in: 1000 blocks of 4096
// bytes give 4096000. Both are widened first so the product is not cut to a narrower type.
std::optional<std::uintmax_t> LocalFileSystem::FreeBytes(const std::filesystem::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    // The blocks an unprivileged writer may use: the root reserve is not the player's.
    return static_cast<std::uintmax_t>(info.f_bavail) * static_cast<std::uintmax_t>(info.f_frsize);
}

} // namespace vellomir
