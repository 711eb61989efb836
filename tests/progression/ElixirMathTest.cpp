/*
 * Pins the elixir formulas to values worked by hand: the yield from gold, the progress bar, the
 * bonus gained and the skill prices. The tests pass plain numbers to static functions, so they
 * need no fixture and share no state. For a repeatable skill the number of purchases first becomes
 * an exponent, which the price function then turns into a price.
 */
#include "progression/ElixirMath.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(ElixirMath, GoldTurnsIntoElixirByTheSixteenthsPowerOfThousands) {
    struct Case {
        double gold;
        double elixir;
    };
    // (gold / 1000)^0.16, worked by hand: 10^6^0.16 = 10^0.96 = 9.1201; 10^12^0.16 = 10^1.92 = 83.176;
    // 10^24^0.16 = 10^3.84 = 6918.3.
    for (const Case c : {Case{0, 0}, Case{-5, 0}, Case{1000, 1}, Case{1e9, 9.1201}, Case{1e15, 83.176},
                         Case{1e27, 6918.3}}) {
        // The tolerance is 0.01 % of the expected value; the added 1e-9 leaves some room when that
        // value is 0.
        EXPECT_NEAR(ElixirMath::ElixirForGold(c.gold), c.elixir, c.elixir * 1e-4 + 1e-9) << c.gold;
    }
    // 0.999^0.16 is about 0.9998: the curve runs smoothly through 1000 gold, with no cut-off below
    // the first whole elixir.
    EXPECT_LT(ElixirMath::ElixirForGold(999), 1.0);
    EXPECT_GT(ElixirMath::ElixirForGold(999), 0.99);
}

TEST(ElixirMath, TheBarShowsTheWayToTheNextWholeElixir) {
    EXPECT_NEAR(ElixirMath::SliderValue(2.5), 0.5743, 1e-4); // 0.5^0.8
    EXPECT_FLOAT_EQ(ElixirMath::SliderValue(3.0), 0.0f);
    EXPECT_NEAR(ElixirMath::SliderValue(0.999), 0.9992, 1e-4);
}

TEST(ElixirMath, TheBonusOnlyGrowsWithAYieldAboveTheBonusHeld) {
    EXPECT_NEAR(ElixirMath::BonusToGet(20, 0.0f), 0.20f, 1e-6);
    // A yield of 15 is worth 0.15, less than the 0.20 held, so the gain is 0 and not negative.
    EXPECT_FLOAT_EQ(ElixirMath::BonusToGet(15, 0.20f), 0.0f);
    EXPECT_NEAR(ElixirMath::BonusToGet(30, 0.20f), 0.10f, 1e-6);
}

TEST(ElixirMath, SkillPricesOfTheFirstSixteenRows) {
    // Row 10 is 1.635^10, about 136.5, which is shown as 150; prices below 100 are only rounded
    // up.
    const double expected[] = {1, 2, 3, 5, 8, 12, 20, 32, 52, 84, 150, 200, 350, 600, 1000, 1600};
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(ElixirMath::SkillPrice(static_cast<float>(row), 0.0f), expected[row]) << "row " << row;
    }
}

// 125 and 175 are the halves: 12.5 / 5 = 2.5 goes down to 2, 17.5 / 5 = 3.5 up to 4.
TEST(ElixirMath, ReadablePricesKeepThreeDigitsAboveAThousandAndTwoBelow) {
    struct Case {
        double raw;
        double shown;
    };
    for (const Case c :
         {Case{100, 100}, Case{137, 150}, Case{125, 100}, Case{175, 200}, Case{135, 150}, Case{1000, 1000},
          Case{1595, 1600}, Case{12345, 12500}, Case{98765, 99000}, Case{7, 7}}) {
        EXPECT_EQ(ElixirMath::ReadablePrice(c.raw), c.shown) << c.raw;
    }
}

TEST(ElixirMath, EachPurchaseOfARepeatableSkillMovesItsPriceTwoThirdsOfARow) {
    EXPECT_FLOAT_EQ(ElixirMath::InfiniteSkillExponent(4, 0), 4.0f);
    EXPECT_NEAR(ElixirMath::InfiniteSkillExponent(4, 2), 4.0f + 4.0f / 3.0f, 1e-6);
    EXPECT_EQ(ElixirMath::SkillPrice(ElixirMath::InfiniteSkillExponent(4, 2), 0), 14); // ceil(1.635^5.33)
}

} // namespace
} // namespace vellomir
