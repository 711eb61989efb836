#pragma once

#include "engine/ClassStates.h"
#include "engine/Handle.h"

#include <vector>

namespace vellomir {

class EnemyController;

/// The living enemies the stage spawner placed (not the tutorial's): what the area abilities aim at. A
/// killed enemy leaves the list at once; the enemies of a section the spawner removes leave it at the
/// clean-up.
struct LivingEnemies {
    /// Owned by the live runtime (`state()`), emptied with every scene build.
    struct State {
        std::vector<Handle<EnemyController>> enemyList;
    };
    static State& state();

    static void Remove(const EnemyController& enemy);
};

} // namespace vellomir
