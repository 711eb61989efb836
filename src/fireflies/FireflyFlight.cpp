/*
 * Turns research levels and the count of misses into a firefly's interval, size and speed, by
 * table lookup and without keeping any state.
 */
#include "fireflies/FireflyFlight.h"

#include <algorithm>
#include <array>

namespace vellomir {

namespace {

// A level outside the table takes the nearest end, so level 9 of a five-entry table reads entry 4.
template <std::size_t N> float ByLevel(const std::array<float, N>& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}

constexpr std::array<float, 5> intervalByLevel{75, 65, 55, 50, 45};
constexpr std::array<float, 4> sizeByLevel{0.75f, 1.0f, 1.25f, 1.5f};
constexpr std::array<float, 4> speedByLevel{3.2f, 2.55f, 1.85f, 1.2f};

} // namespace

float FireflyFlight::BaseInterval(int respawnLevel) {
    return ByLevel(intervalByLevel, respawnLevel);
}

float FireflyFlight::SafetyMultiplier(int missedInRow) {
    // Six misses give 0.91; a seventh would give 0.895 and is held at 0.9.
    return 1.0f - std::clamp(static_cast<float>(missedInRow) * 0.015f, 0.0f, 0.1f);
}

float FireflyFlight::Interval(int respawnLevel, float safetyMultiplier, float unit) {
    const float base = BaseInterval(respawnLevel);
    // The multiplier scales only the random part: at level 0 the result spans 45 to 105 s with
    // multiplier 1, and 48 to 102 s with 0.9.
    return base + unit * respawnTimeSecondsRandomFactor * base * safetyMultiplier;
}

float FireflyFlight::Size(int sizeLevel, bool destroyedOneBefore) {
    return destroyedOneBefore ? ByLevel(sizeByLevel, sizeLevel) : firstFireflySize;
}

float FireflyFlight::Speed(int speedLevel, bool destroyedOneBefore) {
    return destroyedOneBefore ? ByLevel(speedByLevel, speedLevel) : firstFireflySpeed;
}

} // namespace vellomir
