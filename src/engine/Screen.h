#pragma once

namespace vellomir {

/// The drawing surface in pixels, set by the host when the window or the device changes size.
/// Screen positions are pixels from the top-left corner, y growing downwards (as the window reports them).
struct Screen {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;

    /// Back to the reference size (a new `Runtime`).
    static void Reset() {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
};

} // namespace vellomir
