/*
 * Checks the arithmetic under the building economy without a manager or rows: milestones and their
 * multiplier, the price of one level, and quotes for several levels. The parts build on each
 * other, since a quote adds up single-level prices and takes the next milestone level as an input.
 * Several comparisons are exact on purpose, because a quote and the purchase that follows must
 * agree to the last bit. The limits are covered too: saturated multipliers, infinite prices and
 * quantities held between 1 and 500.
 */
#include "progression/BuildingMilestone.h"
#include "progression/BuildingPricing.h"
#include "support/QuietLog.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vellomir {
namespace {

// The expected milestone state at one level; multiplier is 2 to the power of passed until it no
// longer fits an int.
struct MilestoneCase {
    int level;
    int nextMilestoneLevel;
    int index;
    int multiplier;
    int passed;
};

TEST(BuildingMilestone, EveryMilestoneDoublesTheBuilding) {
    // Level 0 stands apart, with no next milestone and index 0. From level 1 on, index is one more
    // than the milestones passed. At 1549 those are 10, 25, 50, 100 and the 28 from 150 to 1500,
    // so 32 doublings, which is more than an int can hold.
    const MilestoneCase cases[] = {
        {0, 0, 0, 1, 0},      {1, 10, 1, 1, 0},     {9, 10, 1, 1, 0},
        {10, 25, 2, 2, 1},    {24, 25, 2, 2, 1},    {25, 50, 3, 4, 2},
        {49, 50, 3, 4, 2},    {50, 100, 4, 8, 3},   {99, 100, 4, 8, 3},
        {100, 150, 5, 16, 4}, {149, 150, 5, 16, 4}, {150, 200, 6, 32, 5},
        {199, 200, 6, 32, 5}, {200, 250, 7, 64, 6}, {1549, 1550, 33, std::numeric_limits<int>::max(), 32},
    };
    for (const MilestoneCase& c : cases) {
        BuildingMilestone milestone;
        milestone.SetMilestone(c.level);
        EXPECT_EQ(milestone.nextMilestoneLevel, c.nextMilestoneLevel) << "level " << c.level;
        EXPECT_EQ(milestone.index, c.index) << "level " << c.level;
        EXPECT_EQ(milestone.multiplier, c.multiplier) << "level " << c.level;
        EXPECT_EQ(milestone.MilestonesPassed(), c.passed) << "level " << c.level;
    }
}

TEST(BuildingMilestone, BarRunsFromTheLastMilestoneToTheNext) {
    const struct {
        int level;
        float progress;
    } cases[] = {{0, 0.0f},  {5, 0.5f},  {10, 0.0f},  {16, 0.4f},
                 {40, 0.6f}, {75, 0.5f}, {125, 0.5f}, {190, 0.8f}};
    // Level 16 lies 6 levels into the 15 between 10 and 25, hence 0.4, and level 190 lies 40 into
    // 50, hence 0.8. Level 0 must give 0 although its next milestone is also 0, so that case
    // cannot simply divide.
    for (const auto& c : cases) {
        BuildingMilestone milestone;
        milestone.SetMilestone(c.level);
        EXPECT_FLOAT_EQ(milestone.ProgressToNext(c.level), c.progress) << "level " << c.level;
    }
}

TEST(BuildingMilestone, HighestLevelSaturatesInsteadOfOverflowing) {
    BuildingMilestone milestone;
    // 65535 is the largest level that the 16-bit record can store. The index comes to 5 + 1308 =
    // 1313.
    milestone.SetMilestone(65535);
    EXPECT_EQ(milestone.index, 5 + (65535 - 100) / 50);
    EXPECT_EQ(milestone.multiplier, std::numeric_limits<int>::max());
}

TEST(BuildingPrice, GrowsBy119PercentPerLevelAndCostReductionTakesTenthsOff) {
    EXPECT_DOUBLE_EQ(BuildingLevelPrice(4.0, 0, 0), 4.0);
    // Each level costs 1.19 times the one before: 4 × 1.19 = 4.76.
    EXPECT_DOUBLE_EQ(BuildingLevelPrice(4.0, 1, 0), 4.76);
    EXPECT_DOUBLE_EQ(BuildingLevelPrice(50.0, 10, 0), 50.0 * 5.694683790118122);
    // Six reduction levels leave 40 % of the price (the factor is single precision).
    EXPECT_NEAR(BuildingLevelPrice(4.0, 0, 6), 1.6, 1e-6);
    // The expected factor is computed in single precision and then widened. A plain 0.4 differs
    // from it around the eighth decimal, too much for this comparison.
    EXPECT_DOUBLE_EQ(BuildingLevelPrice(850.0, 3, 6),
                     850.0 * 1.19 * 1.19 * 1.19 * static_cast<double>(1.0f - 0.1f * 6.0f));
}

TEST(BuildingPrice, GrowthTableGivesExactlyWhatPowGives) {
    for (int n : {0, 1, 2, 37, 100, 149, 500, 1000, 4000}) {
        // Exact equality, not a tolerance: prices from the table must match those computed with
        // pow.
        EXPECT_EQ(BuildingPriceGrowthPower(n), std::pow(1.19, n)) << n;
    }
    // 1.19^4000 is about 1e302 and still fits a double, while 1.19^5000 would be about 1e377 and
    // overflows to infinity. Such a level can never be afforded.
    EXPECT_TRUE(std::isinf(BuildingPriceGrowthPower(5000)));
    EXPECT_TRUE(std::isinf(BuildingLevelPrice(4.0, 65535, 0)));
}

using BuildingQuotes = QuietLog;

TEST_F(BuildingQuotes, FixedQuantitiesSumEachLevelAtItsOwnPrice) {
    // The arguments are the selection, base price, current level, next milestone level, cost
    // reductions and gold held.
    const BuildingQuote ten = QuoteBuildingLevels(BuyQuantity::x10, 4.0, 0, 0, 0, 100.0);
    EXPECT_EQ(ten.quantity, 10);
    // 4 × (1.19^10 − 1) / 0.19
    EXPECT_NEAR(ten.totalPrice, 4.0 * (std::pow(1.19, 10) - 1.0) / 0.19, 1e-9);
    EXPECT_TRUE(ten.affordable);

    const BuildingQuote one = QuoteBuildingLevels(BuyQuantity::x1, 4.0, 0, 0, 0, 3.99);
    EXPECT_EQ(one.quantity, 1);
    EXPECT_DOUBLE_EQ(one.totalPrice, 4.0);
    EXPECT_FALSE(one.affordable);

    // A fixed quantity does not shrink to what the gold allows; with no gold it still quotes all
    // 25.
    EXPECT_EQ(QuoteBuildingLevels(BuyQuantity::x25, 1.0, 5, 10, 0, 0.0).quantity, 25);
}

TEST_F(BuildingQuotes, NextMilestoneBuysUpToTheMilestone) {
    EXPECT_EQ(QuoteBuildingLevels(BuyQuantity::xNext, 1.0, 37, 50, 0, 0.0).quantity, 13);
    // At level 0 the next milestone level is 0, so the difference would be 0. The quote runs to
    // the first milestone at 10 instead.
    EXPECT_EQ(QuoteBuildingLevels(BuyQuantity::xNext, 1.0, 0, 0, 0, 0.0).quantity, 10);
    EXPECT_EQ(QuoteBuildingLevels(BuyQuantity::xNext, 1.0, 149, 150, 0, 0.0).quantity, 1);
}

TEST_F(BuildingQuotes, MaxBuysWhatTheGoldPaysForBetweenOneAndFiveHundred) {
    const BuildingQuote poor = QuoteBuildingLevels(BuyQuantity::xMax, 4.0, 0, 0, 0, 3.0);
    // Never less than one level, so there is a price to show even when the gold does not cover it.
    EXPECT_EQ(poor.quantity, 1);
    EXPECT_DOUBLE_EQ(poor.totalPrice, 4.0);
    EXPECT_FALSE(poor.affordable);

    // Exactly three levels' worth: 4 + 4.76 + 5.6644.
    const BuildingQuote exact = QuoteBuildingLevels(BuyQuantity::xMax, 4.0, 0, 0, 0, 4.0 + 4.76 + 5.6644);
    EXPECT_EQ(exact.quantity, 3);
    EXPECT_TRUE(exact.affordable);
    // One ten-thousandth short of the third level drops the quote to two.
    EXPECT_EQ(QuoteBuildingLevels(BuyQuantity::xMax, 4.0, 0, 0, 0, 4.0 + 4.76 + 5.6643).quantity, 2);

    // Five hundred levels cost around 1e39, so it is the cap that stops this quote and not the
    // gold.
    const BuildingQuote rich = QuoteBuildingLevels(BuyQuantity::xMax, 4.0, 0, 0, 0, 1e300);
    EXPECT_EQ(rich.quantity, 500);
    EXPECT_TRUE(rich.affordable);
}

TEST_F(BuildingQuotes, QuoteAddsUpTheVeryPricesThePurchasePays) {
    // Thirteen levels from level 37 of the Tavern with three cost reductions.
    const BuildingQuote quote = QuoteBuildingLevels(BuyQuantity::xNext, 29800.0, 37, 50, 3, 0.0);
    double paid = 0.0;
    // Added from the lowest level up. Floating-point sums depend on their order, and the total is
    // compared exactly.
    for (int level = 37; level < 50; ++level) {
        paid += BuildingLevelPrice(29800.0, level, 3);
    }
    EXPECT_EQ(quote.quantity, 13);
    EXPECT_EQ(quote.totalPrice, paid);
    // Gold equal to the total is enough.
    EXPECT_TRUE(QuoteBuildingLevels(BuyQuantity::xNext, 29800.0, 37, 50, 3, paid).affordable);
}

TEST_F(BuildingQuotes, UnknownSelectionIsLoggedAndBuysOneLevel) {
    // Ten gold would pay for two levels (8.76), so the single level comes from the fallback and
    // not from a lack of gold.
    const BuildingQuote quote = QuoteBuildingLevels(static_cast<BuyQuantity>(7), 4.0, 0, 0, 0, 10.0);
    EXPECT_EQ(quote.quantity, 1);
    EXPECT_DOUBLE_EQ(quote.totalPrice, 4.0);
    EXPECT_TRUE(ErrorLog::Contains("Unknown buy qauntity7"));
}

} // namespace
} // namespace vellomir
