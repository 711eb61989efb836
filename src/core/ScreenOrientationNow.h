#pragma once

#include "core/EnumValueCount.h"

namespace vellomir {

/// The player's screen orientation choice (`PlayerDataLocal.screenOrientation`), stored as its number.
enum class ScreenOrientationNow {
    autoRotate = 0, ///< "auto": follow the device
    landscape = 1,
    Portrait = 2,
};

template <> inline constexpr int enumValueCount<ScreenOrientationNow> = 3;

} // namespace vellomir
