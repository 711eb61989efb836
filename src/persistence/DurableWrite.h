#pragma once

#include "platform/FileSystem.h"

#include <filesystem>
#include <string_view>

namespace vellomir {

/// Replaces the file with `bytes` so that a crash or a power cut at any instant leaves either the old
/// complete file or the new complete one: the bytes go to a temporary file in the same folder, are synced
/// to the device, renamed over the old file, and the folder is synced. On failure the old file is untouched
/// (unless only the last folder sync failed: then the new file is in place but may not survive a power cut)
/// and the temporary file is removed.
FileError WriteFileDurably(FileSystem& fileSystem, const std::filesystem::path& path, std::string_view bytes);

/// The temporary name a durable write of this file uses; never a save of its own.
std::filesystem::path DurableWriteTemporaryPath(const std::filesystem::path& path);

} // namespace vellomir
