/*
 * Puts the run's shared static inputs, outputs and hooks back to their defaults, and plays sounds
 * through a hook that may be empty. The three resets are registered together to run at a new
 * runtime, so nothing set in one game carries over into the next.
 */
#include "runner/RunSeams.h"

#include "engine/Runtime.h"

namespace vellomir {

namespace {

// A fresh game starts without a challenge, events or installed hooks.
const bool registered = Runtime::RegisterStaticReset(
    [] {
        RunInputs::Reset();
        RunOutputs::Reset();
        RunHooks::Reset();
    },
    Runtime::ResetOn::newRuntime);

} // namespace

// These values repeat the initialisers in the class, so a changed default has to be changed in
// both places.
void RunInputs::Reset() {
    challengeSpeedStepMaxEffectiveSave = 1;
    challengeGoldEnabled = false;
    challengeStarted = false;
    challengeEnded = false;
    challengeCourse = nullptr;
    enemyCoinDropMultiplyEffective = 1;
}

void RunOutputs::Reset() {
    enemiesDestroyed = 0;
    goldGotInChallenge = 0;
    achShieldbearerReversedEarned = false;
    goldFromKills = 0;
}

void RunHooks::PlaySound(std::string_view sound) {
    (void)registered;
    // Calling an empty std::function throws, so a run without an installed sound hook passes
    // silently.
    if (playSound) {
        playSound(sound);
    }
}

// Owners have to install their operations again after this. A newly added hook needs a line here,
// or it survives into the next game.
void RunHooks::Reset() {
    playSound = nullptr;
    playCoin = nullptr;
    zoneMusic = nullptr;
    newIncome = nullptr;
    pointerOverInterface = nullptr;
    challengeDone = nullptr;
    fireflyIsHoliday = nullptr;
    fireflyIsRainbow = nullptr;
    fireflyRandomEvent = nullptr;
    fireflyHolidayEvent = nullptr;
    fireflyDestroyed = nullptr;
    fireflyPlayerClick = nullptr;
}

} // namespace vellomir
