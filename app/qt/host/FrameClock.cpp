#include "host/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

qint64 FrameClock::IntervalNs(double refreshHz, int maxFramesPerSecond) {
    const double fastest = std::clamp(maxFramesPerSecond, 1, kDefaultFramesPerSecond);
    const double framesPerSecond =
        std::isfinite(refreshHz) && refreshHz > 0 ? std::min(refreshHz, fastest) : fastest;
    return static_cast<qint64>(std::ceil(1e9 / framesPerSecond));
}

int FrameClock::MillisecondsToNextFrame(qint64 nowNs) {
    dueNs_ = dueNs_ < 0 ? nowNs + intervalNs_ : dueNs_ + intervalNs_;
    if (dueNs_ <= nowNs) {
        dueNs_ = nowNs + intervalNs_;
    }
    // A timer that fires early would let a frame come sooner than the interval: round up.
    return static_cast<int>((dueNs_ - nowNs + 999'999) / 1'000'000);
}

} // namespace vellomir
