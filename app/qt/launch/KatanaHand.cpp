#include "launch/KatanaHand.h"

#include "core/PlayerEvents.h"
#include "runner/PlayerController.h"

namespace vellomir {

KatanaHand::~KatanaHand() {
    if (PlayerEvents* events = events_.Get()) {
        events->OnEnemyInRange.Unsubscribe(token_);
    }
}

void KatanaHand::AfterFrame() {
    // The game scene (and its hub) may be made anew: the hand follows the one in play.
    PlayerEvents* live = PlayerEvents::instance();
    if (live != nullptr && live != events_.Get()) {
        events_ = Handle<PlayerEvents>(live);
        token_ = live->OnEnemyInRange.Subscribe([this] { enemyInReach_ = true; });
    }
    if (enemyInReach_ && PlayerController::instance() != nullptr) {
        PlayerController::instance()->ButtonKatanaSlash();
    }
    enemyInReach_ = false;
}

} // namespace vellomir
