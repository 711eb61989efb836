/*
 * Turns the runner's state and speed step into an after-image strength, and that strength into a
 * tint and an opacity.
 */
#include "runner/AfterImageRule.h"

namespace vellomir {

std::optional<float> AfterImageRule::Intensity(CharacterState state, int speedStepNow) {
    // Step 4 gives 2/19, about 0.11, and step 21 gives 1.
    const float scaled = static_cast<float>(speedStepNow - 2) / 19.0f;
    switch (state) {
    case CharacterState::rushing:
        return 1.0f;
    case CharacterState::ropeHook:
        // Slow rope-hook movement yields a strength of 0, not the empty result that slow normal
        // running gives.
        return speedStepNow > 3 ? scaled : 0.0f;
    case CharacterState::normal:
        return speedStepNow >= 4 ? std::optional<float>(scaled) : std::nullopt;
    case CharacterState::shurikenVortex:
        break;
    }
    return std::nullopt;
}

// Full strength gives red 0.8, green 0.1, blue 0.2 and opacity 0.6.
AfterImageRule::Look AfterImageRule::LookFor(float a) {
    return {1 - 0.2f * a, 1 - 0.9f * a, 1 - 0.8f * a, 0.6f * a};
}

} // namespace vellomir
