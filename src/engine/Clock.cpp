/*
 * Supplies local and universal time as DateTime ticks of 100 nanoseconds. Clock::Device picks the
 * replacement clock when one is set, else the system clock. Both local readings split the moment
 * into whole seconds and leftover ticks and pass them to LocalAt, which applies the system's time
 * zone; universal time skips that step.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace vellomir {

namespace {

// Not owned: whoever sets it must keep it alive until it is replaced or cleared.
const Clock* deviceClock = nullptr;

// 1970-01-01 00:00:00 in the game's ticks.
DateTime UnixEpoch() {
    return DateTime::FromCivil(1970, 1, 1);
}

// The local date and time of a moment given as whole seconds since 1970 (UTC) and the ticks after them.
DateTime LocalAt(std::time_t seconds, std::int64_t subSecondTicks) {
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0.
    DateTime::Civil civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min,         local.tm_sec,     subSecondTicks};
    if (civil.second > 59) {
        civil.second = 59; // a leap second reads as the last second of its minute
    }
    // Leftover ticks outside one second would not fit the civil time, so they count as none.
    if (civil.subSecondTicks < 0 || civil.subSecondTicks >= DateTime::kTicksPerSecond) {
        civil.subSecondTicks = 0;
    }
    return DateTime::FromCivil(civil);
}

} // namespace

const Clock& Clock::Device() {
    static const SystemClock systemClock;
    return deviceClock != nullptr ? *deviceClock : systemClock;
}

void Clock::SetDevice(const Clock* clock) {
    deviceClock = clock;
}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder can be negative where to_time_t rounds up; LocalAt then takes it as 0. A
    // quarter of a second gives 2,500,000 ticks.
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    return LocalAt(seconds, std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100);
}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromTicks(
        UnixEpoch().Ticks() + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100);
}

DateTime ZonedManualClock::Now() const {
    const std::int64_t ticks = utc_.Ticks() - UnixEpoch().Ticks();
    // Rounds down before 1970 too, where plain division would round towards zero: one tick before
    // the epoch is second -1, and the leftover ticks stay positive.
    const std::int64_t whole = ticks >= 0
                                   ? ticks / DateTime::kTicksPerSecond
                                   : -((-ticks + DateTime::kTicksPerSecond - 1) / DateTime::kTicksPerSecond);
    return LocalAt(static_cast<std::time_t>(whole), ticks - whole * DateTime::kTicksPerSecond);
}

} // namespace vellomir
