#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"

namespace vellomir {

class PlayerEvents;

/// A player's hand on the katana, for scripted play and the frame benchmark: after each frame it presses
/// the katana if the runner reported an enemy in reach, as someone watching the stage would.
class KatanaHand {
public:
    KatanaHand() = default;
    ~KatanaHand();
    KatanaHand(const KatanaHand&) = delete;
    KatanaHand& operator=(const KatanaHand&) = delete;

    void AfterFrame();

private:
    Handle<PlayerEvents> events_;
    SubscriptionToken token_ = 0;
    bool enemyInReach_ = false;
};

} // namespace vellomir
