#pragma once

#include "enemies/EnemyController.h"

namespace vellomir {

/// The spearman: stands with his spear held out; a non-fatal hit changes nothing.
class Spearman : public Component {
public:
    EnemyController* enemyController = nullptr;
    int healthMax = 1;

    void Awake() override { enemyController->Setup(healthMax); }
};

} // namespace vellomir
