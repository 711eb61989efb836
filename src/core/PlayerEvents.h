#pragma once

#include "core/Ability.h"
#include "core/CharacterState.h"
#include "core/KillPrice.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellomir {

class EnemyController;
class FireflyEvent;

/// A kill as the enemy reports it to the runner, who pays it.
struct EnemyKill {
    EnemyController* enemy = nullptr;
    /// The price as far as the enemy knows it; the runner adds its speed step and the ability's multiplier.
    KillPrice price;
    /// What the drawn coins and gemstones are worth before the runner's multipliers.
    double coinsValue = 0;
    /// The kill pays at the runner's speed step (once speed steps pay); a firefly pays at the top step.
    bool countsSpeedStep = true;
    Ability ability = Ability::katanaSlash;
    /// The firefly event the kill set off, or none.
    FireflyEvent* event = nullptr;
};

/// The hub where the runner and combat announce what happened.
class PlayerEvents : public Component, public SingleInstance<PlayerEvents> {
public:
    Event<int> OnSpeedUp;
    Event<bool> OnSpeedReset;
    Event<Ability> OnAbilityResetCD;
    Event<const EnemyKill&> OnEnemyDestroy;
    Event<CharacterState> OnPlayerStateChange;
    Event<int> OnRushFromHook;
    Event<> OnEnemyInRange;
    Event<> OnShurikenThrow;

    /// Raise the running speed step by this many steps.
    void SpeedUp(int byThisMuch) { OnSpeedUp.Raise(byThisMuch); }
    void SpeedReset(bool fullReset) { OnSpeedReset.Raise(fullReset); }
    /// The ability's cooldown is to be cut short.
    void AbilityResetCD(Ability ability) { OnAbilityResetCD.Raise(ability); }
    void EnemyDestroy(const EnemyKill& kill) { OnEnemyDestroy.Raise(kill); }
    void PlayerStateChange(CharacterState newState) { OnPlayerStateChange.Raise(newState); }
    /// Rush through up to this many targets.
    void RushFromHook(int targetsMax) { OnRushFromHook.Raise(targetsMax); }
    void EnemyInRange() { OnEnemyInRange.Raise(); }
    void ShurikenThrow() { OnShurikenThrow.Raise(); }
};

} // namespace vellomir
