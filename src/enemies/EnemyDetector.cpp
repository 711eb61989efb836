/*
 * Raises the runner's in-range event for each contact with a box tagged "Enemy" that energy may
 * target; a contact whose object is gone, or a missing PlayerEvents, is ignored.
 */
#include "enemies/EnemyDetector.h"

#include "core/PlayerEvents.h"
#include "enemies/EnemyCollider.h"
#include "engine/GameObject.h"

namespace vellomir {

void EnemyDetector::Report(const TriggerContact& contact) {
    const GameObject* other = contact.other.Get();
    if (other == nullptr || contact.tag != "Enemy" || PlayerEvents::instance() == nullptr) {
        return;
    }
    const EnemyCollider* collider = other->GetComponent<EnemyCollider>();
    if (collider != nullptr && collider->enemyDetectableByEnergy) {
        PlayerEvents::instance()->EnemyInRange();
    }
}

} // namespace vellomir
