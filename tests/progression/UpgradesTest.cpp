/*
 * Checks how bonuses change an Upgrades record, which starts with neutral defaults and is built up
 * step by step through Apply(). Apply() is overloaded on the bonus enum; depending on the bonus it
 * adds, multiplies, cuts the amount to a whole number or stops at a cap. Tests of single bonuses
 * use a local record, while the test of the run set-up changes the live one in Upgrade::state().
 * Refused and repeated steps are recognised by their log messages.
 */
#include "progression/Upgrades.h"

#include "engine/Runtime.h"
#include "progression/Upgrade.h"
#include "support/QuietLog.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

// The live record belongs to a runtime.
class UpgradesRecord : public QuietLog {
protected:
    Runtime runtime;
};

TEST_F(UpgradesRecord, FreshRecordHoldsTheNeutralDefaults) {
    const Upgrades fresh;
    EXPECT_EQ(fresh.awayIncomeMaxDurationMinutes, 720);
    // Factors such as this one start at 1, so multiplying by them before any bonus changes
    // nothing.
    EXPECT_EQ(fresh.gemstoneValueIncrease, 1.0f);
    EXPECT_EQ(fresh.challengesGoldMultiplier, 1.0f);
    EXPECT_EQ(fresh.bigEventChanceModifier, 1.0f);
    EXPECT_EQ(fresh.shurikenVortexMultiplier, 5);
    EXPECT_EQ(fresh.ropeHookGoldMultiplier, 5);
    EXPECT_EQ(fresh.ropeHookCooldown, 20);
    EXPECT_EQ(fresh.ropeHookRange, 6.0f);
    EXPECT_EQ(fresh.energyTimeGotPerEnemy, 1.0f);
    EXPECT_EQ(fresh.energyTimerMax, 60.0f);
    EXPECT_EQ(fresh.criticalMultiplier, 2.0f);
    // Products of lists stay 0 until the first recalculation.
    EXPECT_EQ(fresh.gpsMod, 0.0f);
    EXPECT_EQ(fresh.coinBaseValue, 0.0f);
    EXPECT_EQ(fresh.upgradeCostDecreaseEffective, 0.0f);
    EXPECT_TRUE(fresh.gpsModList.empty());
    EXPECT_FALSE(fresh.ascensionUnlocked || fresh.achievementsUnlocked || fresh.dragonShopUnlocked ||
                 fresh.challengesUnlocked || fresh.fireflyUnlocked || fresh.speedStepUnlocked ||
                 fresh.shurikenVortexUnlocked || fresh.ropeHookUnlocked || fresh.energyUnlocked ||
                 fresh.criticalUnlocked || fresh.buildingTreasuryUnlocked || fresh.upgradeBuyAllUnlocked ||
                 fresh.awayIncomeDurationUnlimited);
    EXPECT_EQ(fresh.buildingCostDecreaseLevel + fresh.upgradeCostDecreaseLevel + fresh.enemyWaveDensityLevel +
                  fresh.speedStepMaxMod + fresh.katanaSlashSlashRangeLevel,
              0);
}

TEST_F(UpgradesRecord, RunSetUpReplacesTheLiveRecordWithDefaults) {
    // A plain field and a list entry are both changed first, because the assignment has to undo
    // the two alike.
    Upgrade::state().upgrade.ropeHookCooldown = 7;
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 1.0f, {0, 0, UpgradeList::Source::upgrade});
    Upgrade::state().upgrade = Upgrades{};
    EXPECT_EQ(Upgrade::state().upgrade.ropeHookCooldown, 20);
    EXPECT_TRUE(Upgrade::state().upgrade.gpsModList.empty());
}

TEST_F(UpgradesRecord, ContributionsMergeByTierAndIndexWhateverTheirSource) {
    std::vector<UpgradeList> list;
    // Tier and index together are the key. The star's 0.25 joins the entry at (2, 3) and gives
    // 0.75, while (3, 2) is a key of its own and gets a second entry.
    Upgrades::ListModifierManager(2, 3, UpgradeList::Source::upgrade, list, 0.5f);
    Upgrades::ListModifierManager(2, 3, UpgradeList::Source::star, list, 0.25f);
    Upgrades::ListModifierManager(3, 2, UpgradeList::Source::skill, list, 0.1f);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].modifierFloat, 0.75f);
    EXPECT_EQ(list[0].source, UpgradeList::Source::upgrade); // the first source stays
    EXPECT_EQ(list[1].tier, 3);
    EXPECT_EQ(list[1].index, 2);
    EXPECT_EQ(list[1].source, UpgradeList::Source::skill);
}

// One step of a bonus, as a research replay would apply it.
template <class Bonus> std::function<void(Upgrades&)> StepOf(Bonus bonus) {
    // The bonus is captured by value, since the function outlives this call; its enum type selects
    // the overload of Apply().
    return [bonus](Upgrades& record) { record.Apply(bonus); };
}

// One row of the table below: how to take a step, where to read the level, the highest level
// allowed and the message expected beyond it. The rows give level as a pointer to a member, which
// std::function calls with the record.
struct CappedLevel {
    std::string name;
    std::function<void(Upgrades&)> step;
    std::function<int(const Upgrades&)> level;
    int cap;
    std::string message;
};

TEST_F(UpgradesRecord, LevelStepsStopAtTheirCapAndLogTheirMessage) {
    const CappedLevel cases[] = {
        {"building cost", StepOf(UpgradeTypeBuilding::BuildingCostDecreaseLevel),
         &Upgrades::buildingCostDecreaseLevel, 6, "Building cost reduction too much"},
        {"upgrade cost", StepOf(UpgradeTypeUpgrades::UpgradeCostDecreaseLevel),
         &Upgrades::upgradeCostDecreaseLevel, 6, "Upgrade cost reduction too much"},
        {"density", StepOf(UpgradeTypeEnemy::EnemyWaveDensityLevel), &Upgrades::enemyWaveDensityLevel, 4,
         "Enemy density level too high"},
        {"spawn rate", StepOf(UpgradeTypeEnemy::EnemySpawnRateLevel), &Upgrades::enemySpawnRateLevel, 4,
         "Enemy spawn rate level too high"},
        {"firefly speed", StepOf(UpgradeTypeFirefly::FireflySpeedLevel), &Upgrades::fireflySpeedLevel, 3,
         "Firefly Speed Level exceeded"},
        {"firefly size", StepOf(UpgradeTypeFirefly::FireflySizeLevel), &Upgrades::fireflySizeLevel, 3,
         "Firefly Size Level exceeded"},
        {"firefly respawn", StepOf(UpgradeTypeFirefly::FireflyRespawnLevel), &Upgrades::fireflyRespawnLevel,
         4, "Firefly Respawn Level exceeded"},
        {"deterioration", StepOf(UpgradeTypeSpeedStep::SpeedStepDeteriorationByHitLevel),
         &Upgrades::speedStepDeteriorationByHitLevel, 3, "Speed step deterioation level exceeded"},
        {"slash range", StepOf(UpgradeTypeKatanaSlash::KatanaSlashSlashRangeLevel),
         &Upgrades::katanaSlashSlashRangeLevel, 3, "Katana slash exceeding max range"},
        {"vortex cooldown", StepOf(UpgradeTypeShurikenVortex::ShurikenVortexCooldownLevel),
         &Upgrades::shurikenVortexCooldownLevel, 2, "Shuriken Vortex cooldown exceeding max range"},
    };
    for (const CappedLevel& capped : cases) {
        ErrorLog::Clear();
        // A new record and an empty log for each row keep earlier levels and messages out of this
        // one.
        Upgrades record;
        for (int i = 0; i < capped.cap; ++i) {
            capped.step(record);
        }
        EXPECT_EQ(capped.level(record), capped.cap) << capped.name;
        // Reaching the cap is still allowed and must be silent.
        EXPECT_FALSE(ErrorLog::Contains(capped.message)) << capped.name;
        // One step too many: the level stays and the message comes once. For the vortex cooldown,
        // steps 1 and 2 reach level 2 and step 3 is refused.
        capped.step(record);
        EXPECT_EQ(capped.level(record), capped.cap) << capped.name;
        EXPECT_EQ(ErrorLog::CountContaining(capped.message), 1u) << capped.name;
    }
}

TEST_F(UpgradesRecord, RopeHookCooldownMustStayAboveFiveSeconds) {
    Upgrades record;
    record.Apply(UpgradeTypeRopeHook::RopeHookCooldownLevel, 15.0f); // would be 5
    // The step is refused as a whole, not clamped to the limit, so the next one starts from 20
    // again.
    EXPECT_EQ(record.ropeHookCooldown, 20);
    EXPECT_TRUE(ErrorLog::Contains("Rope Hook cooldown exceeding max range"));
    // The amount is cut to 14 before it is subtracted, 20 − 14 = 6; cutting the difference of 5.1
    // instead would give 5.
    record.Apply(UpgradeTypeRopeHook::RopeHookCooldownLevel, 14.9f); // whole seconds only
    EXPECT_EQ(record.ropeHookCooldown, 6);
}

TEST_F(UpgradesRecord, RepeatedAbilityUnlockKeepsTheAbilityAndSaysSo) {
    Upgrades record;
    record.Apply(UpgradeTypeRopeHook::RopeHookUnlocked);
    record.Apply(UpgradeTypeEnergy::EnergyUnlocked);
    record.Apply(UpgradeCritical::CriticalUnlocked);
    EXPECT_FALSE(ErrorLog::Contains("Already unlocked"));
    record.Apply(UpgradeTypeRopeHook::RopeHookUnlocked);
    record.Apply(UpgradeTypeEnergy::EnergyUnlocked);
    record.Apply(UpgradeCritical::CriticalUnlocked);
    EXPECT_EQ(ErrorLog::CountContaining("Already unlocked"), 3u);
    EXPECT_TRUE(record.ropeHookUnlocked && record.energyUnlocked && record.criticalUnlocked);
    // A repeated unlock is not without effect: the two calls add up to 0.01 + 0.01 = 0.02.
    EXPECT_FLOAT_EQ(record.criticalChance, 0.02f); // each unlock brings its 1 %
}

TEST_F(UpgradesRecord, WholeNumberBonusesDropTheirFraction) {
    Upgrades record;
    record.Apply(UpgradeTypeGps::AwayDuration, 59.9f);
    record.Apply(UpgradeTypeShurikenVortex::ShurikenVortexGoldMultiplier, 2.7f);
    record.Apply(UpgradeTypeRopeHook::RopeHookGoldMultiplier, 1.2f);
    record.Apply(UpgradeTypeSpeedStep::SpeedStepMaxMod, 2.9f);
    record.Apply(UpgradeTypeSpeedStep::SpeedStepIncreaseByHitMod, 1.5f);
    // Amounts are cut, not rounded, and then added to the default: 59.9 adds 59 minutes, and 2.7
    // lifts the vortex multiplier from 5 to 7, where rounding would give 8.
    EXPECT_EQ(record.awayIncomeMaxDurationMinutes, 720 + 59);
    EXPECT_EQ(record.shurikenVortexMultiplier, 7);
    EXPECT_EQ(record.ropeHookGoldMultiplier, 6);
    EXPECT_EQ(record.speedStepMaxMod, 2);
    EXPECT_EQ(record.speedStepIncreaseByHitMod, 1);
}

TEST_F(UpgradesRecord, ElixirExtraModulesMultiplyFromTheirFirstStep) {
    Upgrades record;
    record.Apply(UpgradeTypeElixir::ElixirExtraModList, 0.5f);
    // Each step multiplies by one plus its amount: 1.5 after the first, then 1.5 × 2 = 3. Adding
    // the amounts would give 2.5.
    EXPECT_FLOAT_EQ(record.elixirExtraModList, 1.5f);
    record.Apply(UpgradeTypeElixir::ElixirExtraModList, 1.0f);
    EXPECT_FLOAT_EQ(record.elixirExtraModList, 3.0f);
}

TEST_F(UpgradesRecord, RopeHookRangeGrowsByFractionsOfItsBaseReach) {
    Upgrades record;
    // The amount is a share, not a distance: 6 + 6 × 0.5 = 9.
    record.Apply(UpgradeTypeRopeHook::RopeHookRange, 0.5f);
    EXPECT_FLOAT_EQ(record.ropeHookRange, 9.0f);
}

TEST_F(UpgradesRecord, OfflinePackLiftsTheAwayCap) {
    Upgrades record;
    record.VipOfflinePackUnlocked();
    // The pack sets a flag of its own as well as the one for unlimited away income; the limit in
    // minutes is a separate field and is not looked at here.
    EXPECT_TRUE(record.vipOfflinePackUnlocked);
    EXPECT_TRUE(record.awayIncomeDurationUnlimited);
}

// Marking an unlock bought during play is the activation's part (see UpgradeActivation).
TEST_F(UpgradesRecord, AchievementsUnlockedOnTheRecordAloneIsNotMarkedForThisSession) {
    // This is a local record, not the live one, so the checks show what Apply() does by itself.
    Upgrades replayed;
    EXPECT_TRUE(replayed.Apply(UpgradeTypeElixir::AchievementsUnlocked));
    EXPECT_TRUE(replayed.achievementsUnlocked);
    EXPECT_FALSE(replayed.achievementsUnlockedThisSession);
}

} // namespace
} // namespace vellomir
