/*
 * Checks that a holiday given as two yearless dates covers its start midnight but not its end
 * midnight, and that a goal tied to such a holiday can be held back. A table of dates goes through
 * HolidayWindowAround, whose result is asked about the very moment it was built for. The second
 * test reaches the same kind of dates through CheckProgress.
 */
#include "achievements/HolidayWindow.h"

#include "achievements/GoalProgress.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(HolidayWindowTest, AHolidayIsOnFromItsFirstMidnightToTheMidnightItEnds) {
    struct Case {
        MonthDay start;
        MonthDay end;
        DateTime now;
        bool inside;
    };
    const std::vector<Case> cases = {
        // 20 December up to 31 December: on the 30th, not after midnight into the 31st.
        {{12, 20}, {12, 31}, DateTime::FromCivil(2026, 12, 30, 23, 59, 59), true},
        {{12, 20}, {12, 31}, DateTime::FromCivil(2026, 12, 31, 0, 0, 0), false},
        {{12, 20}, {12, 31}, DateTime::FromCivil(2026, 12, 20, 0, 0, 0), true},
        {{12, 20}, {12, 31}, DateTime::FromCivil(2026, 12, 19, 23, 59, 59), false},
        // Over the new year: both in December and in January.
        {{12, 20}, {1, 3}, DateTime::FromCivil(2026, 12, 24, 18), true},
        {{12, 20}, {1, 3}, DateTime::FromCivil(2026, 12, 31, 23, 59), true},
        {{12, 20}, {1, 3}, DateTime::FromCivil(2027, 1, 1, 0, 0, 1), true},
        {{12, 20}, {1, 3}, DateTime::FromCivil(2027, 1, 2, 23, 59, 59), true},
        {{12, 20}, {1, 3}, DateTime::FromCivil(2027, 1, 3, 0, 0, 0), false},
        {{12, 20}, {1, 3}, DateTime::FromCivil(2026, 6, 1), false},
        // A spring holiday.
        {{3, 20}, {3, 27}, DateTime::FromCivil(2026, 3, 22, 9), true},
        {{3, 20}, {3, 27}, DateTime::FromCivil(2026, 3, 27, 9), false},
    };
    for (const Case& test : cases) {
        const DateTime::Civil civil = test.now.ToCivil();
        // All rows share one expectation, so this trace tells which row failed. It gives the date
        // without the time of day.
        SCOPED_TRACE(std::to_string(test.start.month) + "/" + std::to_string(test.start.day) + " to " +
                     std::to_string(test.end.month) + "/" + std::to_string(test.end.day) + " at " +
                     std::to_string(civil.year) + "-" + std::to_string(civil.month) + "-" +
                     std::to_string(civil.day));
        // The dates carry no year, so the window has to be chosen from the moment itself. For 20
        // December to 3 January, 24 December 2026 needs the window ending in 2027, and 1 January
        // 2027 needs the one begun in 2026.
        EXPECT_EQ(HolidayWindowAround(test.start, test.end, test.now).Contains(test.now), test.inside);
    }
}

TEST(HolidayWindowTest, AHolidayGoalWaitsForTheNextStartWhenAchievementsWereBoughtDuringIt) {
    PlayerData record;
    AchievementCounters counters;
    counters.record = &record;
    counters.now = DateTime::FromCivil(2026, 12, 30, 20);
    AchievementGoal goal;
    goal.achievementType = AchType::IRLHolidays;
    goal.IRLHolidays = AchIRLHolidays::holiday;
    goal.MonthDayStart = {12, 20};
    goal.MonthDayEnd = {12, 31};
    EXPECT_TRUE(CheckProgress(goal, counters, 24, 0).progressComplete);
    // Nothing else changes between the two checks: 30 December at 20:00 is still inside the
    // window, so the flag alone turns the result.
    counters.achievementsUnlockedThisSession = true;
    EXPECT_FALSE(CheckProgress(goal, counters, 24, 0).progressComplete);
}

} // namespace
} // namespace vellomir
