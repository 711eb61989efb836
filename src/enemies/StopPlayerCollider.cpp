/*
 * Resets the runner's speed on the first contact with the player while the collider is working;
 * playerStopped then makes later contacts return early.
 */
#include "enemies/StopPlayerCollider.h"

#include "core/PlayerEvents.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace vellomir {

void StopPlayerCollider::OnTriggerEnter(const TriggerContact& contact) {
    if (contact.tag != "Player" || !colliderWorking || playerStopped) {
        return;
    }
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->SpeedReset(false);
    }
    // Set even when no PlayerEvents instance exists to receive the speed reset.
    playerStopped = true;
    if (destroyOnImpact) {
        Destroy(gameObject());
    }
}

} // namespace vellomir
