#pragma once

#include <cstddef>

namespace vellomir {

/// Number of events in the firefly event table. `PlayerData.eventTimers` keeps one timer per event,
/// by table index, so the table and the saved timers must agree on this count.
inline constexpr std::size_t fireflyEventCount = 9;

} // namespace vellomir
