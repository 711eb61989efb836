#pragma once

#include <vector>

namespace vellomir {

/// A size the desktop window can take, with the screen's refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    int hz = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

/// The desktop screen options (`PlayerDataLocal.pcFullscreenOption`).
enum class PcScreenOption { borderlessFullScreen = 0, exclusiveFullScreen = 1, window = 2 };

/// The window sizes offered on a screen of this size: the common sizes that fit it, then the screen's own,
/// largest first and each once.
std::vector<Resolution> OfferedResolutions(int screenWidth, int screenHeight, int hz);

/// The window size for a stored size on this screen: each side cut to the screen's and raised to a fifth
/// of it.
Resolution WindowSizeOnScreen(int storedWidth, int storedHeight, int screenWidth, int screenHeight, int hz);

} // namespace vellomir
