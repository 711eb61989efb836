/*
 * Charges left at a constant speed in the physics step, while the frame update watches the gap to
 * the runner and fires the slash once.
 */
#include "enemies/Ronin.h"

#include "core/RunSeams.h"
#include "enemies/EnemyController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace vellomir {

void Ronin::Awake() {
    enemyController->Setup(healthMax);
}

void Ronin::FixedUpdate() {
    // Keeps the vertical velocity, so falling is not cancelled by the charge.
    rb->SetVelocity({-speed, rb->velocity().y});
}

void Ronin::Update() {
    if (slashed || animator == nullptr) {
        return;
    }
    const float toRunner = transform().position().x - RunOutputs::state().playerPosition.x;
    // A negative gap means the runner is already behind him: at x 11.5 with the runner at 10 he
    // swings, at 9 he does not.
    if (toRunner >= 0 && toRunner <= slashReach) {
        slashed = true;
        animator->SetTrigger("slash");
    }
}

} // namespace vellomir
