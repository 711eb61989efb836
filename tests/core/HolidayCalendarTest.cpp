#include "core/HolidayCalendar.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(HolidayCalendar, EachHolidayRunsFromItsFirstMomentToTheFirstMomentOfItsEndDay) {
    struct Case {
        DateTime now;
        bool winter;
        bool spring;
    };
    const Case cases[] = {
        {DateTime::FromCivil(2026, 12, 19, 23, 59, 59), false, false},
        {DateTime::FromCivil(2026, 12, 20), true, false},
        {DateTime::FromCivil(2026, 12, 25, 12), true, false},
        {DateTime::FromCivil(2026, 12, 30, 23, 59, 59), true, false},
        {DateTime::FromCivil(2026, 12, 31), true, false}, // the very first moment still counts
        {DateTime::FromCivil(2026, 12, 31, 0, 1), false, false},
        {DateTime::FromCivil(2026, 12, 31, 23, 59, 59), false, false},
        {DateTime::FromCivil(2027, 1, 1), false, false}, // the year end does not carry it over
        {DateTime::FromCivil(2027, 4, 3, 23, 59, 59), false, false},
        {DateTime::FromCivil(2027, 4, 4), false, true},
        {DateTime::FromCivil(2027, 4, 10, 23, 59), false, true},
        {DateTime::FromCivil(2027, 4, 11), false, true},
        {DateTime::FromCivil(2027, 4, 11, 0, 0, 1), false, false},
        // Leap years move nothing: the dates are the same every year.
        {DateTime::FromCivil(2028, 2, 29), false, false},
        {DateTime::FromCivil(2028, 4, 4), false, true},
        {DateTime::FromCivil(2028, 12, 20), true, false},
        {DateTime::FromCivil(2028, 12, 31, 0, 0, 1), false, false},
        {DateTime::FromCivil(2100, 12, 24), true, false}, // a century year that is not a leap year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HolidayCalendar::WinterHolidayRunning(c.now), c.winter) << c.now.ToIso();
        EXPECT_EQ(HolidayCalendar::SpringFestivalRunning(c.now), c.spring) << c.now.ToIso();
    }
}

} // namespace
} // namespace vellomir
