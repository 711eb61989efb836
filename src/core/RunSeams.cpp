/*
 * Looks up each seam's state in the runtime on every call, and plays a sound only when a play hook
 * is installed.
 */
#include "core/RunSeams.h"

#include "engine/Runtime.h"

namespace vellomir {

RunInputs::State& RunInputs::state() {
    return Runtime::State<State>();
}

RunOutputs::State& RunOutputs::state() {
    return Runtime::State<State>();
}

RunHooks::State& RunHooks::state() {
    return Runtime::State<State>();
}

void RunHooks::PlaySound(std::string_view sound) {
    if (const auto& play = state().playSound) {
        play(sound);
    }
}

} // namespace vellomir
