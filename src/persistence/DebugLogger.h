#pragma once

#include "engine/ClassStates.h"

#include <cstddef>
#include <string>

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
};

} // namespace vellomir
