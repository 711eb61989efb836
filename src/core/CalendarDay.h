#pragma once

#include "engine/DateTime.h"

#include <cstdint>
#include <string>

namespace vellomir {

/// What the calendar says about today, compared with the last day the game was played.
struct CalendarDayCheck {
    /// Today is a later date than the last one counted: a daily reset is due.
    bool newDay = false;
    /// The last day played was yesterday, so the streak of consecutive days goes on.
    bool followsYesterday = false;
};

/// Compares the local dates of `lastDailyDate` and `now` (times of day do not matter).
CalendarDayCheck CheckCalendarDay(DateTime lastDailyDate, DateTime now);

/// Time left until local midnight as "hh:mm:ss".
std::string FormatDailyResetTimer(DateTime now);

/// Whole days since the game was first started; 0 when the clock reads earlier than that.
std::int64_t WholeDaysSince(DateTime timeGameStarted, DateTime now);

/// Quick restarts count towards an achievement only within this many seconds of the first one.
inline constexpr double kRestartWindowSeconds = 70.0;

/// The window for counting quick restarts, opened at `windowStart`, has closed by `now`. A clock
/// that reads earlier than the window's start closes it too.
bool RestartWindowClosed(DateTime windowStart, DateTime now);

} // namespace vellomir
