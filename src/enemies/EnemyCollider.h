#pragma once

#include "core/Ability.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace vellomir {

class EnemyController;

/// On an enemy's hit box (tagged "Enemy"): what the damaging boxes and the runner's detector find.
class EnemyCollider : public Component {
public:
    EnemyController* enemyController = nullptr;
    /// The runner's detection area reacts to it (energy slashes it by itself).
    bool enemyDetectableByEnergy = true;

    Vector2 GetCenterPosition() const;
    void TakeDamage(Ability ability, bool critical);
};

} // namespace vellomir
