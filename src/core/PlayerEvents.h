#pragma once

#include "core/Ability.h"
#include "core/CharacterState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellomir {

class EnemyController;
class FireflyEvent;

/// The hub where the runner and combat announce what happened.
class PlayerEvents : public Component, public SingleInstance<PlayerEvents> {
public:
    Event<int> OnSpeedUp;
    Event<bool> OnSpeedReset;
    Event<Ability> OnAbilityResetCD;
    /// enemy, incomeBase (gold before the runner's multipliers), useSpeedMultiplier, abilityType,
    /// eventActivated (the firefly event behind the kill, or none), critical
    Event<EnemyController*, double, bool, Ability, FireflyEvent*, bool> OnEnemyDestroy;
    Event<CharacterState> OnPlayerStateChange;
    Event<int> OnRushFromHook;
    Event<> OnEnemyInRange;
    Event<> OnShurikenThrow;

    /// Raise the running speed step by this many steps.
    void SpeedUp(int byThisMuch) { OnSpeedUp.Raise(byThisMuch); }
    void SpeedReset(bool fullReset) { OnSpeedReset.Raise(fullReset); }
    /// The ability's cooldown is to be cut short.
    void AbilityResetCD(Ability ability) { OnAbilityResetCD.Raise(ability); }
    void EnemyDestroy(EnemyController* enemy, double incomeBase, bool useSpeedMultiplier, Ability abilityType,
                      FireflyEvent* eventActivated, bool critical) {
        OnEnemyDestroy.Raise(enemy, incomeBase, useSpeedMultiplier, abilityType, eventActivated, critical);
    }
    void PlayerStateChange(CharacterState newState) { OnPlayerStateChange.Raise(newState); }
    /// Rush through up to this many targets.
    void RushFromHook(int targetsMax) { OnRushFromHook.Raise(targetsMax); }
    void EnemyInRange() { OnEnemyInRange.Raise(); }
    void ShurikenThrow() { OnShurikenThrow.Raise(); }
};

} // namespace vellomir
