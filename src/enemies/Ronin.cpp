#include "enemies/Ronin.h"

#include "enemies/EnemyController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "runner/PlayerController.h"

#include <cmath>

namespace vellomir {

void Ronin::Awake() {
    enemyController->Setup(healthMax);
}

void Ronin::FixedUpdate() {
    rb->SetVelocity({-speed, rb->velocity().y});
}

void Ronin::Update() {
    if (slashed || animator == nullptr) {
        return;
    }
    const float toRunner = transform().position().x - PlayerController::state().playerPosition.x;
    if (toRunner >= 0 && toRunner <= slashReach) {
        slashed = true;
        animator->SetTrigger("slash");
    }
}

} // namespace vellomir
