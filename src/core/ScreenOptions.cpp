/*
 * Works out window sizes from the screen dimensions passed in, keeping no state and copying the
 * refresh rate unchanged into each result.
 */
#include "core/ScreenOptions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellomir {

std::vector<Resolution> OfferedResolutions(int screenWidth, int screenHeight, int hz) {
    constexpr std::array<std::array<int, 2>, 9> common{{{3840, 2160},
                                                        {2560, 1440},
                                                        {1920, 1200},
                                                        {1920, 1080},
                                                        {1600, 900},
                                                        {1366, 768},
                                                        {1280, 800},
                                                        {1280, 720},
                                                        {1024, 768}}};
    std::vector<Resolution> offered;
    // A 0 by 0 screen adds no entry of its own and fits no common size, so the list comes back
    // empty.
    if (screenWidth > 0 && screenHeight > 0) {
        offered.push_back({screenWidth, screenHeight, hz});
    }
    for (const auto& [width, height] : common) {
        // Both sides must fit: a 1920 by 1080 screen drops 1920 by 1200. The screen's own size was
        // already added above.
        if (width <= screenWidth && height <= screenHeight &&
            !(width == screenWidth && height == screenHeight)) {
            offered.push_back({width, height, hz});
        }
    }
    std::stable_sort(offered.begin(), offered.end(), [](const Resolution& a, const Resolution& b) {
        // The area is computed as long long because the product of two large int sides could
        // overflow.
        return static_cast<long long>(a.width) * a.height > static_cast<long long>(b.width) * b.height;
    });
    return offered;
}

Resolution WindowSizeOnScreen(int storedWidth, int storedHeight, int screenWidth, int screenHeight, int hz) {
    const auto side = [](int stored, int screen) {
        // On a 1920 by 1080 screen the lower bounds are 384 and 216, so a stored 100 by 5000
        // becomes 384 by 1080.
        const double smallest = std::floor(0.2 * screen);
        return static_cast<int>(
            std::clamp(static_cast<double>(stored), smallest, static_cast<double>(screen)));
    };
    return {side(storedWidth, screenWidth), side(storedHeight, screenHeight), hz};
}

} // namespace vellomir
