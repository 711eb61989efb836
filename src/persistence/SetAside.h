#pragma once

#include "engine/DateTime.h"
#include "platform/FileSystem.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vellomir {

/// Where a file that could not be loaded went, or why it could not be moved.
struct SetAsideResult {
    std::filesystem::path path;
    FileError error;
};

/// Moves the file to `rescueName` in its folder, where no save ever writes. An earlier rescued copy under
/// that name is never replaced: the time stamp goes before the extension ("Vellomir_CORRUPTED
/// (2026-1-5 9-3-0).save"), and a count after it when that name is taken as well.
SetAsideResult SetFileAside(FileSystem& fileSystem, const std::filesystem::path& file,
                            const std::string& rescueName, DateTime now);

/// The name `SetFileAside` would give a file moved to `rescueName` in `folder` now; nothing when every
/// name is taken.
std::optional<std::filesystem::path> FreeRescuePath(FileSystem& fileSystem,
                                                    const std::filesystem::path& folder,
                                                    const std::string& rescueName, DateTime now);

/// The time stamp of rescued copies: year-month-day hour-minute-second, numbers without leading zeros.
std::string RescueTimeStamp(DateTime time);

} // namespace vellomir
