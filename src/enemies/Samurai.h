#pragma once

#include "enemies/EnemyController.h"

namespace vellomir {

/// The samurai: stands in the runner's way; a non-fatal hit changes nothing.
class Samurai : public Component {
public:
    EnemyController* enemyController = nullptr;
    int healthMax = 1;

    void Awake() override { enemyController->Setup(healthMax); }
};

} // namespace vellomir
