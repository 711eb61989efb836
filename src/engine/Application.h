#pragma once

#include "engine/Runtime.h"

#include <string_view>

namespace vellomir {

/// What the game asks of the application around it; the host reads these after every frame.
struct Application {
    /// What the game asked of the live runtime's host; a new runtime starts as at start-up.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// The frame rate the host aims for; -1 leaves it to the display.
        int targetFrameRate = -1;
        /// Set by `Quit`: the host sends the quit event to the components (`Runtime::ApplicationQuit`) and
        /// ends after the current frame.
        bool quitRequested = false;
    };
    static State& state() { return Runtime::State<State>(); }

    static void Quit() { state().quitRequested = true; }
    /// The game's version ("0.1.0").
    static constexpr std::string_view version() { return VELLOMIR_VERSION; }
};

} // namespace vellomir
