/*
 * Copies the current main save to a free name and then writes the new entries over it. The copy is
 * made from the raw bytes, so a main file that does not parse is kept as well.
 */
#include "persistence/ReplaceMainSave.h"

#include "persistence/DurableWrite.h"
#include "persistence/SetAside.h"

namespace vellomir {

FileError ReplaceMainSave(FileSystem& fileSystem, const SaveFilePaths& paths, const KeyedEntries& entries,
                          const std::string& keepAsName, DateTime now) {
    const FileContent current = fileSystem.Read(paths.main, KeyedStore::kMaxFileBytes);
    // Stops before the write: a main file that exists but could not be read has no copy yet.
    if (current.status == FileContent::Status::failed || current.status == FileContent::Status::tooLarge) {
        return current.error;
    }
    if (current.status == FileContent::Status::read) {
        const std::optional<std::filesystem::path> copy =
            FreeRescuePath(fileSystem, paths.folder, keepAsName, now);
        if (!copy) {
            return "no free name to keep the current save";
        }
        if (FileError error = WriteFileDurably(fileSystem, *copy, current.bytes)) {
            return error;
        }
    }
    return KeyedStore::Write(fileSystem, paths.main, entries);
}

} // namespace vellomir
