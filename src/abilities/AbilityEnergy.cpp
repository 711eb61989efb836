#include "abilities/AbilityEnergy.h"

#include "engine/Runtime.h"

namespace vellomir {

namespace {

const bool registered = Runtime::RegisterStaticReset([] { AbilityEnergy::Reset(); });

} // namespace

void AbilityEnergy::Reset() {
    (void)registered;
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
