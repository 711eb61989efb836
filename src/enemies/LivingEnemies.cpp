/*
 * Keeps the enemy list in the live runtime's shared state and takes an enemy out by comparing
 * addresses, so removing one that is not listed changes nothing.
 */
#include "enemies/LivingEnemies.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace vellomir {

LivingEnemies::State& LivingEnemies::state() {
    return Runtime::State<State>();
}

void LivingEnemies::Remove(const EnemyController& enemy) {
    std::erase_if(state().enemyList,
                  [&enemy](const Handle<EnemyController>& listed) { return listed.Get() == &enemy; });
}

} // namespace vellomir
