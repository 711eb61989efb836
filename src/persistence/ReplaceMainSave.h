#pragma once

#include "engine/DateTime.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFilePaths.h"
#include "platform/FileSystem.h"

#include <string>

namespace vellomir {

/// Makes `entries` the main save, after copying the current main file aside as `keepAsName` (never over
/// an earlier copy of that name). The current save is copied, not moved: should the write fail, it is
/// still the main save. The error says why nothing was replaced.
FileError ReplaceMainSave(FileSystem& fileSystem, const SaveFilePaths& paths, const KeyedEntries& entries,
                          const std::string& keepAsName, DateTime now);

} // namespace vellomir
