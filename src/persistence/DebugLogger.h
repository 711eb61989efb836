#pragma once

#include "engine/ClassStates.h"
#include "platform/FileSystem.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vellomir {

/// Collects diagnostic lines for a player's bug report and writes them to "debugLog ().txt" in the data
/// folder on request.
class DebugLogger {
public:
    static constexpr const char* kFileName = "debugLog ().txt";
    /// A run lasts for months: past this size the oldest half of the lines is dropped.
    static constexpr std::size_t kMaxDebugLogBytes = 1024 * 1024;

    /// Owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// The lines collected in this run, each ending in a line break.
        std::string debugLog;
    };
    static State& state();

    /// Writes the line to the error log and keeps it; with `print`, replaces the file with every kept line.
    static void DebugLog(const std::string& stringAdd, bool print);
    /// The player's bug report: replaces the file in `folder` with every kept line in one step, the player's
    /// home folder written "~" so that no name leaves the machine. Nothing on success, otherwise why not.
    static FileError WriteOut(FileSystem& fileSystem, const std::filesystem::path& folder,
                              std::string_view homeFolder);
};

} // namespace vellomir
