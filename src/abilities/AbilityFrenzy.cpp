/*
 * Runs frenzy as two routines sharing frenzyTime: Timer takes off half a second at a time, while
 * FrenzyStart polls it and clears frenzyEnabled at zero.
 */
#include "abilities/AbilityFrenzy.h"

#include "engine/Routine.h"

namespace vellomir {

Routine AbilityFrenzy::FrenzyStart() {
    frenzyEnabled = true;
    frenzyTime = frenzyDuration;
    StartRoutine(Timer());
    while (frenzyTime > 0) {
        co_await WaitForSeconds{0.2f};
    }
    frenzyEnabled = false;
}

Routine AbilityFrenzy::Timer() {
    while (frenzyTime > 0) {
        co_await WaitForSeconds{0.5f};
        frenzyTime -= 0.5f;
    }
}

} // namespace vellomir
