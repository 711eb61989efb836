#pragma once

#include <functional>

namespace vellomir {

/// The random draws the stage and wave rules make, supplied by the scene's one random source so
/// that a seeded run repeats itself.
struct RandomDraws {
    /// A whole number in [0, count): the top is excluded.
    std::function<int(int count)> below;
    /// A number in [min, max], both ends included.
    std::function<float(float min, float max)> range;

    /// The game's one random source (`Random`).
    static RandomDraws Game();
};

} // namespace vellomir
