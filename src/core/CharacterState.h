#pragma once

namespace vellomir {

/// What the runner is doing (`PlayerController::CharacterState`).
enum class CharacterState {
    normal = 0,         ///< running at the current speed step
    rushing = 1,        ///< dashing from target to target after a rope hook
    shurikenVortex = 2, ///< hidden inside the vortex, immune to collisions
    ropeHook = 3,       ///< the hook is flying, immune to collisions
};

} // namespace vellomir
