/*
 * Steers a thrown projectile by setting its body's velocity. Launch stores the throw and aims
 * once; after that each FixedUpdate aims again while the target exists, spins the picture and
 * checks the distance from the runner. Without a target the launch velocity is left as it was.
 */
#include "enemies/Projectile.h"

#include "core/RunSeams.h"
#include "enemies/DamageDealerObject.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>

namespace vellomir {

void Projectile::Launch(Vector2 targetLocation, Vector2 casterVelocityNow, float speedNow,
                        GameObject* targetToFollow, Ability abilityType) {
    // Set from the ability on every launch, so only a vortex shuriken gains speed.
    increaseSpeed = abilityType == Ability::shurikenVortex;
    damageDealerObject->ChangeAbiltyType(abilityType);
    if (targetToFollow != nullptr) {
        targetObject = Handle<GameObject>(targetToFollow);
        damageDealerObject->specificTarget = targetObject;
    }
    speed = speedNow;
    casterVelocity = casterVelocityNow;
    Aim(targetLocation, true);
    projectileLaunched = true;
}

void Projectile::Aim(Vector2 at, bool turn) {
    const Vector2 delta = at - transform().position();
    movingDirection = delta.Normalized();
    if (turn) {
        transform().SetRotation(std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>);
    }
    // Only the caster's horizontal velocity is added; the vertical part of the throw comes from
    // the aim alone.
    rb->SetVelocity({casterVelocity.x + movingDirection.x * speed, movingDirection.y * speed});
}

void Projectile::FixedUpdate() {
    if (!projectileLaunched) {
        return;
    }
    if (GameObject* target = targetObject.Get()) {
        // A spinning projectile is not turned towards its target, since that would overwrite the
        // spin built up below.
        Aim(target->transform.position(), rotationSpeed == 0);
        if (increaseSpeed) {
            // Gains 0.1 units per second each second, and only while the target exists; the new
            // speed counts from the next step's aim.
            speed += 0.1f * Time::state().deltaTime;
        }
    }
    if (rotationSpeed != 0) {
        // A fixed angle per physics step: rotationSpeed 1 with multiplier 7 turns it 10.5 degrees
        // clockwise.
        transform().SetRotation(transform().rotation() -
                                1.5f * static_cast<float>(rotationSpeed * rotationSpeedMultiplier));
    }
    if (Vector2::Distance(transform().position(), RunOutputs::state().playerPosition) >=
        maxDistanceFromRunner) {
        Destroy(gameObject());
    }
}

} // namespace vellomir
