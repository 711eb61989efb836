#pragma once

#include "enemies/EnemyCatalogue.h"
#include "runner/EnemyWaveCatalogue.h"
#include "runner/RunnerSettings.h"
#include "runner/StageCatalogue.h"

namespace vellomir {

/// The authored content of the run: enemies, waves, stage and zones, the runner's scene values. Read
/// once per process from the assets folder; the waves point into the enemies, so the two live together.
struct RunContent {
    EnemyCatalogue enemies;
    EnemyWaveCatalogue waves;
    StageCatalogue stage;
    RunnerSettings runner;

    /// The game's own content, read on first use.
    static const RunContent& Shipped();
};

} // namespace vellomir
