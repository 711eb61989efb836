#pragma once

#include "platform/FileSystem.h"

#include <filesystem>
#include <string_view>

namespace vellomir {

/// Replaces the file with `bytes` so that a crash or a power cut at any instant leaves either the old
/// complete file or the new complete one: the bytes go to a temporary file of a name no other write uses
/// (this process's id and a count), in the same folder, are synced to the device, renamed over the old
/// file, and the folder is synced. On failure the old file is untouched (unless only the last folder sync
/// failed: then the new file is in place but may not survive a power cut) and the temporary file is
/// removed.
FileError WriteFileDurably(FileSystem& fileSystem, const std::filesystem::path& path, std::string_view bytes);

/// True for the name of a durable write's temporary file; never a save of its own.
bool IsDurableWriteTemporary(const std::string& fileName);

/// Removes the temporary files a crash left in the folder. Only while this copy of the game has the
/// folder to itself: another copy's write in progress would go too.
void RemoveLeftoverTemporaries(FileSystem& fileSystem, const std::filesystem::path& folder);

} // namespace vellomir
