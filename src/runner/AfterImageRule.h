#pragma once

#include "core/CharacterState.h"

#include <optional>

namespace vellomir {

/// When and how strongly the runner leaves fading after-images behind: the faster it runs, the
/// redder and the more opaque they are. A rush always leaves them at full strength.
struct AfterImageRule {
    /// Seconds between two pairs of after-images, and while rushing.
    static constexpr float waitTimeNormal = 0.2f;
    static constexpr float waitTimeRushing = 0.1f;
    /// Seconds an after-image takes to fade away.
    static constexpr float trailDuration = 0.5f;

    /// Intensity a (0..1) for the runner's state and step, or nothing when it leaves no after-image.
    static std::optional<float> Intensity(CharacterState state, int speedStepNow);

    struct Look {
        float red = 1;
        float green = 1;
        float blue = 1;
        /// Opacity the after-image starts at.
        float opacity = 0;
    };
    static Look LookFor(float intensity);
};

} // namespace vellomir
