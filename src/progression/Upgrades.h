#pragma once

#include "progression/UpgradeList.h"
#include "progression/UpgradeVariables.h"
#include "progression/UpgradeVocabulary.h"

#include <vector>

namespace vellomir {

/// Where a step of a list bonus comes from: its (tier, index) names its contribution.
struct BonusContribution {
    int tier = 0;
    int index = 0;
    UpgradeList::Source source = UpgradeList::Source::upgrade;
};

/// The live record of every modifier that bonuses feed: building income, coin and gemstone
/// chances, enemy waves, fireflies, the runner's speed steps and the abilities. It is never
/// saved: each run set-up creates a fresh one and replays every bought bonus into it, so the
/// defaults below are what a run without bonuses plays with. Readers take the fields directly.
class Upgrades {
public:
    using UpgradeType = vellomir::UpgradeType;
    using UpgradeTypeGps = vellomir::UpgradeTypeGps;
    using UpgradeTypeCoin = vellomir::UpgradeTypeCoin;
    using UpgradeTypeElixir = vellomir::UpgradeTypeElixir;
    using UpgradeTypeBuilding = vellomir::UpgradeTypeBuilding;
    using UpgradeTypeUpgrades = vellomir::UpgradeTypeUpgrades;
    using UpgradeTypeEnemy = vellomir::UpgradeTypeEnemy;
    using UpgradeTypeFirefly = vellomir::UpgradeTypeFirefly;
    using UpgradeTypeFireflyEvent = vellomir::UpgradeTypeFireflyEvent;
    using UpgradeTypeVIP = vellomir::UpgradeTypeVIP;
    using UpgradeTypeSpeedStep = vellomir::UpgradeTypeSpeedStep;
    using UpgradeTypeKatanaSlash = vellomir::UpgradeTypeKatanaSlash;
    using UpgradeTypeShurikenVortex = vellomir::UpgradeTypeShurikenVortex;
    using UpgradeTypeRopeHook = vellomir::UpgradeTypeRopeHook;
    using UpgradeTypeEnergy = vellomir::UpgradeTypeEnergy;
    using UpgradeCritical = vellomir::UpgradeCritical;

    /// Critical chance that comes with the unlock itself.
    static constexpr float criticalChanceWithUnlock = 0.01f;

    // Income. Multipliers marked "0 until recalculated" are products of their lists, derived
    // by the recalculation; building income skips a gpsMod of 0.
    std::vector<UpgradeList> gpsModList;
    float gpsMod = 0.0f;
    /// Income fraction per achievement earned.
    float gpsExtraForAchievements = 0.0f;
    std::vector<UpgradeList> gpsExtraForCompletedUpgradeTierList;
    float gpsExtraForCompletedUpgradeTier = 0.0f;
    std::vector<UpgradeList> awayIncomeModList;
    float awayIncomeMod = 0.0f;
    /// Income fraction per day since the game was started.
    float gpsExtraForDaysSinceStartBase = 0.0f;
    float gpsExtraForDaysSinceStartEffective = 0.0f;
    /// Offline income cap, minutes.
    int awayIncomeMaxDurationMinutes = 720;

    // Coins and gemstones.
    float coinValueAsGpsValuePercent = 0.0f;
    std::vector<UpgradeList> coinBaseValueList;
    float coinBaseValue = 0.0f;
    /// Cumulative gemstone thresholds; a roll below the diamond one is a gemstone.
    float coinChanceForEmeraldEffective = 0.0f;
    float coinChanceForSapphireEffective = 0.0f;
    float coinChanceForRubyEffective = 0.0f;
    float coinChanceForDiamondEffective = 0.0f;
    /// Extra coins per enemy; the fraction is the chance of one more.
    float coinExtraDropChance = 0.0f;
    float coinChanceForEmerald = 0.0f;
    float coinChanceForSapphire = 0.0f;
    float coinChanceForRuby = 0.0f;
    float coinChanceForDiamond = 0.0f;
    float gemstoneValueIncrease = 1.0f;

    // Menus and the elixir side.
    bool achievementsUnlocked = false;
    /// Set only when the unlock is bought during play, not replayed at start-up.
    bool achievementsUnlockedThisSession = false;
    bool ascensionUnlocked = false;
    /// The amber store's tab is available.
    bool dragonShopUnlocked = false;
    /// The elixir gold-per-second bonus acts on income.
    bool mpsBonusUnlocked = false;
    float elixirExtraModList = 0.0f;
    bool challengesUnlocked = false;
    float challengesGoldMultiplier = 1.0f;
    bool elementUnlocked = false;

    // Buildings and research.
    /// Levels of −10 % building cost (0..6).
    int buildingCostDecreaseLevel = 0;
    float buildingGpsForEveryBuildingLevelMultiplier = 0.0f;
    float buildingGpsForEveryBuildingMilestoneMultiplier = 0.0f;
    /// The Treasury may be discovered.
    bool buildingTreasuryUnlocked = false;
    /// Levels of −10 % research price (0..6).
    int upgradeCostDecreaseLevel = 0;
    float upgradeCostDecreaseEffective = 0.0f;
    bool upgradeBuyAllUnlocked = false;

    // Enemy waves and drops.
    int enemyWaveDensityLevel = 0;
    int enemySpawnRateLevel = 0;
    float enemySamuraiExtraCoinDropped = 0.0f;
    float enemyArcherExtraCoinDropped = 0.0f;
    float enemySpearmanExtraCoinDropped = 0.0f;
    float enemyHoundExtraCoinDropped = 0.0f;
    float enemyShieldBearerExtraCoinDropped = 0.0f;
    float enemyRoninExtraCoinDropped = 0.0f;
    float enemyFlyingExtraCoinDropped = 0.0f;

    // Fireflies and their events.
    bool fireflyUnlocked = false;
    int fireflySpeedLevel = 0;
    int fireflySizeLevel = 0;
    int fireflyRespawnLevel = 0;
    bool fireflyRainbowUnlocked = false;
    bool eventUnlockedGemstoneFever = false;
    bool eventUnlockedFireflySwarm = false;
    bool eventUnlockedKeyDrop = false;
    std::vector<UpgradeList> fireflyCoinMultiplierList;
    float fireflyCoinMultiplier = 0.0f;
    /// Factor of the big events' chances.
    float bigEventChanceModifier = 1.0f;

    // Store.
    bool vipOfflinePackUnlocked = false;
    bool awayIncomeDurationUnlimited = false;

    // Runner speed steps.
    bool speedStepUnlocked = false;
    bool speedStepCoinMultiplierUnlocked = false;
    int speedStepMaxMod = 0;
    int speedStepIncreaseByHitMod = 0;
    int speedStepDeteriorationByHitLevel = 0;

    // Abilities.
    bool katanaSlashNoCooldown = false;
    int katanaSlashSlashRangeLevel = 0;
    bool shurikenVortexUnlocked = false;
    /// Gold multiplier of vortex kills.
    int shurikenVortexMultiplier = 5;
    /// 0..2: cooldown 60, 45, 35 s.
    int shurikenVortexCooldownLevel = 0;
    bool ropeHookUnlocked = false;
    int ropeHookGoldMultiplier = 5;
    /// Seconds; never 5 or less.
    int ropeHookCooldown = 20;
    float ropeHookRange = 6.0f;
    static constexpr float ropeHookRangeBase = 6.0f;
    bool energyUnlocked = false;
    /// Energy seconds gained per kill.
    float energyTimeGotPerEnemy = 1.0f;
    /// Energy capacity, seconds.
    float energyTimerMax = 60.0f;
    bool criticalUnlocked = false;
    float criticalChance = 0.0f;
    float criticalMultiplier = 2.0f;

    /// Adds `upgradeBy` to the contribution (`tier`, `index`) of `list`, whatever its source,
    /// or appends a new contribution with `source` when there is none.
    static void ListModifierManager(int tier, int index, UpgradeList::Source source,
                                    std::vector<UpgradeList>& list, float upgradeBy);

    // One step of a bonus, `x` its amount: what the step does is the bonus's row in
    // progression/BonusTable.h. Level steps beyond their cap are logged and change nothing. False for
    // `none` and for names the vocabulary keeps that are no bonus.
#define VELLOMIR_BONUS_APPLY(type, Vocabulary, field, ROWS)                                                  \
    bool Apply(Vocabulary bonus, float x = 0.0f, const BonusContribution& from = {});
    VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_APPLY)
#undef VELLOMIR_BONUS_APPLY
    /// One step of the bonus an upgrade, skill or star names; false when it names none.
    bool Apply(const UpgradeVariables& variable, const BonusContribution& from);

    /// The store's unlimited offline pack: no offline income cap from now on.
    void VipOfflinePackUnlocked();
    void AwayIncomeDurationUnlimited();

    friend bool operator==(const Upgrades&, const Upgrades&) = default;
};

} // namespace vellomir
