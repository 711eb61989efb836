#pragma once

#include <string>

namespace vellomir {

/// A span of time as every screen of the game shows one (play time, time away, the statistics):
/// "hh:mm:ss", with the whole days and a point in front from a day on ("3.04:05:06"). Fractions of a
/// second are dropped; a negative or unreadable span shows as "00:00:00".
std::string DurationText(double seconds);

} // namespace vellomir
