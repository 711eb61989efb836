#pragma once

#include <string>

namespace vellomir {

/// Seconds of play as a player reads them in a list of saves: "04:05:06", or "3d 04:05:06" from a day on.
std::string PlayTimeText(double seconds);

} // namespace vellomir
