/*
 * Pins down the arithmetic of a coin drop step by step: how many coins fall, which currency a draw
 * becomes, what it is worth, and which objects the burst shows. CoinCount takes its random source
 * as a function, so scripted draws replace chance; the other steps work on plain numbers and
 * tallies and need no running game. A CoinTally holds the count per currency, and Burst turns it
 * into a short list with gemstones ahead of coins.
 */
#include "enemies/CoinDrop.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vellomir {
namespace {

// Answers the given draws in order and counts how many were taken.
struct ScriptedDraws {
    std::vector<float> draws;
    std::size_t taken = 0;
    // The function keeps a pointer to this object, which must outlive it. at() throws when the
    // script runs out, so a draw too many fails the test.
    std::function<float()> Source() {
        return [this] { return draws.at(taken++); };
    }
};

TEST(CoinDropCount, WholeCoinsAreSureAndTheFractionIsOneDraw) {
    // With an empty script a single draw would throw, so a whole number of coins has to be settled
    // without chance.
    ScriptedDraws none;
    EXPECT_EQ(CoinDrop::CoinCount(1.0f, 0.0f, none.Source()), 1);
    EXPECT_EQ(none.taken, 0u);

    // 2.5 coins with 0.7 extra chance: 2 sure, b = 1.2 gives a third, b = 0.2 a fourth by chance.
    ScriptedDraws lucky{{0.2f}};
    // A draw of 0.2 still wins the fourth coin; 0.21 lies just above the chance and leaves three.
    EXPECT_EQ(CoinDrop::CoinCount(2.5f, 0.7f, lucky.Source()), 4);
    ScriptedDraws unlucky{{0.21f}};
    EXPECT_EQ(CoinDrop::CoinCount(2.5f, 0.7f, unlucky.Source()), 3);
    EXPECT_EQ(unlucky.taken, 1u);
}

TEST(CoinDropCount, NothingOrNonsenseDropsNothing) {
    ScriptedDraws none;
    EXPECT_EQ(CoinDrop::CoinCount(0.0f, 0.0f, none.Source()), 0);
    EXPECT_EQ(CoinDrop::CoinCount(-3.0f, 0.0f, none.Source()), 0);
    // NaN compares false with every number, so a guard written as "count <= 0" would let it
    // through.
    EXPECT_EQ(CoinDrop::CoinCount(std::numeric_limits<float>::quiet_NaN(), 0.0f, none.Source()), 0);
    EXPECT_EQ(none.taken, 0u);
}

struct ClassifyCase {
    float r;
    // Optional because Classify returns one, left empty when no currency claims the draw.
    std::optional<CurrencyType> expected;
};

class CoinDropClassify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(CoinDropClassify, UsesTheCumulativeThresholds) {
    // The limits are running totals for emerald, sapphire, ruby and diamond, and each includes its
    // upper end. So 0.01 is still an emerald, 0.015 a sapphire, and 0.041 lies past them all and
    // is a coin.
    const GemstoneThresholds thresholds{0.01f, 0.02f, 0.03f, 0.04f};
    EXPECT_EQ(CoinDrop::Classify(GetParam().r, thresholds), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CoinDrop, CoinDropClassify,
    ::testing::Values(ClassifyCase{0.0f, CurrencyType::emerald}, ClassifyCase{0.01f, CurrencyType::emerald},
                      ClassifyCase{0.015f, CurrencyType::sapphire}, ClassifyCase{0.025f, CurrencyType::ruby},
                      ClassifyCase{0.04f, CurrencyType::diamond}, ClassifyCase{0.041f, CurrencyType::coin},
                      ClassifyCase{1.0f, CurrencyType::coin}));

TEST(CoinDropClassify, ThresholdsOutOfOrderShiftTheSharesAndNonsenseClaimsNothing) {
    // Diamond below ruby: a draw between them is a plain coin, one below is a ruby.
    const GemstoneThresholds swapped{0.0f, 0.0f, 0.5f, 0.3f};
    EXPECT_EQ(CoinDrop::Classify(0.2f, swapped), CurrencyType::ruby);
    EXPECT_EQ(CoinDrop::Classify(0.4f, swapped), CurrencyType::coin);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so the coin needs a test of its own too: as a plain "else"
    // it would claim this draw.
    EXPECT_EQ(CoinDrop::Classify(0.5f, GemstoneThresholds{nan, nan, nan, nan}), std::nullopt);
}

TEST(CoinDropValue, GemstonesAreWorthTheirCoinsTimesTheValueIncrease) {
    // A coin ignores the increase and stays at 1. The base values follow from the cases: sapphire
    // 20 / 2 = 10, ruby 30 / 1.5 = 20.
    EXPECT_EQ(CoinDrop::ValueInCoins(CurrencyType::coin, 3.0f), 1.0);
    EXPECT_EQ(CoinDrop::ValueInCoins(CurrencyType::emerald, 1.0f), 5.0);
    EXPECT_EQ(CoinDrop::ValueInCoins(CurrencyType::sapphire, 2.0f), 20.0);
    EXPECT_EQ(CoinDrop::ValueInCoins(CurrencyType::ruby, 1.5f), 30.0);
    EXPECT_EQ(CoinDrop::ValueInCoins(CurrencyType::diamond, 1.0f), 50.0);
}

struct BurstSizeCase {
    int quantity, size;
};

class CoinDropBurstSize : public ::testing::TestWithParam<BurstSizeCase> {};

TEST_P(CoinDropBurstSize, FollowsTheTable) {
    EXPECT_EQ(CoinDrop::BurstSize(GetParam().quantity), GetParam().size);
}

// The cases sit at the ends of the bands, such as 10 and 19 for size 5, so a bound moved by one
// shows up. The 15 for tiny drops exceeds the coins there are; Burst cuts it to the quantity.
INSTANTIATE_TEST_SUITE_P(CoinDrop, CoinDropBurstSize,
                         ::testing::Values(BurstSizeCase{0, 15}, BurstSizeCase{3, 15}, BurstSizeCase{4, 4},
                                           BurstSizeCase{9, 4}, BurstSizeCase{10, 5}, BurstSizeCase{19, 5},
                                           BurstSizeCase{20, 6}, BurstSizeCase{34, 6}, BurstSizeCase{35, 7},
                                           BurstSizeCase{49, 7}, BurstSizeCase{50, 8}, BurstSizeCase{64, 8},
                                           BurstSizeCase{65, 9}, BurstSizeCase{79, 9}, BurstSizeCase{80, 10},
                                           BurstSizeCase{5000, 10}));

TEST(CoinDropBurst, OneDiamondInAHundredShowsOneDiamondAndNineCoins) {
    CoinTally drawn;
    drawn[CurrencyType::diamond] = 1;
    drawn[CurrencyType::coin] = 99;
    // A hundredth of 10 objects is 0.1 of a diamond; rounding up guarantees it a place, and coins
    // fill the other nine.
    const std::vector<CurrencyType> burst = CoinDrop::Burst(drawn, 100, false);
    ASSERT_EQ(burst.size(), 10u);
    EXPECT_EQ(burst.front(), CurrencyType::diamond);
    for (std::size_t i = 1; i < burst.size(); ++i) {
        EXPECT_EQ(burst[i], CurrencyType::coin);
    }
}

TEST(CoinDropBurst, ACriticalSpearmanShowsTwelveObjects) {
    CoinTally drawn;
    drawn[CurrencyType::coin] = 32;
    // BurstSize(32) is 6, and the critical flag doubles it to 12.
    EXPECT_EQ(CoinDrop::Burst(drawn, 32, true).size(), 12u);
    EXPECT_EQ(CoinDrop::Burst(drawn, 32, false).size(), 6u);
}

TEST(CoinDropBurst, SmallDropsShowOneObjectPerCoinMostValuableFirst) {
    CoinTally drawn;
    drawn[CurrencyType::coin] = 2;
    drawn[CurrencyType::sapphire] = 1;
    // 1/3 * 15 * 1.9 is 9.5, rounded up to 10 and cut to the 3 places, so neither coin is shown.
    const std::vector<CurrencyType> expected{CurrencyType::sapphire, CurrencyType::sapphire,
                                             CurrencyType::sapphire};
    // ceil(1/3 * 15 * 1.9) sapphires fill all three places: a gemstone outshines the coins.
    EXPECT_EQ(CoinDrop::Burst(drawn, 3, false), expected);
    // BurstSize(2) is 15, yet only two objects appear, because the quantity caps the burst.
    CoinTally plain;
    plain[CurrencyType::coin] = 2;
    EXPECT_EQ(CoinDrop::Burst(plain, 2, false),
              (std::vector<CurrencyType>{CurrencyType::coin, CurrencyType::coin}));
}

TEST(CoinDropBurst, GemstonesAreShownOverProportionally) {
    CoinTally drawn;
    drawn[CurrencyType::emerald] = 5;
    drawn[CurrencyType::coin] = 45;
    // ceil(5/50 * 8 * 2) = 2 emeralds among the 8 objects, though only a tenth of the drop.
    const std::vector<CurrencyType> burst = CoinDrop::Burst(drawn, 50, false);
    ASSERT_EQ(burst.size(), 8u);
    EXPECT_EQ(std::count(burst.begin(), burst.end(), CurrencyType::emerald), 2);
}

TEST(CoinDropBurst, NoCoinsMeansNoBurstAndNoDivisionByZero) {
    // A currency's share is its count divided by the quantity, so a quantity of 0 has to be
    // answered before that division, critical or not.
    EXPECT_TRUE(CoinDrop::Burst(CoinTally{}, 0, false).empty());
    EXPECT_TRUE(CoinDrop::Burst(CoinTally{}, 0, true).empty());
}

TEST(CoinDropTally, MostValuableGemstoneOrCoin) {
    CoinTally drawn;
    drawn[CurrencyType::coin] = 4;
    EXPECT_EQ(drawn.MostValuable(), CurrencyType::coin);
    drawn[CurrencyType::emerald] = 1;
    drawn[CurrencyType::sapphire] = 2;
    EXPECT_EQ(drawn.MostValuable(), CurrencyType::sapphire);
    // Rank decides, not number: one diamond beats two sapphires and four coins.
    drawn[CurrencyType::diamond] = 1;
    EXPECT_EQ(drawn.MostValuable(), CurrencyType::diamond);
}

} // namespace
} // namespace vellomir
