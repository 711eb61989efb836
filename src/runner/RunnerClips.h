#pragma once

#include "engine/Animator.h"

#include <string_view>
#include <vector>

namespace vellomir {

/// The runner's moves as frames of one skin: `framesFolder` is the skin's art folder ("ninja/kage/"),
/// whose `legs/<move>/<n>` and `body/<move>/<n>` pictures are the poses of each move. Every skin has the
/// same moves, so a new skin only swaps the frames (the animator keeps its triggers and place).
struct RunnerClips {
    std::vector<AnimationClip> legs;
    std::vector<AnimationClip> body;

    static RunnerClips Of(std::string_view framesFolder);
};

} // namespace vellomir
