/*
 * Spawns a shuriken at the hand, or at this object when no spawn point is set, launches it and
 * then announces the throw.
 */
#include "abilities/AbilityShurikenThrow.h"

#include "abilities/ShurikenProjectile.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "enemies/Projectile.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "runner/RunnerSettings.h"

namespace vellomir {

// settings must be set before the call, since it is used unchecked. The cursor gives only a
// direction: from (0, 0), a cursor at (3, 4) becomes the aim (0.6, 0.8).
void AbilityShurikenThrow::Activate(GameObject* target, Vector2 cursor) {
    const Vector2 from = spawnPoint != nullptr ? spawnPoint->transform.position() : transform().position();
    Projectile* projectile = &SpawnShuriken(gameObject().scene(), *settings, from, Ability::shurikenThrow);
    // Without a target it flies straight ahead; with one it sets off towards the pointer and homes in.
    const Vector2 aim = target == nullptr ? from + Vector2{1, 0} : from + (cursor - from).Normalized();
    const Vector2 casterVelocity = rb != nullptr ? rb->velocity() : Vector2{};
    projectile->Launch(aim, casterVelocity, projectileSpeed, target, Ability::shurikenThrow);
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->ShurikenThrow();
    }
    RunHooks::PlaySound("shurikenThrow");
}

} // namespace vellomir
