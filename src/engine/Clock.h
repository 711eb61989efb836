#pragma once

#include "engine/DateTime.h"

namespace vellomir {

/// The device's local clock. The game asks it for "now" (away income, day changes,
/// holidays); tests and the headless driver put in a clock they can move.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;

    /// The clock the game reads. Defaults to the system's local time.
    static const Clock& Device();
    /// Replaces the device clock; nullptr restores the system clock. The caller keeps ownership.
    static void SetDevice(const Clock* clock);
};

/// The operating system's local wall clock.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 1)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

} // namespace vellomir
