/*
 * Defines the vocabulary of achievement goals: a main type and, for each type except none, an enum
 * of sub-types. The catalogue reader first reads the main type by name, then the sub-type from the
 * enum that belongs to it, and then the numbers that type uses. Each enum is paired with a list of
 * names further down, given in the same order as its values, so the two have to be changed
 * together.
 */
#pragma once

#include "core/Vocabulary.h"

namespace vellomir {

/// What an achievement goal measures (its type); each type has its own sub-type vocabulary below.
enum class AchType : int {
    // The default of a goal not yet read. The catalogue reader reads no sub-type and no numbers
    // for it.
    none = 0,
    moneyCoins = 1,
    buildings = 2,
    upgrades = 3,
    elixirAscension = 4,
    speedStep = 5,
    abilityKatanaSlash = 6,
    abilityRopeHook = 7,
    abilityShurikenVortex = 8,
    enemies = 9,
    events = 10,
    time = 11,
    achievements = 12,
    IRLHolidays = 13,
    general = 14,
    abilityEnergy = 15,
    challenges = 16,
    vipStore = 17,
};

// In this and the other sub-type enums the values count up from 0 in order, so a new name put in
// the middle shifts all later ones. Here the reader takes both a double and an int target,
// whichever sub-type is chosen.
enum class AchMoneyCoins : int {
    none = 0,
    moneyTotalDOU,
    moneyNowDOU,
    moneyPerSecondDOU,
    coinValueDOU,
    coinsCollectedINT,
    emeraldsCollectedINT,
    SapphiresCollectedINT,
    RubiesCollectedINT,
    DiamondsCollectedINT,
};
// Goals of this type also carry a building index, which must be below the number of buildings, and
// an int target.
enum class AchBuildings : int {
    none = 0,
    buyBuildingQuantityAtOnceINT,
    levelBuildingTotalINT,
    levelBuildingInduvidualINT,
    noTierBuildingFinish
};
// The number that goes with these is the upgrade tier to check.
enum class AchUpgrades : int {
    none = 0,
    finishTier,
    buyTierAllInstantly,
    noBuildingTierFinish,
    skippingTier
};
// The only type read with three targets: a double, an int and a float.
enum class AchElixirAscension : int {
    none = 0,
    elixirLifetimeDOU,
    skillsBoughtINT,
    timesAscendedINT,
    elixirInOneAscensionDOU,
    bonusMPSReachedFLO,
    noElixirAscend,
    ascendEachZone,
};
// The step given with these runs from 1 to one below the number of speed steps, so step 0 cannot
// be a goal. A timer is read beside it.
enum class AchSpeedStep : int { none = 0, reachStep, maintainSpeedStepFor, noUpgradeSpeedStep };
enum class AchAbilityKatanaSlash : int { none = 0, enemiesDestroyed, katanaSpam };
// enemiesDestroyed is also a katana slash sub-type with the same value 2 − 1 = 1 there but 2 here,
// so a sub-type number means nothing without its main type.
enum class AchAbilityRopeHook : int {
    none = 0,
    ropeHookUnlocked,
    enemiesDestroyed,
    shieldbearerDestroyed,
    shieldbearerReverse
};
enum class AchAbilityShurikenVortex : int {
    none = 0,
    shurikenVortexUnlocked,
    enemiesDestroyedINT,
    destroyTonsOfEnemiesINT,
    destroyFireflyINT,
};
// Both numbers read for these, energyFloat and energyInt, are kept as floats, and a start and an
// end percentage come with them.
enum class AchAbilityEnergy : int {
    none = 0,
    energyUnlocked,
    energyTimeTotalFLOAT,
    energyUseAllAndBeAfkFLOAT,
    energySpamTapNoChargeINT,
    energyActivateAtMinimumFLOAT,
    energyActivateBeforeMaxFLOAT,
    energyUseBothSkills,
    twoFirefliesWithEnergyINT,
    effectiveEnergy,
};
// One int target, enemiesInt, serves all of these.
enum class AchEnemies : int {
    none = 0,
    destroyEnemiesTotal,
    destroySamurai,
    destroySpearman,
    destroyHellhounds,
    destroyShieldbearer,
    enemyRandomDropINT,
    pickyNinja,
};
enum class AchEvents : int {
    none = 0,
    firefliesDestroyed,
    coinDropBigTriggered,
    fireflySwarmTriggered,
    spamTapFirefly,
    fireflyCameraTimingBefore,
    fireflyCameraTimingAfter,
    fireflyGemstoneFeverTriggered,
    missedFireflies,
};
// These share the single int target timeInt.
enum class AchTime : int { none = 0, consecutiveDays, differentDays, getDoubleReward };
enum class AchAchievements : int {
    none = 0,
    achievementsUnlocked,
    achievementsCompletedTotalINT,
    clickHiddenAchievement
};
// Only holiday comes with a holiday index and a first and last day; for holidaysAll the reader
// takes nothing more.
enum class AchIRLHolidays : int { none = 0, holiday, holidaysAll };
// The one number read for these is a float, generalFloat.
enum class AchGeneral : int {
    none = 0,
    skillOnCooldown,
    spamAllAbilites,
    visitAllZones,
    restartGame,
    awayTimerCap,
    openDiscord,
    openReddit,
    skinChanger,
    multilingual,
    changeNotation,
    openMenusInOrder,
    openCloudSaving,
};
// For challengePackComplete and challengePackPerfected the int read with the goal is the index of
// a pack, and the reader checks it against the number of packs. For the others it is only checked
// as a number of at least 0.
enum class AchChallenges : int {
    none = 0,
    challengeUnlock,
    challengePackComplete,
    challengePackPerfected,
    fireflyKeysGotten
};
// No number is read for this type: the sub-type alone is the whole goal.
enum class AchVipStore : int { none = 0, skinArchangel, startUnlock, unlockInStore };

// These are the spellings the catalogue file has to use, the unusual ones included. Correcting one
// here without changing the file would make its entries unreadable.
VELLOMIR_VOCABULARY(AchType, "none", "moneyCoins", "buildings", "upgrades", "elixirAscension", "speedStep",
                    "abilityKatanaSlash", "abilityRopeHook", "abilityShurikenVortex", "enemies", "events",
                    "time", "achievements", "IRLHolidays", "general", "abilityEnergy", "challenges",
                    "vipStore");
VELLOMIR_VOCABULARY(AchMoneyCoins, "none", "moneyTotalDOU", "moneyNowDOU", "moneyPerSecondDOU",
                    "coinValueDOU", "coinsCollectedINT", "emeraldsCollectedINT", "SapphiresCollectedINT",
                    "RubiesCollectedINT", "DiamondsCollectedINT");
VELLOMIR_VOCABULARY(AchBuildings, "none", "buyBuildingQuantityAtOnceINT", "levelBuildingTotalINT",
                    "levelBuildingInduvidualINT", "noTierBuildingFinish");
VELLOMIR_VOCABULARY(AchUpgrades, "none", "finishTier", "buyTierAllInstantly", "noBuildingTierFinish",
                    "skippingTier");
VELLOMIR_VOCABULARY(AchElixirAscension, "none", "elixirLifetimeDOU", "skillsBoughtINT", "timesAscendedINT",
                    "elixirInOneAscensionDOU", "bonusMPSReachedFLO", "noElixirAscend", "ascendEachZone");
VELLOMIR_VOCABULARY(AchSpeedStep, "none", "reachStep", "maintainSpeedStepFor", "noUpgradeSpeedStep");
VELLOMIR_VOCABULARY(AchAbilityKatanaSlash, "none", "enemiesDestroyed", "katanaSpam");
// The same name may stand in several lists, as enemiesDestroyed does, because each lookup names
// the enum it wants.
VELLOMIR_VOCABULARY(AchAbilityRopeHook, "none", "ropeHookUnlocked", "enemiesDestroyed",
                    "shieldbearerDestroyed", "shieldbearerReverse");
VELLOMIR_VOCABULARY(AchAbilityShurikenVortex, "none", "shurikenVortexUnlocked", "enemiesDestroyedINT",
                    "destroyTonsOfEnemiesINT", "destroyFireflyINT");
VELLOMIR_VOCABULARY(AchAbilityEnergy, "none", "energyUnlocked", "energyTimeTotalFLOAT",
                    "energyUseAllAndBeAfkFLOAT", "energySpamTapNoChargeINT", "energyActivateAtMinimumFLOAT",
                    "energyActivateBeforeMaxFLOAT", "energyUseBothSkills", "twoFirefliesWithEnergyINT",
                    "effectiveEnergy");
VELLOMIR_VOCABULARY(AchEnemies, "none", "destroyEnemiesTotal", "destroySamurai", "destroySpearman",
                    "destroyHellhounds", "destroyShieldbearer", "enemyRandomDropINT", "pickyNinja");
VELLOMIR_VOCABULARY(AchEvents, "none", "firefliesDestroyed", "coinDropBigTriggered", "fireflySwarmTriggered",
                    "spamTapFirefly", "fireflyCameraTimingBefore", "fireflyCameraTimingAfter",
                    "fireflyGemstoneFeverTriggered", "missedFireflies");
VELLOMIR_VOCABULARY(AchTime, "none", "consecutiveDays", "differentDays", "getDoubleReward");
VELLOMIR_VOCABULARY(AchAchievements, "none", "achievementsUnlocked", "achievementsCompletedTotalINT",
                    "clickHiddenAchievement");
VELLOMIR_VOCABULARY(AchIRLHolidays, "none", "holiday", "holidaysAll");
VELLOMIR_VOCABULARY(AchGeneral, "none", "skillOnCooldown", "spamAllAbilites", "visitAllZones", "restartGame",
                    "awayTimerCap", "openDiscord", "openReddit", "skinChanger", "multilingual",
                    "changeNotation", "openMenusInOrder", "openCloudSaving");
VELLOMIR_VOCABULARY(AchChallenges, "none", "challengeUnlock", "challengePackComplete",
                    "challengePackPerfected", "fireflyKeysGotten");
VELLOMIR_VOCABULARY(AchVipStore, "none", "skinArchangel", "startUnlock", "unlockInStore");

} // namespace vellomir
