#pragma once

#include "engine/Component.h"

namespace vellomir {

class Animator;
class EnemyController;
class Rigidbody2D;

/// The ronin: a masterless swordsman who charges the runner (like a hellhound) and swings his katana
/// once he is upon it. He counts and pays as the kind his template names.
class Ronin : public Component {
public:
    /// He swings when the runner is this close.
    static constexpr float slashReach = 2.0f;

    EnemyController* enemyController = nullptr;
    Rigidbody2D* rb = nullptr;
    Animator* animator = nullptr;
    int healthMax = 1;
    /// Running speed towards the runner, units per second.
    float speed = 0;
    bool slashed = false;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
};

} // namespace vellomir
