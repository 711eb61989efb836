#pragma once

#include <array>
#include <cstddef>

namespace vellomir {

/// What a button, a skill or an achievement tells by its colour.
enum class StateColour {
    affordable = 0, ///< can be bought now
    unaffordable,   ///< cannot be paid yet
    reachable,      ///< affordable with what ascending now would pay
    locked,         ///< not open yet
    earned,         ///< bought, done or earned
};
inline constexpr std::size_t stateColourCount = 5;
/// The states' names as the screens read them ("affordable").
inline constexpr std::array<const char*, stateColourCount> stateColourNames{"affordable", "unaffordable",
                                                                            "reachable", "locked", "earned"};

} // namespace vellomir
