/*
 * Tests a moment against two yearly date spans, building both bounds in the moment's own year.
 */
#include "core/HolidayCalendar.h"

namespace vellomir {

namespace {

bool Running(DateTime now, int startMonth, int startDay, int endMonth, int endDay) {
    // A span must start and end in one year: one from December into January would never match.
    const int year = now.ToCivil().year;
    return DateTime::FromCivil(year, startMonth, startDay) <= now &&
           now <= DateTime::FromCivil(year, endMonth, endDay);
}

} // namespace

bool HolidayCalendar::WinterHolidayRunning(DateTime now) {
    return Running(now, monthStartChristmas, dayStartChristmas, monthEndChristmas, dayEndChristmas);
}

bool HolidayCalendar::SpringFestivalRunning(DateTime now) {
    return Running(now, monthStartSpringFestival, dayStartSpringFestival, monthEndSpringFestival,
                   dayEndSpringFestival);
}

} // namespace vellomir
