#include "achievements/HolidayWindow.h"

namespace vellomir {

namespace {

bool WrapsTheYear(MonthDay start, MonthDay end) {
    return end.month < start.month || (end.month == start.month && end.day < start.day);
}

HolidayWindow WindowStartingIn(int year, MonthDay start, MonthDay end) {
    const int endYear = WrapsTheYear(start, end) ? year + 1 : year;
    return {DateTime::FromCivil(year, start.month, start.day),
            DateTime::FromCivil(endYear, end.month, end.day)};
}

} // namespace

HolidayWindow HolidayWindowAround(MonthDay start, MonthDay end, DateTime now) {
    const int year = now.ToCivil().year;
    // The window that began last year may still be running (January of a year-end holiday); this
    // year's may be running or still to come.
    const HolidayWindow lastYears = WindowStartingIn(year - 1, start, end);
    if (lastYears.Contains(now)) {
        return lastYears;
    }
    const HolidayWindow thisYears = WindowStartingIn(year, start, end);
    if (thisYears.Contains(now) || now < thisYears.start) {
        return thisYears;
    }
    return WindowStartingIn(year + 1, start, end);
}

} // namespace vellomir
