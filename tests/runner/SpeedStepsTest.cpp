/*
 * Pins down the arithmetic of speed steps: the table of speed increases, then raising and lowering
 * a step, both run over lists of cases. The lowering cases also read the error log, so that suite
 * builds on QuietLog.
 */
#include "runner/SpeedSteps.h"

#include "engine/ErrorLog.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(SpeedStepsTable, SumsFivePercentPerStepInSinglePrecision) {
    const SpeedSteps::Table table = SpeedSteps::SpeedIncreaseTable();
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_FLOAT_EQ(5.0f * (1 + table[1]), 5.25f);
    EXPECT_FLOAT_EQ(5.0f * (1 + table[4]), 6.0f);
    float sum = 0;
    for (int j = 1; j < SpeedSteps::speedStepMaxTotal; ++j) {
        // Repeats the addition in float and compares exactly, so a table filled with j * 0.05f
        // could fail on the last bit.
        sum += 0.05f;
        EXPECT_EQ(table[j], sum) << "step " << j;
    }
    // The float sum drifts above the exact multiples from step 10 on.
    EXPECT_GT(table[10], 0.5f);
}

// Expected is now + by + mod, held between 1 and the maximum: 2 + 1 + 2 = 5 fits under 8, while 3
// - 5 = -2 is lifted to 1.
struct RaiseCase {
    int now, by, mod, max, expected;
};

class SpeedStepsRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(SpeedStepsRaise, StaysWithinOneAndTheReachableMaximum) {
    const RaiseCase& c = GetParam();
    EXPECT_EQ(SpeedSteps::Raised(c.now, c.by, c.mod, c.max), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SpeedSteps, SpeedStepsRaise,
                         ::testing::Values(RaiseCase{1, 1, 0, 4, 2}, RaiseCase{4, 1, 0, 4, 4},
                                           RaiseCase{2, 1, 2, 8, 5}, RaiseCase{1, 1, 0, 1, 1},
                                           // An upgrade set above the table never reads past step 20.
                                           RaiseCase{19, 1, 3, 24, 20}, RaiseCase{20, 1, 0, 99, 20},
                                           // A maximum that was never set still allows step 1.
                                           RaiseCase{1, 1, 0, 0, 1}, RaiseCase{3, -5, 0, 4, 1}));

// Levels outside 0 to 3 still cost steps: 7 and -1 both take 15 down to 5, the same two thirds
// that level 2 takes from 12.
struct LowerCase {
    int now;
    bool full;
    int level, max, expected;
};

class SpeedStepsLower : public QuietLog, public ::testing::WithParamInterface<LowerCase> {};

TEST_P(SpeedStepsLower, LosesTheStepsOfTheDeteriorationLevel) {
    const LowerCase& c = GetParam();
    EXPECT_EQ(SpeedSteps::Lowered(c.now, c.full, c.level, c.max), c.expected);
    // The complaint must appear exactly when an out-of-range level is really used; a full reset
    // with level 9 stays silent.
    EXPECT_EQ(ErrorLog::Contains("Exceeding max lose step level"), !c.full && (c.level < 0 || c.level > 3));
}

INSTANTIATE_TEST_SUITE_P(SpeedSteps, SpeedStepsLower,
                         ::testing::Values(LowerCase{4, false, 0, 4, 1}, LowerCase{20, false, 0, 20, 1},
                                           // ceil(5 * 0.5) = 3: from step 5 down to 2.
                                           LowerCase{5, false, 1, 5, 2}, LowerCase{12, false, 2, 12, 4},
                                           LowerCase{12, false, 3, 12, 7}, LowerCase{3, false, 3, 12, 1},
                                           LowerCase{15, false, 7, 15, 5}, LowerCase{15, false, -1, 15, 5},
                                           // A full reset ends at step 1 whatever the level.
                                           LowerCase{15, true, 3, 15, 1}, LowerCase{15, true, 9, 15, 1}));

} // namespace
} // namespace vellomir
