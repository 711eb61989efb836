#pragma once

#include "engine/ClassStates.h"

namespace vellomir {

/// The state of energy, the ability that makes the runner slash every enemy in range by itself. The
/// runner's energy control switches it, the ability controller drains it, kills refill it; the rest
/// feeds achievement goals. Energy is always off after a start and in every rebuilt game scene (the amount
/// left is saved).
struct AbilityEnergy {
    static constexpr float achieveEffectiveEnergyTreshold = 1.5f;

    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        bool energyOn = false;
        /// The energy left, as a share of the capacity (the ability controller drains and refills it).
        float energyTimerPercent = 0;
        bool ropeHookUsedWithEnergy = false;
        bool shurikenVortextUsedWithEnergy = false;
        /// The energy left (as a share) when it was last switched on; -1 until then.
        float energyActivatedAtPercent = -1;
        /// No control has been pressed since energy was switched on.
        bool afk = false;
        /// Seconds since energy ran out.
        float energyTimeAfterEnded = 0;
        int firefliesDestroyedThisEnergyCycle = 0;
        /// Seconds since energy last found an enemy.
        float achieveEffectiveEnergyTimerTreshold = 0;
        float achieveEffectiveEnergyTimerNow = 0;
        /// The effective streak is alive.
        bool achieveEffectiveEnergyEarnable = false;
        bool turnOnAfterChallenge = false;
    };
    static State& state();

    /// The effective streak's frame: while it is alive its clocks run and the longest streaks follow
    /// it; it ends once energy has found no enemy for 1.5 s, or energy is no longer on.
    static void CountEffectiveStreak(float deltaTime);
    /// A control was pressed: the player is not away.
    static void ResetAfkAchieve();
    /// A challenge switches energy off and remembers it was on; back in normal mode it comes on again.
    static void ChangeGamemode(bool normalMode);
};

} // namespace vellomir
