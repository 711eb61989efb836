#pragma once

#include "achievements/AchievementGoal.h"
#include "engine/DateTime.h"

namespace vellomir {

/// A holiday's time on the calendar: from midnight of its first day to midnight at the start of `end`.
struct HolidayWindow {
    DateTime start;
    DateTime end;
    bool Contains(DateTime now) const { return start <= now && now < end; }
};

/// The window of the holiday that runs from `start` to (not including) `end` and that `now` falls in or
/// comes nearest to. A window over the new year (20 December to 2 January) is found from either side of
/// midnight: on 30 December it is the one that ends next January, on 1 January the one that began in
/// the December before.
HolidayWindow HolidayWindowAround(MonthDay start, MonthDay end, DateTime now);

} // namespace vellomir
