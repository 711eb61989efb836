/*
 * Checks the rules that shape a wave: which section comes next, which enemies may appear in it,
 * how many of them stay and where the next section starts. The rules take their chance values from
 * a ScriptedRandom, so a test can list the draws it wants and compare exact results, or count how
 * many were used. State that outlives a call, such as the recent picks and the density balance,
 * belongs to the caller and is updated in place.
 */
#include "ScriptedRandom.h"
#include "runner/EnemyTierPool.h"
#include "runner/RecentSectionPick.h"
#include "runner/WaveDensity.h"
#include "runner/WaveSetup.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The first pick rejects 2 and 3 as recent and settles on 1, which joins the back of the list.
// That leaves 2, 3 and 1 recent, so each draw of the second pick is a repeat and the last one, 2,
// has to stand.
TEST(RecentSectionPick, RedrawsRecentPicksAtMostFiveTimes) {
    ScriptedRandom random;
    random.whole = {2, 3, 1};
    std::deque<int> recent{2, 3};
    EXPECT_EQ(RecentSectionPick::Pick(6, recent, random.Draws()), 1);
    EXPECT_EQ(random.wholeTaken, 3);
    EXPECT_EQ(recent, (std::deque<int>{2, 3, 1}));

    // The fifth draw is taken even when it repeats.
    random.whole = {1, 2, 3, 1, 2};
    // Counted afresh, so that the 5 below belongs to the second pick alone.
    random.wholeTaken = 0;
    EXPECT_EQ(RecentSectionPick::Pick(4, recent, random.Draws()), 2);
    EXPECT_EQ(random.wholeTaken, 5);
}

// Five different picks go in; the fifth pushes the oldest, 0, off the front.
TEST(RecentSectionPick, RemembersOnlyTheLastFour) {
    ScriptedRandom random;
    random.whole = {0, 1, 2, 3, 4};
    std::deque<int> recent;
    for (int i = 0; i < 5; ++i) {
        RecentSectionPick::Pick(9, recent, random.Draws());
    }
    EXPECT_EQ(recent, (std::deque<int>{1, 2, 3, 4}));
}

using Tiers = std::vector<std::vector<int>>;
const Tiers kTiers{{1, 2, 3, 4, 5}, {11, 12}, {21, 22, 23}, {31, 32, 33, 34}};

TEST(EnemyTierPool, TierZeroAloneBeforeAnyResearch) {
    ScriptedRandom random;
    EXPECT_EQ(EnemyTierPool::Build(kTiers, 0, random.Draws()), kTiers[0]);
    EXPECT_EQ(random.wholeTaken, 0);
}

TEST(EnemyTierPool, EachTierDisplacesSixtyPercentRoundedUpAndJoinsInFull) {
    ScriptedRandom random;
    // Tier 1 removes ceil(0.6 * 5) = 3 of tier 0: the entries at 0, 0, 0 -> 1, 2, 3 go.
    random.whole = {0, 0, 0};
    EXPECT_EQ(EnemyTierPool::Build(kTiers, 1, random.Draws()), (std::vector<int>{4, 5, 11, 12}));

    // Three tiers: 5 -> 2 + 2 = 4 -> 1 + 3 = 4 -> 1 + 4 = 5 entries, tier 3 in full.
    for (int seed = 0; seed < 20; ++seed) {
        ScriptedRandom seeded;
        seeded.generator.seed(static_cast<unsigned>(seed));
        const std::vector<int> pool = EnemyTierPool::Build(kTiers, 3, seeded.Draws());
        ASSERT_EQ(pool.size(), 5u);
        // New tiers are appended, so tier 3 must stand complete and in order at the end.
        EXPECT_TRUE(std::equal(kTiers[3].begin(), kTiers[3].end(), pool.end() - 4));
        // The one entry before them survived from tiers 0 to 2, whose values all lie below 30.
        EXPECT_LT(pool.front(), 30);
    }
}

// Index 9 stops at the last tier, 3, and so gives the same five entries as asking for 3. An empty
// catalogue gives an empty pool.
TEST(EnemyTierPool, TiersBeyondTheCatalogueAreIgnored) {
    ScriptedRandom random;
    EXPECT_EQ(EnemyTierPool::Build(kTiers, 9, random.Draws()).size(), 5u);
    EXPECT_TRUE(EnemyTierPool::Build(Tiers{}, 2, random.Draws()).empty());
}

struct DensityCase {
    int enemies;
    float density, balanceBefore, jitter;
    int kept;
    float balanceAfter;
};

class WaveDensityCases : public ::testing::TestWithParam<DensityCase> {};

// The enemies times the density, plus the jitter, are added to the balance; the number kept is
// then taken off it. With a debt of -0.9 that is -0.9 + 2 + 0.1 = 1.2, so two stay and -0.8 is
// carried on.
TEST_P(WaveDensityCases, KeepsWhatTheBalanceOwes) {
    const DensityCase& c = GetParam();
    ScriptedRandom random;
    random.real = {c.jitter};
    float balance = c.balanceBefore;
    const WaveDensity::Result result = WaveDensity::Thin(c.enemies, c.density, balance, random.Draws());
    EXPECT_EQ(result.kept, c.kept);
    EXPECT_NEAR(balance, c.balanceAfter, 1e-5f);
    // The order names the whole section, including the enemies that are not kept.
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.enemies));
}

INSTANTIATE_TEST_SUITE_P(
    WaveDensity, WaveDensityCases,
    ::testing::Values(
        // Five enemies at 0.4: 2 + r owed; three stay when r > 0, two when r is exactly 0.
        DensityCase{5, 0.4f, 0.0f, 0.1f, 3, 0.1f - 1.0f}, DensityCase{5, 0.4f, 0.0f, 0.0f, 2, 0.0f},
        // At 0.2 three enemies still leave one: the balance is raised to at least 1.
        DensityCase{3, 0.2f, 0.0f, 0.0f, 1, 0.0f},
        // A debt from the last section reduces this one.
        DensityCase{5, 0.4f, -0.9f, 0.1f, 2, 0.2f - 1.0f},
        // Full density keeps everyone and leaves the jitter.
        DensityCase{4, 1.0f, 0.0f, 0.2f, 4, 0.2f}));

TEST(WaveDensity, ShufflesIntoAPermutation) {
    ScriptedRandom random;
    // Draws count from the current position: 0,1,2,3 becomes 3,1,2,0, stays so, then becomes
    // 3,1,0,2. The last position needs no draw.
    random.whole = {3, 0, 1}; // i=0 swaps with 3, i=1 stays, i=2 swaps with 3
    float balance = 0;
    const WaveDensity::Result result = WaveDensity::Thin(4, 1.0f, balance, random.Draws());
    EXPECT_EQ(result.order, (std::vector<int>{3, 1, 0, 2}));
}

TEST(WaveSetup, ModesChooseTheirPoolsGapsAndThinning) {
    const WaveSetup tutorial = WaveSetup::For(SpawningMode::tutorialWave, 25.0f);
    EXPECT_EQ(tutorial.pool, WaveSetup::Pool::tutorialWave);
    EXPECT_EQ(tutorial.gap, 25.0f);
    EXPECT_FALSE(tutorial.thinning);
    EXPECT_EQ(tutorial.modeAfterwards, SpawningMode::normal);

    const WaveSetup horde = WaveSetup::For(SpawningMode::samuraiHorde, 25.0f);
    EXPECT_EQ(horde.gap, 0.0f);
    EXPECT_TRUE(horde.thinning);
    EXPECT_EQ(horde.modeAfterwards, SpawningMode::samuraiHorde);

    const WaveSetup normal = WaveSetup::For(SpawningMode::normal, 25.0f);
    EXPECT_EQ(normal.pool, WaveSetup::Pool::tierPool);
    EXPECT_FLOAT_EQ(normal.spread, 0.2f);

    // A value outside the known modes is flagged and falls back on the previous pool and gap.
    const WaveSetup bad = WaveSetup::For(static_cast<SpawningMode>(7), 25.0f);
    EXPECT_TRUE(bad.badMode);
    EXPECT_TRUE(bad.keepsGap);
    EXPECT_EQ(bad.pool, WaveSetup::Pool::previous);
    EXPECT_FALSE(bad.thinning);
}

// The draw scales the gap: 10 + 35 * 1.2 = 52, and 10 + 35 * 0.8 = 38.
TEST(WaveSetup, NextSpawnPointSpreadsTheGap) {
    ScriptedRandom random;
    random.real = {0.2f, -0.2f};
    EXPECT_FLOAT_EQ(WaveSetup::NextSpawnPoint(10.0f, 35.0f, 0.2f, random.Draws()), 52.0f);
    EXPECT_FLOAT_EQ(WaveSetup::NextSpawnPoint(10.0f, 35.0f, 0.2f, random.Draws()), 38.0f);
    // Without a gap the next section follows at the end of this one.
    EXPECT_FLOAT_EQ(WaveSetup::NextSpawnPoint(10.0f, 0.0f, 0.0f, random.Draws()), 10.0f);
}

} // namespace
} // namespace vellomir
