/*
 * Fetches each shared state from the live runtime on every call, keeping no copy here, and plays
 * sounds through the installed hook, silently skipping an empty one.
 */
#include "progression/EconomySeams.h"

#include "engine/Runtime.h"

namespace vellomir {

EconomyInputs::State& EconomyInputs::state() {
    return Runtime::State<State>();
}

EconomyHooks::State& EconomyHooks::state() {
    return Runtime::State<State>();
}

void EconomyHooks::PlaySound(std::string_view sound) {
    if (const auto& play = state().playSound) {
        play(sound);
    }
}

SpeedStepMax::State& SpeedStepMax::state() {
    return Runtime::State<State>();
}

EconomyOutputs::State& EconomyOutputs::state() {
    return Runtime::State<State>();
}

} // namespace vellomir
