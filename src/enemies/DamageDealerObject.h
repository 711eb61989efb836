#pragma once

#include "core/Ability.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace vellomir {

/// The damaging box of a katana slash or a shuriken: every enemy it touches takes a hit, and each hit
/// speeds the runner up.
class DamageDealerObject : public Component {
public:
    /// Enemies it may pass through before it goes; 0 is unlimited.
    int penetrationsMax = 0;
    int penetrationsDone = 0;
    /// Detect without damaging.
    bool triggerDetectionOnly = false;
    /// When set, only the enemy whose centre is this object is hit (none once that enemy is gone).
    Handle<GameObject> specificTarget;
    Ability ability = Ability::katanaSlash;
    bool critical = false;

    void ChangeAbiltyType(Ability newAbility) { ability = newAbility; }
    void OnTriggerEnter(const TriggerContact& contact) override;

private:
    void HitEnemy(GameObject& other);
    void HitProjectile(GameObject& other);
};

} // namespace vellomir
