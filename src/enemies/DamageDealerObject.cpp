/*
 * Handles what a slash or shuriken does when its trigger box meets something. The contact's tag
 * sends it either to HitEnemy, which filters, damages and counts, or to HitProjectile, which
 * destroys the projectile. Both reward the runner through PlayerEvents and skip the reward when
 * there is no instance.
 */
#include "enemies/DamageDealerObject.h"

#include "core/PlayerEvents.h"
#include "enemies/EnemyCollider.h"
#include "enemies/EnemyController.h"
#include "enemies/Projectile.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace vellomir {

namespace {

void SpeedUpAndShortenSlash(Ability ability) {
    PlayerEvents* events = PlayerEvents::instance();
    if (events == nullptr) {
        return;
    }
    events->SpeedUp(1);
    if (ability == Ability::katanaSlash) {
        events->AbilityResetCD(Ability::katanaSlash);
    }
}

} // namespace

void DamageDealerObject::OnTriggerEnter(const TriggerContact& contact) {
    GameObject* other = contact.other.Get();
    if (other == nullptr) {
        return;
    }
    if (contact.tag == "Enemy") {
        HitEnemy(*other);
    } else if (contact.tag == "Enemy projectile") {
        HitProjectile(*other);
    }
}

void DamageDealerObject::HitEnemy(GameObject& other) {
    EnemyCollider* collider = other.GetComponent<EnemyCollider>();
    if (collider == nullptr || collider->enemyController == nullptr) {
        return;
    }
    EnemyController& enemy = *collider->enemyController;
    // The handle itself is compared to tell "never set" from "set, but gone". Testing only `Get()`
    // would let a box whose target has vanished hit everyone.
    if (specificTarget != Handle<GameObject>() && specificTarget.Get() != enemy.centerPosition) {
        return;
    }
    // A katana never touches a firefly: only a thrown shuriken brings one down.
    if (enemy.enemyType == EnemyType::firefly && ability == Ability::katanaSlash) {
        return;
    }
    // Detection alone skips the damage and the speed-up, yet the katana's AbilityResetCD and the
    // penetration count below still apply.
    if (!triggerDetectionOnly) {
        enemy.TakeDamage(ability, critical);
        if (PlayerEvents::instance() != nullptr) {
            PlayerEvents::instance()->SpeedUp(1);
        }
    }
    if (ability == Ability::katanaSlash && PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->AbilityResetCD(Ability::katanaSlash);
    }
    // Enemies turned away by the checks above are not counted. With a maximum of 3 the object goes
    // at its third counted enemy.
    ++penetrationsDone;
    if (penetrationsMax > 0 && penetrationsDone >= penetrationsMax) {
        Destroy(gameObject());
    }
}

void DamageDealerObject::HitProjectile(GameObject& other) {
    if (other.GetComponent<Projectile>() == nullptr) {
        return;
    }
    // Projectiles use up no penetration, and neither `specificTarget` nor `triggerDetectionOnly`
    // is consulted for them.
    Destroy(other);
    SpeedUpAndShortenSlash(ability);
}

} // namespace vellomir
