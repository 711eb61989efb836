#pragma once

#include "engine/Component.h"

namespace vellomir {

/// The blocking box in front of an enemy: running into it resets the runner's speed, and from then on
/// the enemy cannot be hurt.
class StopPlayerCollider : public Component {
public:
    /// The box goes at the first contact (a hellhound is trampled).
    bool destroyOnImpact = false;
    bool colliderWorking = true;
    bool playerStopped = false;

    void OnTriggerEnter(const TriggerContact& contact) override;
};

} // namespace vellomir
