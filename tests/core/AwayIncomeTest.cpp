/*
 * Pins down how an absence becomes gold. QuoteAwayIncome turns the seconds away, the cap in
 * minutes, a share bonus and the unlimited flag into seconds paid, a share and the text to show;
 * IdleIncome then multiplies that share and time by the income factors.
 */
#include "core/AwayIncome.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

constexpr float kTwoHoursCap = 120.0f;

TEST(AwayIncome, PaysTheWholeAbsenceBelowTheCapInGreen) {
    const AwayIncomeQuote quote = QuoteAwayIncome(3'723.9, kTwoHoursCap, 0.0f, false);
    EXPECT_DOUBLE_EQ(quote.secondsPaid, 3'723.9);
    EXPECT_FLOAT_EQ(quote.share, 0.0035f);
    EXPECT_EQ(quote.colorTag, "<color=green>");
    EXPECT_EQ(quote.timeText, "01:02:03");
    EXPECT_FALSE(quote.reachedCap);
}

TEST(AwayIncome, AnAbsenceLongerThanTheCapPaysExactlyTheCapInRed) {
    // The cap of 120 minutes gives 7,200 seconds. A bonus of 1 adds the base share once more:
    // 0.0035 * (1 + 1) = 0.007.
    const AwayIncomeQuote quote = QuoteAwayIncome(50'000.0, kTwoHoursCap, 1.0f, false);
    EXPECT_DOUBLE_EQ(quote.secondsPaid, 7'200.0);
    EXPECT_FLOAT_EQ(quote.share, 0.007f);
    EXPECT_EQ(quote.colorTag, "<color=red>");
    EXPECT_EQ(quote.timeText, "+02:00:00");
    EXPECT_TRUE(quote.reachedCap);
}

TEST(AwayIncome, UnlimitedDurationPaysThirtyHoursAtTwiceTheShare) {
    // The bonus is 0 here, so the doubled share comes from the unlimited flag alone.
    const AwayIncomeQuote quote = QuoteAwayIncome(30.0 * 3'600.0, kTwoHoursCap, 0.0f, true);
    EXPECT_DOUBLE_EQ(quote.secondsPaid, 108'000.0);
    EXPECT_FLOAT_EQ(quote.share, 0.007f);
    EXPECT_EQ(quote.colorTag, "<color=green>");
    EXPECT_EQ(quote.timeText, "1.06:00:00");
    EXPECT_TRUE(quote.reachedCap) << "the cap that is not applied still ends the perfect-away hours";
}

// One second is a threshold, not a rounding step: 0.999 pays nothing, while 1.5 is paid as 1.5.
TEST(AwayIncome, AClockSetBackAndAbsencesUnderASecondPayNothing) {
    const struct {
        double away;
        double paid;
    } cases[] = {
        {-86'400.0, 0.0},             // the device clock was set back a day
        {0.0, 0.0},       {0.4, 0.0}, // the moments a start took after the clock was set back
        {0.999, 0.0},     {std::nan(""), 0.0}, {1.0, 1.0}, {1.5, 1.5},
    };
    for (const auto& c : cases) {
        const AwayIncomeQuote quote = QuoteAwayIncome(c.away, kTwoHoursCap, 0.0f, false);
        EXPECT_DOUBLE_EQ(quote.secondsPaid, c.paid) << c.away;
        EXPECT_EQ(IdleIncome(1e6, 2.0, 4.0f, quote.share, quote.secondsPaid) > 0.0, c.paid > 0.0) << c.away;
    }
}

// The expected product widens the same float share, because 0.0035f differs from 0.0035 by far
// more than the tolerance once multiplied by 2,160,000.
TEST(AwayIncome, IdleIncomeMultipliesEveryFactor) {
    // 100 gold/s, 1.5 extra coins, speed step 4, 0.0035 share, one hour.
    EXPECT_NEAR(IdleIncome(100.0, 1.5, 4.0f, 0.0035f, 3'600.0),
                100.0 * 1.5 * 4.0 * static_cast<double>(0.0035f) * 3'600.0, 1e-9);
    EXPECT_DOUBLE_EQ(IdleIncome(0.0, 1.5, 4.0f, 0.0035f, 3'600.0), 0.0) << "no buildings, no away income";
}

} // namespace
} // namespace vellomir
