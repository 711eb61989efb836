/*
 * Sets fields of a player record below zero, passes it to MendNegativeValues and compares the
 * returned number of mended fields with the values left in the record and the lines in the error
 * log.
 */
#include "core/ImpossibleValues.h"

#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class ImpossibleValuesTest : public QuietLog {};

TEST_F(ImpossibleValuesTest, NegativePlayTimesCountsAndGoldTotalsBecomeZeroAndAreLogged) {
    PlayerData record;
    record.timeActivePlay = -12.5f;
    record.timeThisAscension = -1.0f;
    record.gold = -3.0;
    record.goldTotalLifetime = -1e30;
    record.daysPlayedDifferent = -8;
    record.saveCounter = -2;
    record.enemiesDestroyedTotalLifetime = -7;
    record.awayIncomeEarnedLifetime = -0.5;
    record.lastVersionPlayed = -1; // a version number, not a count: left alone

    // Nine fields are set below zero but eight are counted, because lastVersionPlayed keeps its
    // -1.
    EXPECT_EQ(MendNegativeValues(record), 8);

    EXPECT_EQ(record.timeActivePlay, 0.0f);
    EXPECT_EQ(record.timeThisAscension, 0.0f);
    EXPECT_EQ(record.gold, 0.0);
    EXPECT_EQ(record.goldTotalLifetime, 0.0);
    EXPECT_EQ(record.daysPlayedDifferent, 0);
    EXPECT_EQ(record.saveCounter, 0);
    EXPECT_EQ(record.enemiesDestroyedTotalLifetime, 0);
    EXPECT_EQ(record.awayIncomeEarnedLifetime, 0.0);
    EXPECT_EQ(record.lastVersionPlayed, -1);
    EXPECT_TRUE(ErrorLog::Contains("Bad record field timeActivePlay: -12.5 cannot be, 0 taken"));
    // The log has to agree with the returned count, with one such line for each mended field.
    EXPECT_EQ(ErrorLog::CountContaining("cannot be, 0 taken"), 8u);
}

TEST_F(ImpossibleValuesTest, ANewRecordHasNothingToMend) {
    PlayerData record;
    EXPECT_EQ(MendNegativeValues(record), 0);
}

} // namespace
} // namespace vellomir
