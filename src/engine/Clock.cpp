#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace vellomir {

namespace {
const Clock* deviceClock = nullptr;
}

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
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    DateTime::Civil civil{local.tm_year + 1900,
                          local.tm_mon + 1,
                          local.tm_mday,
                          local.tm_hour,
                          local.tm_min,
                          local.tm_sec,
                          std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100};
    if (civil.second > 59) {
        civil.second = 59; // a leap second reads as the last second of its minute
    }
    if (civil.subSecondTicks < 0 || civil.subSecondTicks >= DateTime::kTicksPerSecond) {
        civil.subSecondTicks = 0;
    }
    return DateTime::FromCivil(civil);
}

} // namespace vellomir
