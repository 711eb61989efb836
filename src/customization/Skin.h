#pragma once

#include "engine/Vector2.h"

#include <string>

namespace vellomir {

/// One of the runner's outfits: its own frames for every move, a pose for the choice menus and the point
/// its rope hook leaves from.
struct Skin {
    int index = 0;
    /// The art folder of its frames ("ninja/kage/"): see `RunnerClips`.
    std::string framesFolder;
    /// The picture the wardrobe and the first choice show.
    std::string selectPose;
    Vector2 ropeHookSpawnPoint{0.3f, 1.1f};

    /// The translated name ("CUSTOMIZATION.CHARACTER.NAME.01").
    std::string GetName() const;
};

} // namespace vellomir
