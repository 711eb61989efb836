/*
 * Tests Decimal, which keeps an amount as a 64-bit count of millionths, so 4.99 is 4,990,000
 * units. Parse accepts only text that fits this form exactly and otherwise returns an empty
 * optional, ToString drops trailing zeros, and sums stay exact up to the limits.
 */
#include "core/Decimal.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(DecimalTest, ReadsAndWritesExactText) {
    struct Case {
        const char* text;
        std::int64_t units;
        const char* written;
    };
    const Case cases[] = {
        {"0", 0, "0"},
        {"4.99", 4'990'000, "4.99"},
        {"-12", -12'000'000, "-12"},
        {"0.000001", 1, "0.000001"},
        {"19.990000", 19'990'000, "19.99"},
        {"-0.5", -500'000, "-0.5"},
        {"9223372036854.775807", 9'223'372'036'854'775'807, "9223372036854.775807"},
    };
    for (const Case& c : cases) {
        const auto parsed = Decimal::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Units(), c.units) << c.text;
        EXPECT_EQ(parsed->ToString(), c.written) << c.text;
    }
    // The lowest value has no positive counterpart in 64 bits, so its text cannot come from simply
    // negating the units.
    EXPECT_EQ(Decimal::FromUnits(std::numeric_limits<std::int64_t>::min()).ToString(),
              "-9223372036854.775808");
}

TEST(DecimalTest, RefusesTextItCannotHoldExactly) {
    // The last fraction refused for its size is one unit above the largest value; seven decimals
    // would need a tenth of a unit.
    for (const char* text : {"", "-", ".5", "5.", "4,99", "1e3", " 1", "1 ", "0.0000001", "9223372036855",
                             "9223372036854.775808", "nan", "+1"}) {
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
    }
}

TEST(DecimalTest, PricesAddUpWithoutDrift) {
    Decimal total;
    for (int i = 0; i < 1000; ++i) {
        total += *Decimal::Parse("0.99");
    }
    EXPECT_EQ(total.ToString(), "990");
    EXPECT_LT(*Decimal::Parse("4.99"), *Decimal::Parse("5"));
}

// A sum past either end stays at that end instead of wrapping to the opposite sign.
TEST(DecimalTest, SumsStopAtTheLimits) {
    const Decimal top = Decimal::FromUnits(std::numeric_limits<std::int64_t>::max());
    const Decimal bottom = Decimal::FromUnits(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(top + Decimal::FromUnits(1), top);
    EXPECT_EQ(bottom + Decimal::FromUnits(-1), bottom);
}

} // namespace
} // namespace vellomir
