#pragma once

namespace vellomir {

/// How the wave spawner chooses its next enemy section (`StageEnemySpawner::SpawningMode`).
enum class SpawningMode : int {
    normal = 0,       ///< from the research-tier pool, with gaps and thinning
    samuraiHorde = 1, ///< the firefly event's horde: no gaps
    tutorialWave = 2, ///< the one wave of a brand-new save, never thinned
};

} // namespace vellomir
