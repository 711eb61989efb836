/*
 * Passes sound names to the installed playSound hook and drops them when none is installed.
 */
#include "ui/HUDHooks.h"

#include "engine/Runtime.h"

namespace vellomir {

HUDHooks::State& HUDHooks::state() {
    return Runtime::State<State>();
}

void HUDHooks::PlaySound(std::string_view sound) {
    if (const auto& play = state().playSound) {
        play(sound);
    }
}

} // namespace vellomir
