#pragma once

#include "enemies/EnemyController.h"

namespace vellomir {

class Rigidbody2D;

/// The hellhound: runs at the runner, so it arrives sooner than a standing enemy.
class Hellhound : public Component {
public:
    EnemyController* enemyController = nullptr;
    Rigidbody2D* rb = nullptr;
    int healthMax = 1;
    /// Units per second towards the runner.
    float speed = 2.5f;

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace vellomir
