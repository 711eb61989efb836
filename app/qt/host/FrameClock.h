#pragma once

#include <QtGlobal>

namespace vellomir {

/// When the window's next frame is due. Frames come no faster than the display refreshes and no faster
/// than the cap (60 a second, or 30 to spare a battery); the due times advance by whole intervals, so
/// the rate holds on average although a timer only counts whole milliseconds.
class FrameClock {
public:
    static constexpr int kDefaultFramesPerSecond = 60;
    static constexpr int kLowPowerFramesPerSecond = 30;

    /// Nanoseconds between frames for a display refreshing `refreshHz` times a second (0 or less when
    /// unknown) and a cap of `maxFramesPerSecond`.
    static qint64 IntervalNs(double refreshHz, int maxFramesPerSecond);

    void SetIntervalNs(qint64 intervalNs) { intervalNs_ = intervalNs; }
    qint64 intervalNs() const { return intervalNs_; }

    /// Called once a frame has run at `nowNs`: the milliseconds to wait for the next one. A clock that
    /// fell behind (a slow frame, a sleeping machine) starts again from now instead of catching up.
    int MillisecondsToNextFrame(qint64 nowNs);

private:
    qint64 intervalNs_ = 1'000'000'000LL / kDefaultFramesPerSecond;
    qint64 dueNs_ = -1;
};

} // namespace vellomir
