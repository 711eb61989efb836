/*
 * Checks DateTime, a count of ticks from 0001-01-01, against civil dates, ISO text and arithmetic
 * in seconds. Results outside the range are held at its ends, 0 and kMaxTicks, instead of wrapping
 * round.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(DateTime, CivilAndTicksAgree) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).Ticks(), 0);
    // 2000-01-01 is 730119 days after 0001-01-01.
    EXPECT_EQ(DateTime::FromCivil(2000, 1, 1).Ticks(), 730'119LL * DateTime::kTicksPerDay);
    const auto c = DateTime::FromCivil(2024, 2, 29, 23, 59, 58).ToCivil();
    EXPECT_EQ(c.year, 2024);
    EXPECT_EQ(c.month, 2);
    EXPECT_EQ(c.day, 29);
    EXPECT_EQ(c.hour, 23);
    EXPECT_EQ(c.minute, 59);
    EXPECT_EQ(c.second, 58);
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 22).DayOfWeek(), 2); // a Tuesday
}

TEST(DateTime, IsoTextRoundTripsToTheTick) {
    // A second holds 10'000'000 ticks, so the added 1'234'567 must appear as .1234567, and seven
    // digits lose nothing.
    const DateTime t = DateTime::FromTicks(DateTime::FromCivil(2026, 12, 22, 23, 48, 50).Ticks() + 1'234'567);
    EXPECT_EQ(t.ToIso(), "2026-12-22T23:48:50.1234567");
    EXPECT_EQ(DateTime::ParseIso(t.ToIso()), t);
    EXPECT_EQ(DateTime::ParseIso("2026-04-04"), DateTime::FromCivil(2026, 4, 4));
    // A space may stand in place of the T, and a short fraction counts from the left: .5 is
    // 5'000'000 ticks.
    EXPECT_EQ(DateTime::ParseIso("2026-04-04 10:00:00.5")->ToCivil().subSecondTicks, 5'000'000);
}

TEST(DateTime, ParseRefusesMalformedOrImpossibleDates) {
    // Besides impossible dates, the list has hour 24, a time without seconds, a bare dot and a
    // zone suffix.
    for (const char* bad : {"", "2026", "2026-13-01", "2025-02-29", "2026-01-01T24:00:00", "2026-01-01T10:00",
                            "2026-01-01T10:00:00.", "2026-01-01T10:00:00Z", "abcd-ef-gh"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
    }
}

TEST(DateTime, ArithmeticStaysInRange) {
    const DateTime t = DateTime::FromCivil(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(t.AddSeconds(3600).Date(), DateTime::FromCivil(2027, 1, 1));
    EXPECT_DOUBLE_EQ(t.AddSeconds(90.5).SecondsSince(t), 90.5);
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
    EXPECT_EQ(t.AddSeconds(1e30).Ticks(), DateTime::kMaxTicks);
}

} // namespace
} // namespace vellomir
