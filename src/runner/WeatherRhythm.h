#pragma once

namespace vellomir {

/// The holiday weather's rhythm: 90 seconds of weather, then 270 without, carried across game
/// starts by the saved timers.
struct WeatherRhythm {
    static constexpr float weatherTimeMax = 90.0f;
    static constexpr float weatherCooldownMax = 270.0f;

    /// What the stage generator must do with its weather overlay after one check (in this order).
    struct Change {
        bool enable = false;
        /// Enable with the nine-second fade-in (not at start-up, where a running spell resumes at once).
        bool enableWithFade = false;
        bool disable = false;
    };

    /// One frame's check. `weatherTimerNow` and `weatherCooldownNow` are the saved timers.
    static Change Check(bool holidayActive, bool weatherIsActive, float& weatherTimerNow,
                        float& weatherCooldownNow, float deltaTime, bool bootupCall);
};

} // namespace vellomir
