/*
 * Covers the calendar rules for daily resets, streaks, days since the first start and quick
 * restarts. Each function gets its moments as arguments, so the tests use fixed dates and need no
 * clock. Some rules compare dates and others elapsed time, and the cases sit on the edges where
 * the two disagree.
 */
#include "core/CalendarDay.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(CalendarDay, DatesDecideTheDayNotTheHours) {
    // The last second of a day: midnight one second later is already a new day, while a time
    // almost 24 hours earlier is still the same day.
    const DateTime last = DateTime::FromCivil(2026, 12, 21, 23, 59, 59);
    const struct {
        DateTime now;
        bool newDay;
        bool followsYesterday;
    } cases[] = {
        {DateTime::FromCivil(2026, 12, 21, 0, 0, 1), false, false},
        {DateTime::FromCivil(2026, 12, 22, 0, 0, 0), true, true},
        {DateTime::FromCivil(2026, 12, 22, 23, 0, 0), true, true},
        {DateTime::FromCivil(2026, 12, 23, 8, 0, 0), true, false},  // a skipped day breaks the streak
        {DateTime::FromCivil(2026, 12, 20, 8, 0, 0), false, false}, // the clock was set back: no new day
        {DateTime::FromCivil(2027, 1, 1, 0, 0, 0), true, false},
    };
    for (const auto& c : cases) {
        const CalendarDayCheck check = CheckCalendarDay(last, c.now);
        EXPECT_EQ(check.newDay, c.newDay) << c.now.ToIso();
        EXPECT_EQ(check.followsYesterday, c.followsYesterday) << c.now.ToIso();
    }
    // The following day is also recognised across a month and year change.
    EXPECT_TRUE(CheckCalendarDay(DateTime::FromCivil(2026, 12, 31), DateTime::FromCivil(2027, 1, 1, 9))
                    .followsYesterday);
}

TEST(CalendarDay, DailyResetTimerCountsDownToMidnight) {
    // The count runs to 23:59:59, so it starts at that value and reaches zero within the day's
    // last second. At 18:30:15 that leaves 05:29:44.
    EXPECT_EQ(FormatDailyResetTimer(DateTime::FromCivil(2026, 12, 22, 0, 0, 0)), "23:59:59");
    EXPECT_EQ(FormatDailyResetTimer(DateTime::FromCivil(2026, 12, 22, 18, 30, 15)), "05:29:44");
    EXPECT_EQ(FormatDailyResetTimer(DateTime::FromCivil(2026, 12, 22, 23, 59, 59)), "00:00:00");
}

TEST(CalendarDay, WholeDaysSinceTheFirstStart) {
    const DateTime start = DateTime::FromCivil(2026, 12, 1, 12, 0, 0);
    // Full 24-hour spans count, not dates: one second short of noon is still 0. A moment before
    // the start also gives 0, not a negative count.
    EXPECT_EQ(WholeDaysSince(start, DateTime::FromCivil(2026, 12, 2, 11, 59, 59)), 0);
    EXPECT_EQ(WholeDaysSince(start, DateTime::FromCivil(2026, 12, 2, 12, 0, 0)), 1);
    EXPECT_EQ(WholeDaysSince(start, DateTime::FromCivil(2026, 11, 1)), 0);
}

TEST(CalendarDay, RestartWindowClosesAfterSeventySecondsOrWhenTheClockGoesBack) {
    const DateTime start = DateTime::FromCivil(2026, 12, 22, 23, 59, 30);
    EXPECT_FALSE(RestartWindowClosed(start, start.AddSeconds(70.0)));
    EXPECT_TRUE(RestartWindowClosed(start, start.AddSeconds(70.5)));
    // The same time of day a day later is a day later, not a quick restart.
    EXPECT_TRUE(RestartWindowClosed(start, start.AddDays(1)));
    // Only 40 seconds after the start, so the change of date must not close the window.
    EXPECT_FALSE(RestartWindowClosed(start, DateTime::FromCivil(2026, 12, 23, 0, 0, 10)));
    EXPECT_TRUE(RestartWindowClosed(start, start.AddSeconds(-1.0)));
}

} // namespace
} // namespace vellomir
