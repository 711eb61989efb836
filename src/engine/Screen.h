#pragma once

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

    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;
    /// How the device is held now (a desktop window: by its shape).
    static inline ScreenOrientation orientation = ScreenOrientation::landscapeLeft;
    /// The orientation the game asks the device for; a desktop window cannot turn and ignores it.
    static inline ScreenOrientation orientationRequest = ScreenOrientation::autoRotation;
    /// The part of the screen not covered by notches, rounded corners or system bars.
    static inline ScreenRect safeArea{0, 0, kDefaultWidth, kDefaultHeight};

    /// Back to the reference size (a new `Runtime`).
    static void Reset() {
        width = kDefaultWidth;
        height = kDefaultHeight;
        orientation = ScreenOrientation::landscapeLeft;
        orientationRequest = ScreenOrientation::autoRotation;
        safeArea = {0, 0, kDefaultWidth, kDefaultHeight};
    }
};

} // namespace vellomir
