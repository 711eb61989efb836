#pragma once

#include "engine/Runtime.h"

#include <cstdint>

namespace vellomir {

/// The game's clocks for the frame being run, set by `Runtime::Frame`. Scaled values follow
/// `timeScale` (0 while the pause menu is open); unscaled ones follow the frame times the host feeds.
struct Time {
    /// Seconds between fixed steps, scaled time (50 physics steps per second of game time).
    static constexpr float fixedDeltaTime = 0.02f;
    /// The longest frame counted as game time: a hitch or a suspended app counts as at most 1/3 s
    /// (at most 17 fixed steps at time scale 1), so catching up never snowballs. Real absences are
    /// measured with the device clock, not with these clocks.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// The clocks of the live runtime, which sets them as it runs its frames; a new runtime starts them
    /// afresh.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// Scaled seconds of this frame (inside `FixedUpdate`: `fixedDeltaTime`).
        float deltaTime = 0;
        /// Seconds the host reported for this frame, not scaled and not capped.
        float unscaledDeltaTime = 0;
        /// Scaled seconds since the game started, at the start of this frame (inside `FixedUpdate`: the
        /// time of that step).
        double time = 0;
        double unscaledTime = 0;
        /// Real seconds since the game started: the sum of the host's frame times (the host measures them
        /// with a monotonic clock; the headless driver feeds a fixed frame time).
        double realtimeSinceStartup = 0;
        /// 1 runs normally, 0 freezes scaled time, fixed steps and scaled waits. Negative values count as 0.
        float timeScale = 1;
        /// Frames begun since the game started; 0 before the first.
        std::int64_t frameCount = 0;
    };
    static State& state() { return Runtime::State<State>(); }
};

} // namespace vellomir
