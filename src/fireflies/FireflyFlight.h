#pragma once

namespace vellomir {

/// How often fireflies come, how big and how fast they are, by the research levels bought. A player
/// who keeps missing fireflies gets them a little sooner, larger and slower (the safety multiplier).
struct FireflyFlight {
    /// Relative random spread of the spawn interval.
    static constexpr float respawnTimeSecondsRandomFactor = 0.4f;
    /// What a first-time player sees whatever the research: a middling speed and size.
    static constexpr float firstFireflySpeed = 2.55f;
    static constexpr float firstFireflySize = 1.0f;

    /// Seconds between fireflies before the spread: 75 at level 0 down to 45 from level 4.
    static float BaseInterval(int respawnLevel);
    /// 1 for a player who catches them, down to 0.9 after seven misses in a row.
    static float SafetyMultiplier(int missedInRow);
    /// The interval with the spread `unit` in [-1, 1] shrunk by the safety multiplier.
    static float Interval(int respawnLevel, float safetyMultiplier, float unit);
    /// Uniform scale by the size level (0.75 to 1.5), or the first firefly's size.
    static float Size(int sizeLevel, bool destroyedOneBefore);
    /// Units per second by the speed level (3.2 down to 1.2), or the first firefly's speed.
    static float Speed(int speedLevel, bool destroyedOneBefore);
};

} // namespace vellomir
