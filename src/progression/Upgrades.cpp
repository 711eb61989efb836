#include "progression/Upgrades.h"

#include "engine/ErrorLog.h"

#include <cmath>
#include <string_view>

namespace vellomir {

namespace {

// One level up, unless the level is already at its cap: then the step is refused and logged.
void StepLevel(int& level, int max, std::string_view capMessage) {
    if (level >= max) {
        ErrorLog::Write(capMessage);
        return;
    }
    ++level;
}

// An ability unlock bought twice keeps the ability, and says so.
void Unlock(bool& flag) {
    if (flag) {
        ErrorLog::Write("Already unlocked");
    }
    flag = true;
}

int WholePart(float x) {
    return static_cast<int>(std::floor(x));
}

} // namespace

void Upgrades::ListModifierManager(int tier, int index, UpgradeList::Source source,
                                   std::vector<UpgradeList>& list, float upgradeBy) {
    for (UpgradeList& entry : list) {
        if (entry.tier == tier && entry.index == index) {
            entry.modifierFloat += upgradeBy;
            return;
        }
    }
    UpgradeList entry;
    entry.tier = tier;
    entry.index = index;
    entry.source = source;
    entry.modifierFloat = upgradeBy;
    list.push_back(entry);
}

void Upgrades::GpsMod(int tier, int index, UpgradeList::Source source, float x) {
    ListModifierManager(tier, index, source, gpsModList, x);
}
void Upgrades::GpsExtraForAchievements(float x) {
    gpsExtraForAchievements += x;
}
void Upgrades::GpsExtraForCompletedUpgradeTier(int tier, int index, UpgradeList::Source source, float x) {
    ListModifierManager(tier, index, source, gpsExtraForCompletedUpgradeTierList, x);
}
void Upgrades::AwayIncomePercentBonus(int tier, int index, UpgradeList::Source source, float x) {
    ListModifierManager(tier, index, source, awayIncomeModList, x);
}
void Upgrades::DaysSinceStartBonus(float x) {
    gpsExtraForDaysSinceStartBase += x;
}
void Upgrades::AwayDuration(float x) {
    awayIncomeMaxDurationMinutes += WholePart(x);
}

void Upgrades::CoinValueGpsValuePercent(float x) {
    coinValueAsGpsValuePercent += x;
}
void Upgrades::CoinBaseValue(int tier, int index, UpgradeList::Source source, float x) {
    ListModifierManager(tier, index, source, coinBaseValueList, x);
}
void Upgrades::CoinExtraDropChance(float x) {
    coinExtraDropChance += x;
}
void Upgrades::CoinChanceForEmerald(float x) {
    coinChanceForEmerald += x;
}
void Upgrades::CoinChanceForSapphire(float x) {
    coinChanceForSapphire += x;
}
void Upgrades::CoinChanceForRuby(float x) {
    coinChanceForRuby += x;
}
void Upgrades::CoinChanceForDiamond(float x) {
    coinChanceForDiamond += x;
}
void Upgrades::GemstoneValueIncrease(float x) {
    gemstoneValueIncrease += x;
}

void Upgrades::AchievementsUnlocked(bool duringPlay) {
    achievementsUnlocked = true;
    if (duringPlay) {
        achievementsUnlockedThisSession = true;
    }
}
void Upgrades::AscensionUnlocked() {
    ascensionUnlocked = true;
}
void Upgrades::DragonShopUnlocked() {
    dragonShopUnlocked = true;
}
void Upgrades::MpsBonusUnlocked() {
    mpsBonusUnlocked = true;
}
void Upgrades::ElixirExtraModList(float x) {
    elixirExtraModList = elixirExtraModList == 0.0f ? 1.0f + x : elixirExtraModList * (1.0f + x);
}
void Upgrades::ChallengesUnlocked() {
    challengesUnlocked = true;
}
// The levels of the two repeatable skills live in the game-state record; here they are only noted.
void Upgrades::InfiniteBonusGps() {
    ErrorLog::Write("Infinite GpS bonus +");
}
void Upgrades::ChallengesGoldMultiplier(float x) {
    challengesGoldMultiplier += x;
}
void Upgrades::InfiniteBonusCoin() {
    ErrorLog::Write("Infinite Coin bonus +");
}
void Upgrades::ElementUnlocked() {
    elementUnlocked = true;
}

void Upgrades::BuildingCostDecreaseLevel() {
    StepLevel(buildingCostDecreaseLevel, buildingCostDecreaseLevelMax, "Building cost reduction too much");
}
void Upgrades::BuildingGpsForEveryBuildingLevelMultiplier(float x) {
    buildingGpsForEveryBuildingLevelMultiplier += x;
}
void Upgrades::BuildingGpsForEveryBuildingMilestoneMultiplier(float x) {
    buildingGpsForEveryBuildingMilestoneMultiplier += x;
}
void Upgrades::BuildingTreasuryUnlock() {
    buildingTreasuryUnlocked = true;
}

void Upgrades::UpgradeCostDecreaseLevel() {
    StepLevel(upgradeCostDecreaseLevel, upgradeCostDecreaseLevelMax, "Upgrade cost reduction too much");
}
void Upgrades::UpgradeBuyAllUnlocked() {
    upgradeBuyAllUnlocked = true;
}

void Upgrades::EnemyWaveDensityLevel() {
    StepLevel(enemyWaveDensityLevel, enemyWaveDensityLevelMax, "Enemy density level too high");
}
void Upgrades::EnemySpawnRateLevel() {
    StepLevel(enemySpawnRateLevel, enemySpawnRateLevelMax, "Enemy spawn rate level too high");
}
void Upgrades::EnemySamuraiExtraCoinDropped(float x) {
    enemySamuraiExtraCoinDropped += x;
}
void Upgrades::EnemyArcherExtraCoinDropped(float x) {
    enemyArcherExtraCoinDropped += x;
}
void Upgrades::EnemySpearmanExtraCoinDropped(float x) {
    enemySpearmanExtraCoinDropped += x;
}
void Upgrades::EnemyHoundExtraCoinDropped(float x) {
    enemyHoundExtraCoinDropped += x;
}
void Upgrades::EnemyShieldBearerExtraCoinDropped(float x) {
    enemyShieldBearerExtraCoinDropped += x;
}
void Upgrades::EnemyRoninExtraCoinDropped(float x) {
    enemyRoninExtraCoinDropped += x;
}
void Upgrades::EnemyFlyingExtraCoinDropped(float x) {
    enemyFlyingExtraCoinDropped += x;
}

void Upgrades::FireflyUnlocked() {
    fireflyUnlocked = true;
}
void Upgrades::FireflySpeedLevel() {
    StepLevel(fireflySpeedLevel, fireflySpeedLevelMax, "Firefly Speed Level exceeded");
}
void Upgrades::FireflySizeLevel() {
    StepLevel(fireflySizeLevel, fireflySizeLevelMax, "Firefly Size Level exceeded");
}
void Upgrades::FireflyRespawnLevel() {
    StepLevel(fireflyRespawnLevel, fireflyRespawnLevelMax, "Firefly Respawn Level exceeded");
}
void Upgrades::FireflyRainbowUnlocked() {
    fireflyRainbowUnlocked = true;
}

void Upgrades::EventUnlockGemstoneFever() {
    eventUnlockedGemstoneFever = true;
}
void Upgrades::EventUnlockFireflySwarm() {
    eventUnlockedFireflySwarm = true;
}
void Upgrades::EventFireflyCoinDropMultiplier(int tier, int index, UpgradeList::Source source, float x) {
    ListModifierManager(tier, index, source, fireflyCoinMultiplierList, x);
}
void Upgrades::EventUnlockedKeyDrop() {
    eventUnlockedKeyDrop = true;
}
void Upgrades::EventBigMoreCommon(float x) {
    bigEventChanceModifier += x;
}

void Upgrades::VipOfflinePackUnlocked() {
    vipOfflinePackUnlocked = true;
    AwayIncomeDurationUnlimited();
}
void Upgrades::AwayIncomeDurationUnlimited() {
    awayIncomeDurationUnlimited = true;
}

void Upgrades::SpeedStepUnlocked() {
    speedStepUnlocked = true;
}
void Upgrades::SpeedStepCoinMultiplierUnlocked() {
    speedStepCoinMultiplierUnlocked = true;
}
void Upgrades::SpeedStepMaxMod(float x) {
    speedStepMaxMod += static_cast<int>(x);
}
void Upgrades::SpeedStepIncreaseByHitMod(float x) {
    speedStepIncreaseByHitMod += static_cast<int>(x);
}
void Upgrades::SpeedStepDeteriorationByHitLevel() {
    StepLevel(speedStepDeteriorationByHitLevel, speedStepDeteriorationByHitLevelMax,
              "Speed step deterioation level exceeded");
}

void Upgrades::KatanaSlashCooldownRemoved() {
    katanaSlashNoCooldown = true;
}
void Upgrades::KatanaSlashSlashRangeLevel() {
    StepLevel(katanaSlashSlashRangeLevel, katanaSlashSlashRangeLevelMax, "Katana slash exceeding max range");
}

void Upgrades::ShurikenVortexUnlocked() {
    shurikenVortexUnlocked = true;
}
void Upgrades::ShurikenVortexGoldMultiplier(float x) {
    shurikenVortexMultiplier += WholePart(x);
}
void Upgrades::ShurikenVortexCooldownLevel() {
    StepLevel(shurikenVortexCooldownLevel, shurikenVortexCooldownLevelMax,
              "Shuriken Vortex cooldown exceeding max range");
}

void Upgrades::RopeHookUnlocked() {
    Unlock(ropeHookUnlocked);
}
void Upgrades::RopeHookGoldMultiplier(float x) {
    ropeHookGoldMultiplier += WholePart(x);
}
void Upgrades::RopeHookCooldownLevel(float x) {
    const int shortened = ropeHookCooldown - WholePart(x);
    if (shortened <= ropeHookCooldownFloor) {
        ErrorLog::Write("Rope Hook cooldown exceeding max range");
        return;
    }
    ropeHookCooldown = shortened;
}
void Upgrades::RopeHookRange(float x) {
    ropeHookRange += ropeHookRangeBase * x;
}

void Upgrades::EnergyUnlocked() {
    Unlock(energyUnlocked);
}
void Upgrades::EnergyTimeGotPerEnemy(float x) {
    energyTimeGotPerEnemy += x;
}
void Upgrades::EnergyTimerMax(float x) {
    energyTimerMax += x;
}

void Upgrades::CriticalUnlocked() {
    Unlock(criticalUnlocked);
    criticalChance += criticalChanceWithUnlock;
}
void Upgrades::CriticalChance(float x) {
    criticalChance += x;
}
void Upgrades::CriticalMultiplier(float x) {
    criticalMultiplier += x;
}

} // namespace vellomir
