#pragma once

namespace vellomir {

/// The state of energy, the ability that makes the runner slash every enemy in range by itself. The
/// runner's energy control switches it, the ability controller drains it, kills refill it; the rest
/// feeds achievement goals. Energy is always off after a start (the amount left is saved).
struct AbilityEnergy {
    static constexpr float achieveEffectiveEnergyTreshold = 1.5f;

    static inline bool energyOn = false;
    static inline bool ropeHookUsedWithEnergy = false;
    static inline bool shurikenVortextUsedWithEnergy = false;
    /// The energy left (as a share) when it was last switched on; -1 until then.
    static inline float energyActivatedAtPercent = -1;
    /// No control has been pressed since energy was switched on.
    static inline bool afk = false;
    /// Seconds since energy ran out.
    static inline float energyTimeAfterEnded = 0;
    static inline int firefliesDestroyedThisEnergyCycle = 0;
    /// Seconds since energy last found an enemy.
    static inline float achieveEffectiveEnergyTimerTreshold = 0;
    static inline float achieveEffectiveEnergyTimerNow = 0;
    /// The effective streak is alive.
    static inline bool achieveEffectiveEnergyEarnable = false;
    static inline bool turnOnAfterChallenge = false;

    static void Reset();
};

} // namespace vellomir
