/*
 * Times the streak in which energy keeps finding enemies and parks energy during a challenge. All
 * functions work on one runtime state; the streak code here ends streaks but does not start them,
 * and it copies the longest ones to the player record when there is one.
 */
#include "core/AbilityEnergy.h"

#include "core/Data.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace vellomir {

AbilityEnergy::State& AbilityEnergy::state() {
    return Runtime::State<State>();
}

void AbilityEnergy::CountEffectiveStreak(float deltaTime) {
    State& energy = state();
    // A streak is energy at work: it cannot outlast energy itself.
    if (!energy.energyOn) {
        energy.achieveEffectiveEnergyEarnable = false;
    }
    if (!energy.achieveEffectiveEnergyEarnable) {
        // Reached on the call after a streak ended, so the clocks keep their last values until
        // then.
        energy.achieveEffectiveEnergyTimerNow = 0;
        energy.achieveEffectiveEnergyTimerTreshold = 0;
        return;
    }
    energy.achieveEffectiveEnergyTimerNow += deltaTime;
    energy.achieveEffectiveEnergyTimerTreshold += deltaTime;
    if (PlayerData* data = Data::data().get()) {
        data->energyEffectiveLongestStreakLifetime =
            std::max(data->energyEffectiveLongestStreakLifetime, energy.achieveEffectiveEnergyTimerNow);
        data->energyEffectiveLongestStreakAscend =
            std::max(data->energyEffectiveLongestStreakAscend, energy.achieveEffectiveEnergyTimerNow);
    }
    if (energy.achieveEffectiveEnergyTimerTreshold > achieveEffectiveEnergyTreshold) {
        energy.achieveEffectiveEnergyEarnable = false;
    }
}

void AbilityEnergy::ResetAfkAchieve() {
    state().afk = false;
}

void AbilityEnergy::ChangeGamemode(bool normalMode) {
    State& energy = state();
    if (!normalMode) {
        energy.turnOnAfterChallenge = energy.energyOn;
        energy.energyOn = false;
    } else if (energy.turnOnAfterChallenge) {
        // Cleared on use, so a later return to normal mode does not switch energy on by itself.
        energy.turnOnAfterChallenge = false;
        energy.energyOn = true;
    }
}

} // namespace vellomir
