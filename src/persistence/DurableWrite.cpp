#include "persistence/DurableWrite.h"

#include <memory>

namespace vellomir {

std::filesystem::path DurableWriteTemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

FileError WriteFileDurably(FileSystem& fileSystem, const std::filesystem::path& path,
                           std::string_view bytes) {
    const std::filesystem::path temporary = DurableWriteTemporaryPath(path);
    std::unique_ptr<OutputFile> file;
    if (FileError error = fileSystem.Create(temporary, file)) {
        return error;
    }
    FileError error = file->Write(bytes);
    if (!error) {
        error = file->Sync();
    }
    FileError closeError = file->Close();
    file.reset();
    if (!error) {
        error = closeError;
    }
    if (!error) {
        error = fileSystem.Rename(temporary, path);
    }
    if (error) {
        fileSystem.Remove(temporary); // a leftover would only be emptied by the next write
        return error;
    }
    return fileSystem.SyncFolder(path.parent_path());
}

} // namespace vellomir
