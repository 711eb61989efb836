#pragma once

#include "engine/DateTime.h"

namespace vellomir {

/// The two yearly holidays: the winter solstice (20 December up to the first moment of 31 December) and
/// the spring festival (4 April up to the first moment of 11 April), both in the device's local time.
struct HolidayCalendar {
    static constexpr int monthStartChristmas = 12;
    static constexpr int dayStartChristmas = 20;
    static constexpr int monthEndChristmas = 12;
    static constexpr int dayEndChristmas = 31;
    static constexpr int monthStartSpringFestival = 4;
    static constexpr int dayStartSpringFestival = 4;
    static constexpr int monthEndSpringFestival = 4;
    static constexpr int dayEndSpringFestival = 11;

    /// From the start day at 00:00 to the end day at 00:00, both moments included: the end day itself is
    /// over once its first moment has passed.
    static bool WinterHolidayRunning(DateTime now);
    static bool SpringFestivalRunning(DateTime now);
    /// The last whole days (30 December, 10 April): the days the holidays' texts name as their last.
    static constexpr int lastWholeDayChristmas = dayEndChristmas - 1;
    static constexpr int lastWholeDaySpringFestival = dayEndSpringFestival - 1;
};

} // namespace vellomir
