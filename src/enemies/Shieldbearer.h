#pragma once

#include "enemies/EnemyController.h"
#include "engine/Vector2.h"

namespace vellomir {

class Animator;
struct ShieldTemplate;

/// The shieldbearer: two hits. The first knocks his shield off (from then on the runner passes him);
/// a rope hook that caught him finishes him a second later.
class Shieldbearer : public Component {
public:
    static constexpr int healthMax = 2;
    /// Seconds a rope-hooked shieldbearer lives on after losing his shield.
    static constexpr float doomAfter = 1.0f;

    EnemyController* enemyController = nullptr;
    Animator* animator = nullptr;
    const ShieldTemplate* shield = nullptr;
    /// The shield he holds until the first hit.
    GameObject* shieldHeld = nullptr;
    /// The first hit came from the katana, not after the rope hook caught him (an achievement probe).
    bool achieveWrongOrderEarnable = false;
    bool nextHitRopeHook = false;
    float timerToDoom = 0;

    void Awake() override;
    void Update() override;
    /// The first hit: the shield flies off.
    void TakeDamage(bool nextHitRopeHookNow);
};

} // namespace vellomir
