/*
 * Checks the text DurationText gives for a number of seconds, including day boundaries and input
 * that is no usable duration.
 */
#include "core/DurationText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vellomir {
namespace {

TEST(DurationText, HoursMinutesAndSecondsWithTheDaysInFrontFromADayOn) {
    // For example, 93,784 is 86,400 + 7,200 + 180 + 4, hence 1.02:03:04. Negative, NaN and
    // infinite input all read as zero.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "00:00:00"},
        {59.999, "00:00:59"}, // fractions are dropped, never rounded up
        {3'723.9, "01:02:03"},
        {86'399.0, "23:59:59"},
        {86'400.0, "1.00:00:00"},
        {93'784.0, "1.02:03:04"},
        {10 * 86'400.0 + 61.0, "10.00:01:01"},
        {-5.0, "00:00:00"},
        {std::nan(""), "00:00:00"},
        {std::numeric_limits<double>::infinity(), "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationText(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
} // namespace vellomir
