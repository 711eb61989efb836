/*
 * Hands its health to the controller, then runs left at constant speed, leaving vertical motion
 * alone.
 */
#include "enemies/Hellhound.h"

#include "engine/physics/Rigidbody2D.h"

namespace vellomir {

void Hellhound::Awake() {
    enemyController->Setup(healthMax);
}

void Hellhound::FixedUpdate() {
    rb->SetVelocity({-speed, rb->velocity().y});
}

} // namespace vellomir
