#include "abilities/AbilityEnergy.h"

namespace vellomir {

void AbilityEnergy::Reset() {
    energyOn = false;
    ropeHookUsedWithEnergy = false;
    shurikenVortextUsedWithEnergy = false;
    energyActivatedAtPercent = -1;
    afk = false;
    energyTimeAfterEnded = 0;
    firefliesDestroyedThisEnergyCycle = 0;
    achieveEffectiveEnergyTimerTreshold = 0;
    achieveEffectiveEnergyTimerNow = 0;
    achieveEffectiveEnergyEarnable = false;
    turnOnAfterChallenge = false;
}

} // namespace vellomir
