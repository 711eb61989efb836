#pragma once

#include "engine/DateTime.h"

namespace vellomir {

/// The device's clock. The game asks it for the local "now" (day changes, holidays, time stamps) and for
/// the universal time that time-zone changes and daylight-saving shifts never move (time away); tests and
/// the headless driver put in a clock they can move.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    /// The same instant in universal time (UTC).
    virtual DateTime UtcNow() const = 0;

    /// The clock the game reads. Defaults to the system's local time.
    static const Clock& Device();
    /// Replaces the device clock; nullptr restores the system clock. The caller keeps ownership.
    static void SetDevice(const Clock* clock);
};

/// The operating system's local wall clock.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

/// A clock that only moves when told to, in a place whose local time is universal time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 1)) : now_(start) {}
    DateTime Now() const override { return now_; }
    DateTime UtcNow() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

/// A clock that only moves when told to, set in universal time; its local time follows the system's time
/// zone rules (`TZ`) as they are when asked, so a test can move the zone or cross a daylight-saving shift.
class ZonedManualClock final : public Clock {
public:
    explicit ZonedManualClock(DateTime utcStart) : utc_(utcStart) {}
    DateTime Now() const override;
    DateTime UtcNow() const override { return utc_; }
    void SetUtc(DateTime utc) { utc_ = utc; }
    void AdvanceSeconds(double seconds) { utc_ = utc_.AddSeconds(seconds); }

private:
    DateTime utc_;
};

} // namespace vellomir
