#include "runner/RunSeams.h"

#include "engine/Runtime.h"

namespace vellomir {

namespace {

// A fresh game starts without a challenge, events or installed hooks.
const bool registered = Runtime::RegisterStaticReset(
    [] {
        RunInputs::Reset();
        RunChallengeTally::Reset();
        RunHooks::Reset();
    },
    Runtime::ResetOn::newRuntime);

} // namespace

void RunInputs::Reset() {
    challengeSpeedStepMaxEffectiveSave = 1;
    challengeGoldEnabled = false;
    challengeStarted = false;
    challengeEnded = false;
    enemyCoinDropMultiplyEffective = 1;
}

void RunChallengeTally::Reset() {
    enemiesDestryed = 0;
    goldGotInChallenge = 0;
}

void RunHooks::PlaySound(std::string_view sound) {
    (void)registered;
    if (playSound) {
        playSound(sound);
    }
}

void RunHooks::Reset() {
    playSound = nullptr;
    playCoin = nullptr;
    newIncome = nullptr;
    challengeDone = nullptr;
    fireflyIsHoliday = nullptr;
    fireflyIsRainbow = nullptr;
    fireflyRandomEvent = nullptr;
    fireflyHolidayEvent = nullptr;
    fireflyDestroyed = nullptr;
    fireflyPlayerClick = nullptr;
}

} // namespace vellomir
