#pragma once

#include "core/SpawningMode.h"
#include "runner/RandomDraws.h"

namespace vellomir {

/// How the next enemy section is chosen and spaced in each spawning mode.
struct WaveSetup {
    /// Gap between sections without spawn-rate upgrades, world units.
    static constexpr float distanceToSpawnNextClusterMax = 35.0f;
    /// Relative random spread of the gap in normal mode.
    static constexpr float distanceToSpawnNextClusterRandomnessPercentNormal = 0.2f;

    enum class Pool { tierPool, samuraiHorde, tutorialWave, previous };

    Pool pool = Pool::previous;
    /// Gap to the next section and its relative spread; unset values keep the previous ones.
    bool keepsGap = true;
    float gap = 0;
    float spread = 0;
    bool thinning = false;
    SpawningMode modeAfterwards = SpawningMode::normal;
    /// A mode outside the vocabulary: logged ("Bad enemy spawning mode") and the previous pool reused.
    bool badMode = false;

    static WaveSetup For(SpawningMode mode, float distanceToSpawnNextClusterNormal);

    /// Where the spawn point must be before the section after one ending at `endX` is placed.
    static float NextSpawnPoint(float endX, float gap, float spread, const RandomDraws& random);
};

} // namespace vellomir
