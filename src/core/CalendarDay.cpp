#include "core/CalendarDay.h"

#include <cstdio>

namespace vellomir {

CalendarDayCheck CheckCalendarDay(DateTime lastDailyDate, DateTime now) {
    const DateTime today = now.Date();
    const DateTime lastDay = lastDailyDate.Date();
    CalendarDayCheck check;
    // Only a later date: a clock switched back and forth between two dates counts one new day, not one
    // per switch.
    check.newDay = lastDay < today;
    check.followsYesterday = check.newDay && lastDay.AddDays(1) == today;
    return check;
}

std::string FormatDailyResetTimer(DateTime now) {
    const DateTime::Civil civil = now.ToCivil();
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", 23 - civil.hour, 59 - civil.minute, 59 - civil.second);
    return text;
}

std::int64_t WholeDaysSince(DateTime timeGameStarted, DateTime now) {
    const std::int64_t ticks = now.Ticks() - timeGameStarted.Ticks();
    return ticks > 0 ? ticks / DateTime::kTicksPerDay : 0;
}

bool RestartWindowClosed(DateTime windowStart, DateTime now) {
    const double seconds = now.SecondsSince(windowStart);
    return seconds < 0.0 || seconds > kRestartWindowSeconds;
}

} // namespace vellomir
