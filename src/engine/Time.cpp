/*
 * Puts the clocks back to zero and `timeScale` to normal speed.
 */
#include "engine/Time.h"

namespace vellomir {

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    time = 0;
    unscaledTime = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    frameCount = 0;
}

} // namespace vellomir
