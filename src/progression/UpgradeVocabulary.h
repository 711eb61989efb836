#pragma once

#include "core/Vocabulary.h"

namespace vellomir {

// The shared language of every bonus in the game: research steps, skills, element levels,
// star upgrades and store items all name their effect with a type and one sub-type.
// Values are fixed: they are stored in catalogues and compared across the game.

enum class UpgradeType : int {
    none = 0,
    gps = 1,
    coin = 2,
    elixir = 3,
    building = 4,
    upgrades = 5,
    enemy = 6,
    firefly = 7,
    fireflyEvent = 8,
    vip = 9,
    speedStep = 10,
    katanaSlash = 11,
    shurikenVortex = 12,
    ropeHook = 13,
    energy = 14,
    critical = 15,
};

enum class UpgradeTypeGps : int {
    none = 0,
    GpsMod = 1,
    GpsExtraForAchievements = 2,
    GpsExtraForCompletedUpgradeTier = 3,
    AwayIncomePercentBonus = 4,
    DaysSinceStartBonus = 5,
    AwayDuration = 6,
};

enum class UpgradeTypeCoin : int {
    none = 0,
    CoinValueGpsValuePercent = 1,
    CoinBaseValue = 2,
    CoinExtraDropChance = 3,
    CoinChanceForEmerald = 4,
    CoinChanceForSapphire = 5,
    CoinChanceForRuby = 6,
    CoinChanceForDiamond = 7,
    GemstoneValueIncrease = 8,
};

enum class UpgradeTypeElixir : int {
    none = 0,
    AchievementsUnlocked = 1,
    AscensionUnlocked = 2,
    AmberStoreUnlocked = 3,
    MpsBonusUnlocked = 4,
    ElixirExtraModList = 5,
    ChallengesUnlocked = 6,
    InfiniteBonusGps = 7,
    ChallengesGoldMultiplier = 8,
    InfiniteBonusCoin = 9,
    ElementUnlocked = 10,
};

enum class UpgradeTypeBuilding : int {
    none = 0,
    BuildingCostDecreaseLevel = 1,
    BuildingGpsForEveryBuildingLevelMultiplier = 2,
    BuildingGpsForEveryBuildingMilestoneMultiplier = 3,
    BuildingTreasuryUnlock = 4,
};

enum class UpgradeTypeUpgrades : int {
    none = 0,
    UpgradeCostDecreaseLevel = 1,
    UpgradeBuyAllUnlocked = 2,
};

enum class UpgradeTypeEnemy : int {
    none = 0,
    EnemyWaveDensityLevel = 1,
    EnemySpawnRateLevel = 2,
    EnemySamuraiExtraCoinDropped = 3,
    EnemyArcherExtraCoinDropped = 4,
    EnemySpearmanExtraCoinDropped = 5,
    EnemyHoundExtraCoinDropped = 6,
    EnemyShieldBearerExtraCoinDropped = 7,
    EnemyRoninExtraCoinDropped = 8,
    EnemyFlyingExtraCoinDropped = 9,
};

enum class UpgradeTypeFirefly : int {
    none = 0,
    FireflyUnlocked = 1,
    FireflySpeedLevel = 2,
    FireflySizeLevel = 3,
    FireflyRespawnLevel = 4,
    FireflyRainbowUnlocked = 5,
};

enum class UpgradeTypeFireflyEvent : int {
    none = 0,
    EventUnlockGemstoneFever = 1,
    EventUnlockFireflySwarm = 2,
    EventCoinDropMultiplier = 3,
    EventUnlockKeyDrop = 4,
    EventBigMoreCommon = 5,
};

/// Store items; the store applies their effects itself.
enum class UpgradeTypeVIP : int {
    none = 0,
    gpsBoostTemp = 1,
    ascendNoReset = 2,
    goldBag = 3,
    dailyAmber = 4,
    dailyKey = 5,
    skinArchangel = 6,
    multistepItem0 = 7,
};

enum class UpgradeTypeSpeedStep : int {
    none = 0,
    SpeedStepUnlocked = 1,
    SpeedStepCoinMultiplierUnlocked = 2,
    SpeedStepMaxMod = 3,
    SpeedStepIncreaseByHitMod = 4,
    SpeedStepDeteriorationByHitLevel = 5,
};

enum class UpgradeTypeKatanaSlash : int {
    none = 0,
    KatanaSlashCooldownRemoved = 1,
    KatanaSlashSlashRangeLevel = 2,
};

enum class UpgradeTypeShurikenVortex : int {
    none = 0,
    ShurikenVortexUnlocked = 1,
    ShurikenVortexGoldMultiplier = 2,
    ShurikenVortexCooldownLevel = 3,
};

enum class UpgradeTypeRopeHook : int {
    none = 0,
    RopeHookUnlocked = 1,
    RopeHookGoldMultiplier = 2,
    RopeHookCooldownLevel = 3,
    RopeHookRange = 4,
};

enum class UpgradeTypeEnergy : int {
    none = 0,
    EnergyUnlocked = 1,
    EnergyTimeGotPerEnemy = 2,
    EnergyTimerMax = 3,
};

enum class UpgradeCritical : int {
    none = 0,
    CriticalUnlocked = 1,
    CriticalChance = 2,
    CriticalMultiplier = 3,
};

VELLOMIR_VOCABULARY(UpgradeType, "none", "gps", "coin", "elixir", "building", "upgrades", "enemy", "firefly",
                    "fireflyEvent", "vip", "speedStep", "katanaSlash", "shurikenVortex", "ropeHook", "energy",
                    "critical");
VELLOMIR_VOCABULARY(UpgradeTypeGps, "none", "GpsMod", "GpsExtraForAchievements",
                    "GpsExtraForCompletedUpgradeTier", "AwayIncomePercentBonus", "DaysSinceStartBonus",
                    "AwayDuration");
VELLOMIR_VOCABULARY(UpgradeTypeCoin, "none", "CoinValueGpsValuePercent", "CoinBaseValue",
                    "CoinExtraDropChance", "CoinChanceForEmerald", "CoinChanceForSapphire",
                    "CoinChanceForRuby", "CoinChanceForDiamond", "GemstoneValueIncrease");
VELLOMIR_VOCABULARY(UpgradeTypeElixir, "none", "AchievementsUnlocked", "AscensionUnlocked",
                    "AmberStoreUnlocked", "MpsBonusUnlocked", "ElixirExtraModList", "ChallengesUnlocked",
                    "InfiniteBonusGps", "ChallengesGoldMultiplier", "InfiniteBonusCoin", "ElementUnlocked");
VELLOMIR_VOCABULARY(UpgradeTypeBuilding, "none", "BuildingCostDecreaseLevel",
                    "BuildingGpsForEveryBuildingLevelMultiplier",
                    "BuildingGpsForEveryBuildingMilestoneMultiplier", "BuildingTreasuryUnlock");
VELLOMIR_VOCABULARY(UpgradeTypeUpgrades, "none", "UpgradeCostDecreaseLevel", "UpgradeBuyAllUnlocked");
VELLOMIR_VOCABULARY(UpgradeTypeEnemy, "none", "EnemyWaveDensityLevel", "EnemySpawnRateLevel",
                    "EnemySamuraiExtraCoinDropped", "EnemyArcherExtraCoinDropped",
                    "EnemySpearmanExtraCoinDropped", "EnemyHoundExtraCoinDropped",
                    "EnemyShieldBearerExtraCoinDropped", "EnemyRoninExtraCoinDropped",
                    "EnemyFlyingExtraCoinDropped");
VELLOMIR_VOCABULARY(UpgradeTypeFirefly, "none", "FireflyUnlocked", "FireflySpeedLevel", "FireflySizeLevel",
                    "FireflyRespawnLevel", "FireflyRainbowUnlocked");
VELLOMIR_VOCABULARY(UpgradeTypeFireflyEvent, "none", "EventUnlockGemstoneFever", "EventUnlockFireflySwarm",
                    "EventCoinDropMultiplier", "EventUnlockKeyDrop", "EventBigMoreCommon");
VELLOMIR_VOCABULARY(UpgradeTypeVIP, "none", "gpsBoostTemp", "ascendNoReset", "goldBag", "dailyAmber",
                    "dailyKey", "skinArchangel", "multistepItem0");
VELLOMIR_VOCABULARY(UpgradeTypeSpeedStep, "none", "SpeedStepUnlocked", "SpeedStepCoinMultiplierUnlocked",
                    "SpeedStepMaxMod", "SpeedStepIncreaseByHitMod", "SpeedStepDeteriorationByHitLevel");
VELLOMIR_VOCABULARY(UpgradeTypeKatanaSlash, "none", "KatanaSlashCooldownRemoved",
                    "KatanaSlashSlashRangeLevel");
VELLOMIR_VOCABULARY(UpgradeTypeShurikenVortex, "none", "ShurikenVortexUnlocked",
                    "ShurikenVortexGoldMultiplier", "ShurikenVortexCooldownLevel");
VELLOMIR_VOCABULARY(UpgradeTypeRopeHook, "none", "RopeHookUnlocked", "RopeHookGoldMultiplier",
                    "RopeHookCooldownLevel", "RopeHookRange");
VELLOMIR_VOCABULARY(UpgradeTypeEnergy, "none", "EnergyUnlocked", "EnergyTimeGotPerEnemy", "EnergyTimerMax");
VELLOMIR_VOCABULARY(UpgradeCritical, "none", "CriticalUnlocked", "CriticalChance", "CriticalMultiplier");

} // namespace vellomir
