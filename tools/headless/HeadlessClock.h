#pragma once

#include "engine/Clock.h"

namespace vellomir {

/// The device clock of a headless run: it starts where it is told and moves with the frames; between
/// two sessions it can be set forward, as the time away passes.
class HeadlessClock {
public:
    explicit HeadlessClock(DateTime start) : clock_(start) { Clock::SetDevice(&clock_); }
    ~HeadlessClock() { Clock::SetDevice(nullptr); }
    HeadlessClock(const HeadlessClock&) = delete;
    HeadlessClock& operator=(const HeadlessClock&) = delete;

    void Advance(double seconds) { clock_.AdvanceSeconds(seconds); }
    void Set(DateTime now) { clock_.Set(now); }
    DateTime Now() const { return clock_.Now(); }

private:
    ManualClock clock_;
};

} // namespace vellomir
