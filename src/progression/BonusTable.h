#pragma once

// Every bonus the game knows, one row each: research steps, skills, element levels, star upgrades and
// store items all name their effect by a type and one of these sub-types. The vocabulary (the
// enumerations and the names authors write in the catalogues), the amount rule, the activation, the
// level caps and the shown amounts are all read from these rows, so a new bonus is one new row (and its field
// in `Upgrades`).
//
//     ROW(name, kind, member, maximum, shown, text)
//
// name     the sub-type as written in the catalogues; rows keep their order, their values are stored
// kind     what one step does to `member` of the modifier record (`Upgrades`), with `x` the step's amount:
//            add       member += x
//            whole     member += whole part of x
//            list      x joins the contribution of its tier and index in the list `member`
//            multiply  member grows by the factor (1 + x), starting from 1
//            reach     member += its base reach × x
//            shorten   member −= whole part of x, refused (and `text` logged) when it would reach `maximum`
//            step      member goes one level up, refused (and `text` logged) at level `maximum`
//            unlock    member becomes true; `text`, when there is one, is logged for a repeated unlock
//            unlockWithChance  as unlock, and each unlock brings the critical chance it comes with
//            note      only `text` is logged (the level lives in the game-state record)
//            store     the store applies it itself; it passes here only to be checked and counted
//            unused    a name the vocabulary keeps, but no bonus: applying it changes nothing
// member   the field of `Upgrades` (`-` for kinds that touch none)
// maximum  the cap of a step, the floor of a shorten; 0 otherwise
// shown    how a description shows a step's amount: percent (x × 100), amount (x itself) or authored (the
//          catalogue writes the shown figure itself)
// text     the line logged by a refused step or shorten, a repeated unlock, or a note
//
// add, whole, list, multiply, reach, shorten and note need an amount above 0; step and the unlocks
// must have none.

#define VELLOMIR_BONUSES_GPS(ROW)                                                                            \
    ROW(GpsMod, list, gpsModList, 0, percent, "")                                                            \
    ROW(GpsExtraForAchievements, add, gpsExtraForAchievements, 0, percent, "")                               \
    ROW(GpsExtraForCompletedUpgradeTier, list, gpsExtraForCompletedUpgradeTierList, 0, percent, "")          \
    ROW(AwayIncomePercentBonus, list, awayIncomeModList, 0, percent, "")                                     \
    ROW(DaysSinceStartBonus, add, gpsExtraForDaysSinceStartBase, 0, percent, "")                             \
    ROW(AwayDuration, whole, awayIncomeMaxDurationMinutes, 0, authored, "")

#define VELLOMIR_BONUSES_COIN(ROW)                                                                           \
    ROW(CoinValueGpsValuePercent, add, coinValueAsGpsValuePercent, 0, percent, "")                           \
    ROW(CoinBaseValue, list, coinBaseValueList, 0, percent, "")                                              \
    ROW(CoinExtraDropChance, add, coinExtraDropChance, 0, authored, "")                                      \
    ROW(CoinChanceForEmerald, add, coinChanceForEmerald, 0, percent, "")                                     \
    ROW(CoinChanceForSapphire, add, coinChanceForSapphire, 0, percent, "")                                   \
    ROW(CoinChanceForRuby, add, coinChanceForRuby, 0, percent, "")                                           \
    ROW(CoinChanceForDiamond, add, coinChanceForDiamond, 0, percent, "")                                     \
    ROW(GemstoneValueIncrease, add, gemstoneValueIncrease, 0, percent, "")

#define VELLOMIR_BONUSES_ELIXIR(ROW)                                                                         \
    ROW(AchievementsUnlocked, unlock, achievementsUnlocked, 0, authored, "")                                 \
    ROW(AscensionUnlocked, unlock, ascensionUnlocked, 0, authored, "")                                       \
    ROW(AmberStoreUnlocked, unlock, dragonShopUnlocked, 0, authored, "")                                     \
    ROW(MpsBonusUnlocked, unlock, mpsBonusUnlocked, 0, authored, "")                                         \
    ROW(ElixirExtraModList, multiply, elixirExtraModList, 0, authored, "")                                   \
    ROW(ChallengesUnlocked, unlock, challengesUnlocked, 0, authored, "")                                     \
    ROW(InfiniteBonusGps, note, -, 0, authored, "Infinite GpS bonus +")                                      \
    ROW(ChallengesGoldMultiplier, add, challengesGoldMultiplier, 0, percent, "")                             \
    ROW(InfiniteBonusCoin, note, -, 0, authored, "Infinite Coin bonus +")                                    \
    ROW(ElementUnlocked, unlock, elementUnlocked, 0, authored, "")

#define VELLOMIR_BONUSES_BUILDING(ROW)                                                                       \
    ROW(BuildingCostDecreaseLevel, step, buildingCostDecreaseLevel, 6, authored,                             \
        "Building cost reduction too much")                                                                  \
    ROW(BuildingGpsForEveryBuildingLevelMultiplier, add, buildingGpsForEveryBuildingLevelMultiplier, 0,      \
        percent, "")                                                                                         \
    ROW(BuildingGpsForEveryBuildingMilestoneMultiplier, add, buildingGpsForEveryBuildingMilestoneMultiplier, \
        0, percent, "")                                                                                      \
    ROW(BuildingTreasuryUnlock, unlock, buildingTreasuryUnlocked, 0, authored, "")

#define VELLOMIR_BONUSES_UPGRADES(ROW)                                                                       \
    ROW(UpgradeCostDecreaseLevel, step, upgradeCostDecreaseLevel, 6, authored,                               \
        "Upgrade cost reduction too much")                                                                   \
    ROW(UpgradeBuyAllUnlocked, unlock, upgradeBuyAllUnlocked, 0, authored, "")

#define VELLOMIR_BONUSES_ENEMY(ROW)                                                                          \
    ROW(EnemyWaveDensityLevel, step, enemyWaveDensityLevel, 4, authored, "Enemy density level too high")     \
    ROW(EnemySpawnRateLevel, step, enemySpawnRateLevel, 4, authored, "Enemy spawn rate level too high")      \
    ROW(EnemySamuraiExtraCoinDropped, add, enemySamuraiExtraCoinDropped, 0, amount, "")                      \
    ROW(EnemyArcherExtraCoinDropped, add, enemyArcherExtraCoinDropped, 0, amount, "")                        \
    ROW(EnemySpearmanExtraCoinDropped, add, enemySpearmanExtraCoinDropped, 0, amount, "")                    \
    ROW(EnemyHoundExtraCoinDropped, add, enemyHoundExtraCoinDropped, 0, amount, "")                          \
    ROW(EnemyShieldBearerExtraCoinDropped, add, enemyShieldBearerExtraCoinDropped, 0, amount, "")            \
    ROW(EnemyRoninExtraCoinDropped, add, enemyRoninExtraCoinDropped, 0, amount, "")                          \
    ROW(EnemyFlyingExtraCoinDropped, add, enemyFlyingExtraCoinDropped, 0, amount, "")

#define VELLOMIR_BONUSES_FIREFLY(ROW)                                                                        \
    ROW(FireflyUnlocked, unlock, fireflyUnlocked, 0, authored, "")                                           \
    ROW(FireflySpeedLevel, step, fireflySpeedLevel, 3, authored, "Firefly Speed Level exceeded")             \
    ROW(FireflySizeLevel, step, fireflySizeLevel, 3, authored, "Firefly Size Level exceeded")                \
    ROW(FireflyRespawnLevel, step, fireflyRespawnLevel, 4, authored, "Firefly Respawn Level exceeded")       \
    ROW(FireflyRainbowUnlocked, unlock, fireflyRainbowUnlocked, 0, authored, "")

#define VELLOMIR_BONUSES_FIREFLY_EVENT(ROW)                                                                  \
    ROW(EventUnlockGemstoneFever, unlock, eventUnlockedGemstoneFever, 0, authored, "")                       \
    ROW(EventUnlockFireflySwarm, unlock, eventUnlockedFireflySwarm, 0, authored, "")                         \
    ROW(EventCoinDropMultiplier, list, fireflyCoinMultiplierList, 0, percent, "")                            \
    ROW(EventUnlockKeyDrop, unlock, eventUnlockedKeyDrop, 0, percent, "")                                    \
    ROW(EventBigMoreCommon, add, bigEventChanceModifier, 0, percent, "")

#define VELLOMIR_BONUSES_VIP(ROW)                                                                            \
    ROW(gpsBoostTemp, store, -, 0, authored, "")                                                             \
    ROW(ascendNoReset, store, -, 0, authored, "")                                                            \
    ROW(goldBag, store, -, 0, authored, "")                                                                  \
    ROW(dailyAmber, unused, -, 0, authored, "")                                                              \
    ROW(dailyKey, unused, -, 0, authored, "")                                                                \
    ROW(skinArchangel, unused, -, 0, authored, "")                                                           \
    ROW(multistepItem0, unused, -, 0, authored, "")

#define VELLOMIR_BONUSES_SPEED_STEP(ROW)                                                                     \
    ROW(SpeedStepUnlocked, unlock, speedStepUnlocked, 0, authored, "")                                       \
    ROW(SpeedStepCoinMultiplierUnlocked, unlock, speedStepCoinMultiplierUnlocked, 0, authored, "")           \
    ROW(SpeedStepMaxMod, whole, speedStepMaxMod, 0, amount, "")                                              \
    ROW(SpeedStepIncreaseByHitMod, whole, speedStepIncreaseByHitMod, 0, amount, "")                          \
    ROW(SpeedStepDeteriorationByHitLevel, step, speedStepDeteriorationByHitLevel, 3, authored,               \
        "Speed step deterioation level exceeded")

#define VELLOMIR_BONUSES_KATANA_SLASH(ROW)                                                                   \
    ROW(KatanaSlashCooldownRemoved, unlock, katanaSlashNoCooldown, 0, authored, "")                          \
    ROW(KatanaSlashSlashRangeLevel, step, katanaSlashSlashRangeLevel, 3, authored,                           \
        "Katana slash exceeding max range")

#define VELLOMIR_BONUSES_SHURIKEN_VORTEX(ROW)                                                                \
    ROW(ShurikenVortexUnlocked, unlock, shurikenVortexUnlocked, 0, authored, "")                             \
    ROW(ShurikenVortexGoldMultiplier, whole, shurikenVortexMultiplier, 0, amount, "")                        \
    ROW(ShurikenVortexCooldownLevel, step, shurikenVortexCooldownLevel, 2, authored,                         \
        "Shuriken Vortex cooldown exceeding max range")

#define VELLOMIR_BONUSES_ROPE_HOOK(ROW)                                                                      \
    ROW(RopeHookUnlocked, unlock, ropeHookUnlocked, 0, amount, "Already unlocked")                           \
    ROW(RopeHookGoldMultiplier, whole, ropeHookGoldMultiplier, 0, amount, "")                                \
    ROW(RopeHookCooldownLevel, shorten, ropeHookCooldown, 5, amount,                                         \
        "Rope Hook cooldown exceeding max range")                                                            \
    ROW(RopeHookRange, reach, ropeHookRange, 0, percent, "")

#define VELLOMIR_BONUSES_ENERGY(ROW)                                                                         \
    ROW(EnergyUnlocked, unlock, energyUnlocked, 0, authored, "Already unlocked")                             \
    ROW(EnergyTimeGotPerEnemy, add, energyTimeGotPerEnemy, 0, authored, "")                                  \
    ROW(EnergyTimerMax, add, energyTimerMax, 0, authored, "")

#define VELLOMIR_BONUSES_CRITICAL(ROW)                                                                       \
    ROW(CriticalUnlocked, unlockWithChance, criticalUnlocked, 0, authored, "Already unlocked")               \
    ROW(CriticalChance, add, criticalChance, 0, percent, "")                                                 \
    ROW(CriticalMultiplier, add, criticalMultiplier, 0, authored, "")

// Every bonus type: TYPE(type, vocabulary, sub-type field of UpgradeVariables, rows). The types keep
// their order, their values are stored.
#define VELLOMIR_BONUS_TYPES(TYPE)                                                                           \
    TYPE(gps, UpgradeTypeGps, upgradeGps, VELLOMIR_BONUSES_GPS)                                              \
    TYPE(coin, UpgradeTypeCoin, upgradeCoin, VELLOMIR_BONUSES_COIN)                                          \
    TYPE(elixir, UpgradeTypeElixir, upgradeElixir, VELLOMIR_BONUSES_ELIXIR)                                  \
    TYPE(building, UpgradeTypeBuilding, upgradeBuilding, VELLOMIR_BONUSES_BUILDING)                          \
    TYPE(upgrades, UpgradeTypeUpgrades, upgradeUpgrades, VELLOMIR_BONUSES_UPGRADES)                          \
    TYPE(enemy, UpgradeTypeEnemy, upgradeEnemy, VELLOMIR_BONUSES_ENEMY)                                      \
    TYPE(firefly, UpgradeTypeFirefly, upgradeFirefly, VELLOMIR_BONUSES_FIREFLY)                              \
    TYPE(fireflyEvent, UpgradeTypeFireflyEvent, upgradeFireflyEvent, VELLOMIR_BONUSES_FIREFLY_EVENT)         \
    TYPE(vip, UpgradeTypeVIP, upgradeVIP, VELLOMIR_BONUSES_VIP)                                              \
    TYPE(speedStep, UpgradeTypeSpeedStep, upgradeSpeedStep, VELLOMIR_BONUSES_SPEED_STEP)                     \
    TYPE(katanaSlash, UpgradeTypeKatanaSlash, upgradeKatanaSlash, VELLOMIR_BONUSES_KATANA_SLASH)             \
    TYPE(shurikenVortex, UpgradeTypeShurikenVortex, upgradeShurikenVortex, VELLOMIR_BONUSES_SHURIKEN_VORTEX) \
    TYPE(ropeHook, UpgradeTypeRopeHook, upgradeRopeHook, VELLOMIR_BONUSES_ROPE_HOOK)                         \
    TYPE(energy, UpgradeTypeEnergy, upgradeEnergy, VELLOMIR_BONUSES_ENERGY)                                  \
    TYPE(critical, UpgradeCritical, upgradeCritical, VELLOMIR_BONUSES_CRITICAL)
