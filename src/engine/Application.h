#pragma once

#include <string_view>

namespace vellomir {

/// What the game asks of the application around it; the host reads these after every frame.
struct Application {
    /// The frame rate the host aims for; -1 leaves it to the display.
    static inline int targetFrameRate = -1;
    /// Set by `Quit`: the host sends the quit event to the components (`Runtime::ApplicationQuit`) and
    /// ends after the current frame.
    static inline bool quitRequested = false;

    static void Quit() { quitRequested = true; }
    /// The game's version ("0.1.0").
    static constexpr std::string_view version() { return VELLOMIR_VERSION; }

    /// As at start-up (a new `Runtime`).
    static void Reset() {
        targetFrameRate = -1;
        quitRequested = false;
    }
};

} // namespace vellomir
