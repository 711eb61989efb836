#include "progression/EconomyFixture.h"
#include "runner/PlayerController.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ModifierRecalculation = EconomyFixture;
using Source = UpgradeList::Source;

TEST_F(ModifierRecalculation, ContributionsOfOneUpgradeAddWhileDifferentUpgradesMultiply) {
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(Upgrade::upgrade.gpsMod, 1.0f);
    EXPECT_EQ(Upgrade::upgrade.coinBaseValue, 1.0f);
    EXPECT_EQ(Upgrade::upgrade.awayIncomeMod, 0.0f);
    EXPECT_EQ(Upgrade::upgrade.fireflyCoinMultiplier, 1.0f);

    Upgrade::upgrade.GpsMod(3, 1, Source::upgrade, 0.5f);
    Upgrade::upgrade.GpsMod(3, 1, Source::upgrade, 0.5f);
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.gpsMod, 2.0f);

    Upgrade::upgrade = Upgrades{};
    Upgrade::upgrade.GpsMod(3, 1, Source::upgrade, 0.5f);
    Upgrade::upgrade.GpsMod(3, 2, Source::upgrade, 0.5f);
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.gpsMod, 2.25f);
}

TEST_F(ModifierRecalculation, AwayIncomeBonusesAreTheShareAddedToTheBaseShare) {
    Upgrade::upgrade.AwayIncomePercentBonus(2, 5, Source::upgrade, 0.25f);
    Upgrade::upgrade.AwayIncomePercentBonus(2, 5, Source::upgrade, 0.25f);
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.awayIncomeMod, 0.5f);
    Upgrade::upgrade.AwayIncomePercentBonus(-1, 7, Source::skill, 1.0f);
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.awayIncomeMod, 2.0f); // 1.5 × 2 − 1
}

TEST_F(ModifierRecalculation, CompletedTierBonusScalesWithTheTiersComplete) {
    Upgrade::upgrade.GpsExtraForCompletedUpgradeTier(5, 0, Source::upgrade, 0.01f);
    UpgradeManager::tiersComplete = 10;
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.gpsExtraForCompletedUpgradeTier, 0.1f);
}

TEST_F(ModifierRecalculation, GemstoneThresholdsAccumulateAndAreWarnedAboutButNeverCut) {
    Upgrade::upgrade.CoinChanceForEmerald(0.3f);
    Upgrade::upgrade.CoinChanceForSapphire(0.3f);
    Upgrade::upgrade.CoinChanceForRuby(0.2f);
    Upgrade::upgrade.CoinChanceForDiamond(0.2f);
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForEmeraldEffective, 0.3f);
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForSapphireEffective, 0.6f);
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForRubyEffective, 0.8f);
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForDiamondEffective, 1.0f);
    EXPECT_TRUE(ErrorLog::Contains("Gemstone drop chance is more than 90%; (Effective = 1"));
}

TEST_F(ModifierRecalculation, GemstoneFeverMultipliesEveryChance) {
    Upgrade::upgrade.CoinChanceForEmerald(0.02f);
    Upgrade::upgrade.CoinChanceForDiamond(0.01f);
    EconomyInputs::gemstoneFeverEffective = 5.0f;
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForEmeraldEffective, 0.1f);
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForRubyEffective, 0.1f);
    EXPECT_FLOAT_EQ(Upgrade::upgrade.coinChanceForDiamondEffective, 0.15f);
    EXPECT_FALSE(ErrorLog::Contains("Gemstone drop chance"));
}

TEST_F(ModifierRecalculation, PublishesTheRunnerTheKatanaAndTheWaves) {
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(PlayerController::state().speedStepMaxEffective, 1);
    EXPECT_FLOAT_EQ(EconomyOutputs::enemyWaveDensityEffective, 0.2f);
    EXPECT_FLOAT_EQ(EconomyOutputs::distanceToSpawnNextClusterNormal, 35.0f);

    Upgrade::upgrade.SpeedStepMaxMod(2.0f); // counts only once speed steps are unlocked
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(PlayerController::state().speedStepMaxEffective, 1);
    Upgrade::upgrade.SpeedStepUnlocked();
    for (int level = 0; level < 4; ++level) {
        Upgrade::upgrade.EnemyWaveDensityLevel();
        Upgrade::upgrade.EnemySpawnRateLevel();
    }
    Upgrade::upgrade.KatanaSlashSlashRangeLevel();
    Upgrade::upgrade.KatanaSlashSlashRangeLevel();
    UpgradeManager::RecalculateModifiers();
    EXPECT_EQ(PlayerController::state().speedStepMaxEffective, 6);
    EXPECT_EQ(EconomyOutputs::katanaSlashRangeLevel, 2);
    EXPECT_FLOAT_EQ(EconomyOutputs::enemyWaveDensityEffective, 1.0f);
    EXPECT_FLOAT_EQ(EconomyOutputs::distanceToSpawnNextClusterNormal, 15.0f);
}

TEST_F(ModifierRecalculation, DaysPlayedCountFromOneToAHundred) {
    Upgrade::upgrade.DaysSinceStartBonus(0.01f);
    const std::pair<int, float> days[] = {{0, 0.01f}, {1, 0.01f}, {37, 0.37f}, {100, 1.0f}, {250, 1.0f}};
    for (const auto& [daysSinceStart, bonus] : days) {
        record().daysSinceStart = daysSinceStart;
        UpgradeManager::RecalculateModifiers();
        EXPECT_FLOAT_EQ(Upgrade::upgrade.gpsExtraForDaysSinceStartEffective, bonus) << daysSinceStart;
    }
}

TEST_F(ModifierRecalculation, ResearchPriceFactorFollowsTheCostReductionLevels) {
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.upgradeCostDecreaseEffective, 1.0f);
    for (int level = 0; level < 6; ++level) {
        Upgrade::upgrade.UpgradeCostDecreaseLevel();
    }
    UpgradeManager::RecalculateModifiers();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.upgradeCostDecreaseEffective, 0.4f);
    EXPECT_FLOAT_EQ(UpgradeManager::UpgradeCostFactor(), 0.4f);
}

TEST_F(ModifierRecalculation, AsksForTheIncomeAndTheFireflyChancesToFollow) {
    int fireflyUpdates = 0;
    EconomyHooks::updateFireflyChances = [&] { ++fireflyUpdates; };
    BuildingManager::incomeRecalculateForce = false;
    UpgradeManager::RecalculateModifiers();
    EXPECT_TRUE(BuildingManager::incomeRecalculateForce);
    EXPECT_EQ(fireflyUpdates, 1);
}

TEST_F(ModifierRecalculation, BuyingABonusRecalculatesThroughTheHubWhileTheManagerListens) {
    UpgradeManager manager;
    manager.OnEnable();
    Upgrade::upgrade.GpsMod(0, 0, Source::upgrade, 1.0f);
    upgradeEvents.RecheckUpgradeManager();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.gpsMod, 2.0f);
    manager.OnDisable();
    Upgrade::upgrade.GpsMod(0, 0, Source::upgrade, 1.0f);
    upgradeEvents.RecheckUpgradeManager();
    EXPECT_FLOAT_EQ(Upgrade::upgrade.gpsMod, 2.0f);
}

} // namespace
} // namespace vellomir
