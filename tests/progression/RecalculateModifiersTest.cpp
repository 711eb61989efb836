/*
 * Checks how the recorded bonuses become the effective values the game reads. A test applies
 * contributions to the shared Upgrades record, calls RecalculateModifiers and reads the results
 * from that record or from the shared outputs. Applying a bonus alone changes no effective value;
 * the recalculation does, either called directly or set off through the event hub. Since all this
 * state is shared, the tests rely on the fixture to start each of them from a fresh game.
 */
#include "progression/EconomyFixture.h"
#include "progression/EconomySeams.h"
#include "runner/PlayerController.h"

#include <gtest/gtest.h>
#include <limits>

namespace vellomir {
namespace {

using ModifierRecalculation = EconomyFixture;
using Source = UpgradeList::Source;

TEST_F(ModifierRecalculation, ContributionsOfOneUpgradeAddWhileDifferentUpgradesMultiply) {
    UpgradeManager::RecalculateModifiers();
    // With nothing applied, a multiplier rests at 1 and an added share such as awayIncomeMod at 0.
    EXPECT_EQ(Upgrade::state().upgrade.gpsMod, 1.0f);
    EXPECT_EQ(Upgrade::state().upgrade.coinBaseValue, 1.0f);
    EXPECT_EQ(Upgrade::state().upgrade.awayIncomeMod, 0.0f);
    EXPECT_EQ(Upgrade::state().upgrade.fireflyCoinMultiplier, 1.0f);

    // The braces name the giver by tier, index and source. Contributions of the same giver go into
    // one sum: 1 + 0.5 + 0.5 = 2.
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 0.5f, {3, 1, Source::upgrade});
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 0.5f, {3, 1, Source::upgrade});
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsMod, 2.0f);

    // A new record drops the contributions along with the results, so the sum above cannot reach
    // into the next case.
    Upgrade::state().upgrade = Upgrades{};
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 0.5f, {3, 1, Source::upgrade});
    // Index 2 is a different giver from index 1, so the two sums multiply: 1.5 × 1.5 = 2.25.
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 0.5f, {3, 2, Source::upgrade});
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsMod, 2.25f);
}

TEST_F(ModifierRecalculation, AwayIncomeBonusesAreTheShareAddedToTheBaseShare) {
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::AwayIncomePercentBonus, 0.25f, {2, 5, Source::upgrade});
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::AwayIncomePercentBonus, 0.25f, {2, 5, Source::upgrade});
    UpgradeManager::RecalculateModifiers();
    // Both steps belong to one upgrade and make the factor 1.5. The 1 is taken off again because
    // this value is a share to be added, not a multiplier.
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.awayIncomeMod, 0.5f);
    // The skill passes -1 as its tier. As another giver it multiplies with the research sum
    // instead of joining it.
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::AwayIncomePercentBonus, 1.0f, {-1, 7, Source::skill});
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.awayIncomeMod, 2.0f); // 1.5 × 2 − 1
}

TEST_F(ModifierRecalculation, CompletedTierBonusScalesWithTheTiersComplete) {
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsExtraForCompletedUpgradeTier, 0.01f,
                                   {5, 0, Source::upgrade});
    // The count is set by hand because no tier is bought here: 0.01 × 10 tiers = 0.1.
    UpgradeManager::state().tiersComplete = 10;
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsExtraForCompletedUpgradeTier, 0.1f);
}

TEST_F(ModifierRecalculation, GemstoneThresholdsAccumulateAndAreWarnedAboutButNeverCut) {
    Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinChanceForEmerald, 0.3f);
    Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinChanceForSapphire, 0.3f);
    Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinChanceForRuby, 0.2f);
    Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinChanceForDiamond, 0.2f);
    UpgradeManager::RecalculateModifiers();
    // The effective values are running totals in the order emerald, sapphire, ruby, diamond: 0.3,
    // 0.6, 0.8, 1.0. The last total passes 90 % and is logged, yet it stays as it is.
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForEmeraldEffective, 0.3f);
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForSapphireEffective, 0.6f);
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForRubyEffective, 0.8f);
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForDiamondEffective, 1.0f);
    EXPECT_TRUE(ErrorLog::Contains("Gemstone drop chance is more than 90%; (Effective = 1"));
}

TEST_F(ModifierRecalculation, GemstoneFeverMultipliesEveryChance) {
    Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinChanceForEmerald, 0.02f);
    Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinChanceForDiamond, 0.01f);
    EconomyInputs::state().gemstoneFeverEffective = 5.0f;
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForEmeraldEffective, 0.1f);
    // Ruby has no chance of its own but still carries emerald's 0.02 × 5 = 0.1; diamond adds 0.01
    // × 5 and reaches 0.15.
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForRubyEffective, 0.1f);
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.coinChanceForDiamondEffective, 0.15f);
    EXPECT_FALSE(ErrorLog::Contains("Gemstone drop chance"));
}

TEST_F(ModifierRecalculation, PublishesTheRunnerTheKatanaAndTheWaves) {
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(SpeedStepMax::state().speedStepMaxEffective, 1);
    EXPECT_FLOAT_EQ(EconomyOutputs::state().enemyWaveDensityEffective, 0.2f);
    EXPECT_FLOAT_EQ(EconomyOutputs::state().distanceToSpawnNextClusterNormal, 35.0f);

    Upgrade::state().upgrade.Apply(UpgradeTypeSpeedStep::SpeedStepMaxMod,
                                   2.0f); // counts only once speed steps are unlocked
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(SpeedStepMax::state().speedStepMaxEffective, 1);
    // The 2.0 applied earlier is still in the record, so the unlock is enough to make it count at
    // the next recalculation.
    Upgrade::state().upgrade.Apply(UpgradeTypeSpeedStep::SpeedStepUnlocked);
    // Four levels of each take the density from 0.2 to 1.0 and the cluster distance from 35 to 15.
    for (int level = 0; level < 4; ++level) {
        Upgrade::state().upgrade.Apply(UpgradeTypeEnemy::EnemyWaveDensityLevel);
        Upgrade::state().upgrade.Apply(UpgradeTypeEnemy::EnemySpawnRateLevel);
    }
    Upgrade::state().upgrade.Apply(UpgradeTypeKatanaSlash::KatanaSlashSlashRangeLevel);
    Upgrade::state().upgrade.Apply(UpgradeTypeKatanaSlash::KatanaSlashSlashRangeLevel);
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(SpeedStepMax::state().speedStepMaxEffective, 6);
    EXPECT_EQ(EconomyOutputs::state().katanaSlashRangeLevel, 2);
    EXPECT_FLOAT_EQ(EconomyOutputs::state().enemyWaveDensityEffective, 1.0f);
    EXPECT_FLOAT_EQ(EconomyOutputs::state().distanceToSpawnNextClusterNormal, 15.0f);
}

TEST_F(ModifierRecalculation, DaysPlayedCountFromOneToAHundred) {
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::DaysSinceStartBonus, 0.01f);
    // Day 0 counts as day 1 and the count stops at 100, so 250 days give 100 × 0.01 = 1.0, the
    // same as 100 days.
    const std::pair<int, float> days[] = {{0, 0.01f}, {1, 0.01f}, {37, 0.37f}, {100, 1.0f}, {250, 1.0f}};
    for (const auto& [daysSinceStart, bonus] : days) {
        record().daysSinceStart = daysSinceStart;
        // The bonus was applied once and only the days change, so each pass must work the value
        // out afresh and not build on the last one.
        UpgradeManager::RecalculateModifiers();
        EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsExtraForDaysSinceStartEffective, bonus) << daysSinceStart;
    }
}

TEST_F(ModifierRecalculation, ResearchPriceFactorFollowsTheCostReductionLevels) {
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.upgradeCostDecreaseEffective, 1.0f);
    // Each level takes 0.1 off the factor: 1 − 6 × 0.1 = 0.4.
    for (int level = 0; level < 6; ++level) {
        Upgrade::state().upgrade.Apply(UpgradeTypeUpgrades::UpgradeCostDecreaseLevel);
    }
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.upgradeCostDecreaseEffective, 0.4f);
    EXPECT_FLOAT_EQ(UpgradeManager::UpgradeCostFactor(), 0.4f);
}

TEST_F(ModifierRecalculation, AsksForTheIncomeAndTheFireflyChancesToFollow) {
    int fireflyUpdates = 0;
    EconomyHooks::state().updateFireflyChances = [&] { ++fireflyUpdates; };
    // Cleared first, so that a true flag afterwards can come only from the recalculation.
    BuildingManager::state().incomeRecalculateForce = false;
    UpgradeManager::RecalculateModifiers();
    EXPECT_TRUE(BuildingManager::state().incomeRecalculateForce);
    EXPECT_EQ(fireflyUpdates, 1);
}

TEST_F(ModifierRecalculation, ProductsTooLargeForOneFloatAreHeldAtTheLargestNumberAndSaidOnce) {
    // Forty bonuses of +900 % each: 10^40, past the largest float (3.4e38).
    for (int tier = 0; tier < 40; ++tier) {
        Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 9.0f, {tier, 0, Source::upgrade});
        Upgrade::state().upgrade.Apply(UpgradeTypeCoin::CoinBaseValue, 9.0f, {tier, 1, Source::upgrade});
        Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsExtraForCompletedUpgradeTier, 9.0f,
                                       {tier, 2, Source::upgrade});
    }
    // The tier bonus is multiplied by this count; with 0 complete tiers it would come out as 0 and
    // never meet the limit.
    UpgradeManager::state().tiersComplete = 3;
    UpgradeManager::RecalculateModifiers();
    // The second pass meets the same three oversized products again; one log line has to serve for
    // all of them.
    UpgradeManager::RecalculateModifiers();
    const Upgrades& record = Upgrade::state().upgrade;
    for (const float product :
         {record.gpsMod, record.coinBaseValue, record.gpsExtraForCompletedUpgradeTier}) {
        EXPECT_EQ(product, std::numeric_limits<float>::max());
    }
    EXPECT_EQ(ErrorLog::CountContaining("Bonus product too large, held at the largest number"), 1u);

    // Below the largest number the product is the plain one and nothing is said.
    Upgrade::state().upgrade = Upgrades{};
    ErrorLog::Clear();
    // This flag is separate from the log and outlasts its clearing. Left set, it would hold back a
    // new warning, and the check for silence below would prove nothing.
    UpgradeManager::state().bonusProductSaturationLogged = false;
    // 10^38 still fits under the largest float. The repeated multiplication rounds a little, hence
    // the tolerance of 1e33 below.
    for (int tier = 0; tier < 38; ++tier) {
        Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 9.0f, {tier, 0, Source::upgrade});
    }
    UpgradeManager::RecalculateModifiers();
    EXPECT_NEAR(Upgrade::state().upgrade.gpsMod, 1e38f, 1e33f);
    EXPECT_FALSE(ErrorLog::Contains("Bonus product too large"));
}

TEST_F(ModifierRecalculation, BuyingABonusRecalculatesThroughTheHubWhileTheManagerListens) {
    UpgradeManager manager;
    manager.OnEnable();
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 1.0f, {0, 0, Source::upgrade});
    // The new contribution is only recorded so far; the hub call makes the listening manager
    // recalculate.
    upgradeEvents.RecheckUpgradeManager();
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsMod, 2.0f);
    manager.OnDisable();
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 1.0f, {0, 0, Source::upgrade});
    upgradeEvents.RecheckUpgradeManager();
    // A recalculation would give 1 + 1 + 1 = 3 here, so a value still at 2 shows that OnDisable
    // let go of the hub.
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsMod, 2.0f);
}

} // namespace
} // namespace vellomir
