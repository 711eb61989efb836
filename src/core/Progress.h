#pragma once

#include <string>

namespace vellomir {

/// How far a goal has come, for display: the current figure and the target as texts ("1'250", "5'000")
/// and whether it is reached. Achievement goals return one; it is built whole and not changed afterwards.
struct Progress {
    std::string progressNow;
    std::string progressMax;
    bool progressComplete = false;
};

} // namespace vellomir
