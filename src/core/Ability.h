#pragma once

namespace vellomir {

/// The runner's abilities, by their stored numbers (`AbilityController::Ability`).
enum class Ability {
    katanaSlash = 0,
    shurikenThrow = 1,
    shurikenVortex = 2,
    ropeHook = 3,
    frenzy = 4,
};

} // namespace vellomir
