#pragma once

#include "engine/Runtime.h"

namespace vellomir {

/// How the device is held, as the device reports it or as the game asks for it.
enum class ScreenOrientation {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    /// Asked for only: follow the device as it turns.
    autoRotation,
};

/// A rectangle of the screen in pixels from the top-left corner.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

/// The drawing surface in pixels, set by the host when the window or the device changes size.
/// Screen positions are pixels from the top-left corner, y growing downwards (as the window reports them).
struct Screen {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    /// The live runtime's screen; a new runtime starts at the reference size.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        int width = kDefaultWidth;
        int height = kDefaultHeight;
        /// How the device is held now (a desktop window: by its shape).
        ScreenOrientation orientation = ScreenOrientation::landscapeLeft;
        /// The orientation the game asks the device for; a desktop window cannot turn and ignores it.
        ScreenOrientation orientationRequest = ScreenOrientation::autoRotation;
        /// The part of the screen not covered by notches, rounded corners or system bars.
        ScreenRect safeArea{0, 0, kDefaultWidth, kDefaultHeight};
    };
    static State& state() { return Runtime::State<State>(); }
};

} // namespace vellomir
