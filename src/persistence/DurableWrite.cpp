/*
 * Replaces a file so that a failed write leaves the old content in place. The bytes go to a
 * temporary file beside the target, which is synced, closed and only then renamed over it.
 * Leftovers of interrupted writes are recognised by their extension and can be cleared from a
 * folder.
 */
#include "persistence/DurableWrite.h"

#include <atomic>
#include <memory>
#include <unistd.h>

namespace vellomir {

namespace {

constexpr std::string_view kTemporaryExtension = ".tmp";
// A name taken by something planted is passed over; this many in a row mean the folder is not usable.
constexpr int kNameAttempts = 4;

std::atomic<unsigned> writesStarted{0};

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // The process id separates programs and the atomic counter separates writes within one: the
    // third write, to "save" in process 412, uses "save.412-2.tmp".
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(writesStarted++);
    temporary += kTemporaryExtension;
    return temporary;
}

} // namespace

bool IsDurableWriteTemporary(const std::string& fileName) {
    return fileName.ends_with(kTemporaryExtension);
}

// Goes by the extension alone, so it must not run while a write into the folder is under way.
void RemoveLeftoverTemporaries(FileSystem& fileSystem, const std::filesystem::path& folder) {
    for (const std::string& name : fileSystem.ListFiles(folder)) {
        if (IsDurableWriteTemporary(name)) {
            fileSystem.Remove(folder / name);
        }
    }
}

FileError WriteFileDurably(FileSystem& fileSystem, const std::filesystem::path& path,
                           std::string_view bytes) {
    std::filesystem::path temporary;
    std::unique_ptr<OutputFile> file;
    FileError error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = TemporaryPathFor(path);
        error = fileSystem.Create(temporary, file);
        // Only a name already taken is worth another try, and the counter then supplies a new one.
        // Other failures end the loop at once.
        if (!error || !fileSystem.Exists(temporary)) {
            break;
        }
    }
    if (error) {
        return error;
    }
    error = file->Write(bytes);
    if (!error) {
        error = file->Sync();
    }
    // Closed even after a failed write or sync; the earlier error is the one reported.
    FileError closeError = file->Close();
    file.reset();
    if (!error) {
        error = closeError;
    }
    if (!error) {
        // Renaming before the sync could leave a name pointing at incomplete data after a power
        // cut.
        error = fileSystem.Rename(temporary, path);
    }
    if (error) {
        fileSystem.Remove(temporary); // a leftover would only be removed at the next start
        return error;
    }
    // Makes the rename itself durable. If this fails the error is returned although the new file
    // is already in place.
    return fileSystem.SyncFolder(path.parent_path());
}

} // namespace vellomir
