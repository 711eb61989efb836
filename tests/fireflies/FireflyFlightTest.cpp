/*
 * Checks the plain formulas behind a firefly's interval, size and speed, without a scene.
 */
#include "fireflies/FireflyFlight.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(FireflyFlight, TheResearchLevelsPickTheIntervalSizeAndSpeedAndStayWithinTheirTables) {
    struct Case {
        int level;
        float interval, size, speed;
    };
    // Levels outside a table take its nearest end: -1 equals 0, and 9 equals 4. Size and speed
    // already stop changing at level 3, the interval at level 4.
    for (const Case& c : {Case{-1, 75, 0.75f, 3.2f}, Case{0, 75, 0.75f, 3.2f}, Case{1, 65, 1.0f, 2.55f},
                          Case{2, 55, 1.25f, 1.85f}, Case{3, 50, 1.5f, 1.2f}, Case{4, 45, 1.5f, 1.2f},
                          Case{9, 45, 1.5f, 1.2f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(FireflyFlight::BaseInterval(c.level), c.interval);
        EXPECT_FLOAT_EQ(FireflyFlight::Size(c.level, true), c.size);
        EXPECT_FLOAT_EQ(FireflyFlight::Speed(c.level, true), c.speed);
    }
}

TEST(FireflyFlight, UntilTheFirstCatchEveryFireflyIsTheMiddlingOne) {
    // Without a catch the level is ignored: 3 and 0 both give the values of level 1.
    EXPECT_FLOAT_EQ(FireflyFlight::Size(3, false), 1.0f);
    EXPECT_FLOAT_EQ(FireflyFlight::Speed(0, false), 2.55f);
}

TEST(FireflyFlight, MissingFirefliesNarrowsTheSpreadByAtMostTenPercent) {
    EXPECT_FLOAT_EQ(FireflyFlight::SafetyMultiplier(0), 1.0f);
    EXPECT_FLOAT_EQ(FireflyFlight::SafetyMultiplier(4), 0.94f);
    // Four misses take off 0.06. At that rate seven would take off 0.105, but the floor of 0.9
    // holds.
    EXPECT_FLOAT_EQ(FireflyFlight::SafetyMultiplier(7), 0.9f);
    EXPECT_FLOAT_EQ(FireflyFlight::SafetyMultiplier(40), 0.9f);
    // Level 0: 75 s ± 40 %, the spread shrunk by the multiplier.
    EXPECT_FLOAT_EQ(FireflyFlight::Interval(0, 1.0f, 1.0f), 105.0f);
    EXPECT_FLOAT_EQ(FireflyFlight::Interval(0, 1.0f, -1.0f), 45.0f);
    // The spread of 30 s shrinks to 27 s, so the upper end falls from 105 to 102.
    EXPECT_FLOAT_EQ(FireflyFlight::Interval(0, 0.9f, 1.0f), 102.0f);
    EXPECT_FLOAT_EQ(FireflyFlight::Interval(4, 1.0f, 0.0f), 45.0f);
}

} // namespace
} // namespace vellomir
