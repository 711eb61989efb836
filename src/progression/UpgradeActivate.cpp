#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "engine/ErrorLog.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"

#include <string>

namespace vellomir {

namespace {

using Source = UpgradeList::Source;

// Something new can be seen on a menu tab; only for unlocks bought in play, not for replays.
void ShineAfterStartUp(MenuTabs tab) {
    if (MainControllerState::Live().bootupDone && HUDEvents::instance != nullptr) {
        HUDEvents::instance->UpdateShineForTab(tab, true);
    }
}

// Applies one step to the record; false when the type and sub-type name no bonus.
bool Apply(Upgrades& record, const UpgradeVariables& variable, int tier, int index, Source source) {
    const float x = variable.incrementBy;
    switch (variable.upgradeType) {
    case UpgradeType::gps:
        switch (variable.upgradeGps) {
        case UpgradeTypeGps::GpsMod:
            record.GpsMod(tier, index, source, x);
            return true;
        case UpgradeTypeGps::GpsExtraForAchievements:
            record.GpsExtraForAchievements(x);
            return true;
        case UpgradeTypeGps::GpsExtraForCompletedUpgradeTier:
            record.GpsExtraForCompletedUpgradeTier(tier, index, source, x);
            return true;
        case UpgradeTypeGps::AwayIncomePercentBonus:
            record.AwayIncomePercentBonus(tier, index, source, x);
            return true;
        case UpgradeTypeGps::DaysSinceStartBonus:
            record.DaysSinceStartBonus(x);
            return true;
        case UpgradeTypeGps::AwayDuration:
            record.AwayDuration(x);
            return true;
        case UpgradeTypeGps::none:
            return false;
        }
        return false;
    case UpgradeType::coin:
        switch (variable.upgradeCoin) {
        case UpgradeTypeCoin::CoinValueGpsValuePercent:
            record.CoinValueGpsValuePercent(x);
            return true;
        case UpgradeTypeCoin::CoinBaseValue:
            record.CoinBaseValue(tier, index, source, x);
            return true;
        case UpgradeTypeCoin::CoinExtraDropChance:
            record.CoinExtraDropChance(x);
            return true;
        case UpgradeTypeCoin::CoinChanceForEmerald:
            record.CoinChanceForEmerald(x);
            return true;
        case UpgradeTypeCoin::CoinChanceForSapphire:
            record.CoinChanceForSapphire(x);
            return true;
        case UpgradeTypeCoin::CoinChanceForRuby:
            record.CoinChanceForRuby(x);
            return true;
        case UpgradeTypeCoin::CoinChanceForDiamond:
            record.CoinChanceForDiamond(x);
            return true;
        case UpgradeTypeCoin::GemstoneValueIncrease:
            record.GemstoneValueIncrease(x);
            return true;
        case UpgradeTypeCoin::none:
            return false;
        }
        return false;
    case UpgradeType::elixir:
        switch (variable.upgradeElixir) {
        case UpgradeTypeElixir::AchievementsUnlocked:
            record.AchievementsUnlocked(MainControllerState::Live().bootupDone);
            ShineAfterStartUp(MenuTabs::achievements);
            return true;
        case UpgradeTypeElixir::AscensionUnlocked:
            record.AscensionUnlocked();
            ShineAfterStartUp(MenuTabs::ascension);
            return true;
        case UpgradeTypeElixir::AmberStoreUnlocked:
            record.DragonShopUnlocked();
            ShineAfterStartUp(MenuTabs::amberStore);
            return true;
        case UpgradeTypeElixir::MpsBonusUnlocked:
            record.MpsBonusUnlocked();
            return true;
        case UpgradeTypeElixir::ElixirExtraModList:
            record.ElixirExtraModList(x);
            return true;
        case UpgradeTypeElixir::ChallengesUnlocked:
            ShineAfterStartUp(MenuTabs::quests);
            UpgradeManager::GiveFirstChallengeKeys();
            record.ChallengesUnlocked();
            return true;
        case UpgradeTypeElixir::InfiniteBonusGps:
            record.InfiniteBonusGps();
            return true;
        case UpgradeTypeElixir::ChallengesGoldMultiplier:
            record.ChallengesGoldMultiplier(x);
            return true;
        case UpgradeTypeElixir::InfiniteBonusCoin:
            record.InfiniteBonusCoin();
            return true;
        case UpgradeTypeElixir::ElementUnlocked:
            record.ElementUnlocked();
            return true;
        case UpgradeTypeElixir::none:
            return false;
        }
        return false;
    case UpgradeType::building:
        switch (variable.upgradeBuilding) {
        case UpgradeTypeBuilding::BuildingCostDecreaseLevel:
            record.BuildingCostDecreaseLevel();
            return true;
        case UpgradeTypeBuilding::BuildingGpsForEveryBuildingLevelMultiplier:
            record.BuildingGpsForEveryBuildingLevelMultiplier(x);
            return true;
        case UpgradeTypeBuilding::BuildingGpsForEveryBuildingMilestoneMultiplier:
            record.BuildingGpsForEveryBuildingMilestoneMultiplier(x);
            return true;
        case UpgradeTypeBuilding::BuildingTreasuryUnlock:
            record.BuildingTreasuryUnlock();
            return true;
        case UpgradeTypeBuilding::none:
            return false;
        }
        return false;
    case UpgradeType::upgrades:
        switch (variable.upgradeUpgrades) {
        case UpgradeTypeUpgrades::UpgradeCostDecreaseLevel:
            record.UpgradeCostDecreaseLevel();
            return true;
        case UpgradeTypeUpgrades::UpgradeBuyAllUnlocked:
            record.UpgradeBuyAllUnlocked();
            return true;
        case UpgradeTypeUpgrades::none:
            return false;
        }
        return false;
    case UpgradeType::enemy:
        switch (variable.upgradeEnemy) {
        case UpgradeTypeEnemy::EnemyWaveDensityLevel:
            record.EnemyWaveDensityLevel();
            return true;
        case UpgradeTypeEnemy::EnemySpawnRateLevel:
            record.EnemySpawnRateLevel();
            return true;
        case UpgradeTypeEnemy::EnemySamuraiExtraCoinDropped:
            record.EnemySamuraiExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::EnemyArcherExtraCoinDropped:
            record.EnemyArcherExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::EnemySpearmanExtraCoinDropped:
            record.EnemySpearmanExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::EnemyHoundExtraCoinDropped:
            record.EnemyHoundExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::EnemyShieldBearerExtraCoinDropped:
            record.EnemyShieldBearerExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::EnemyRoninExtraCoinDropped:
            record.EnemyRoninExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::EnemyFlyingExtraCoinDropped:
            record.EnemyFlyingExtraCoinDropped(x);
            return true;
        case UpgradeTypeEnemy::none:
            return false;
        }
        return false;
    case UpgradeType::firefly:
        switch (variable.upgradeFirefly) {
        case UpgradeTypeFirefly::FireflyUnlocked:
            record.FireflyUnlocked();
            return true;
        case UpgradeTypeFirefly::FireflySpeedLevel:
            record.FireflySpeedLevel();
            return true;
        case UpgradeTypeFirefly::FireflySizeLevel:
            record.FireflySizeLevel();
            return true;
        case UpgradeTypeFirefly::FireflyRespawnLevel:
            record.FireflyRespawnLevel();
            return true;
        case UpgradeTypeFirefly::FireflyRainbowUnlocked:
            record.FireflyRainbowUnlocked();
            return true;
        case UpgradeTypeFirefly::none:
            return false;
        }
        return false;
    case UpgradeType::fireflyEvent:
        switch (variable.upgradeFireflyEvent) {
        case UpgradeTypeFireflyEvent::EventUnlockGemstoneFever:
            record.EventUnlockGemstoneFever();
            return true;
        case UpgradeTypeFireflyEvent::EventUnlockFireflySwarm:
            record.EventUnlockFireflySwarm();
            return true;
        case UpgradeTypeFireflyEvent::EventCoinDropMultiplier:
            record.EventFireflyCoinDropMultiplier(tier, index, source, x);
            return true;
        case UpgradeTypeFireflyEvent::EventUnlockKeyDrop:
            record.EventUnlockedKeyDrop();
            return true;
        case UpgradeTypeFireflyEvent::EventBigMoreCommon:
            record.EventBigMoreCommon(x);
            return true;
        case UpgradeTypeFireflyEvent::none:
            return false;
        }
        return false;
    case UpgradeType::vip:
        // The store applies these three itself; they pass here only to be checked and counted.
        switch (variable.upgradeVIP) {
        case UpgradeTypeVIP::gpsBoostTemp:
        case UpgradeTypeVIP::ascendNoReset:
        case UpgradeTypeVIP::goldBag:
            return true;
        default:
            return false;
        }
    case UpgradeType::speedStep:
        switch (variable.upgradeSpeedStep) {
        case UpgradeTypeSpeedStep::SpeedStepUnlocked:
            record.SpeedStepUnlocked();
            return true;
        case UpgradeTypeSpeedStep::SpeedStepCoinMultiplierUnlocked:
            record.SpeedStepCoinMultiplierUnlocked();
            return true;
        case UpgradeTypeSpeedStep::SpeedStepMaxMod:
            record.SpeedStepMaxMod(x);
            return true;
        case UpgradeTypeSpeedStep::SpeedStepIncreaseByHitMod:
            record.SpeedStepIncreaseByHitMod(x);
            return true;
        case UpgradeTypeSpeedStep::SpeedStepDeteriorationByHitLevel:
            record.SpeedStepDeteriorationByHitLevel();
            return true;
        case UpgradeTypeSpeedStep::none:
            return false;
        }
        return false;
    case UpgradeType::katanaSlash:
        switch (variable.upgradeKatanaSlash) {
        case UpgradeTypeKatanaSlash::KatanaSlashCooldownRemoved:
            record.KatanaSlashCooldownRemoved();
            return true;
        case UpgradeTypeKatanaSlash::KatanaSlashSlashRangeLevel:
            record.KatanaSlashSlashRangeLevel();
            return true;
        case UpgradeTypeKatanaSlash::none:
            return false;
        }
        return false;
    case UpgradeType::shurikenVortex:
        switch (variable.upgradeShurikenVortex) {
        case UpgradeTypeShurikenVortex::ShurikenVortexUnlocked:
            record.ShurikenVortexUnlocked();
            return true;
        case UpgradeTypeShurikenVortex::ShurikenVortexGoldMultiplier:
            record.ShurikenVortexGoldMultiplier(x);
            return true;
        case UpgradeTypeShurikenVortex::ShurikenVortexCooldownLevel:
            record.ShurikenVortexCooldownLevel();
            return true;
        case UpgradeTypeShurikenVortex::none:
            return false;
        }
        return false;
    case UpgradeType::ropeHook:
        switch (variable.upgradeRopeHook) {
        case UpgradeTypeRopeHook::RopeHookUnlocked:
            record.RopeHookUnlocked();
            return true;
        case UpgradeTypeRopeHook::RopeHookGoldMultiplier:
            record.RopeHookGoldMultiplier(x);
            return true;
        case UpgradeTypeRopeHook::RopeHookCooldownLevel:
            record.RopeHookCooldownLevel(x);
            return true;
        case UpgradeTypeRopeHook::RopeHookRange:
            record.RopeHookRange(x);
            return true;
        case UpgradeTypeRopeHook::none:
            return false;
        }
        return false;
    case UpgradeType::energy:
        switch (variable.upgradeEnergy) {
        case UpgradeTypeEnergy::EnergyUnlocked:
            record.EnergyUnlocked();
            return true;
        case UpgradeTypeEnergy::EnergyTimeGotPerEnemy:
            record.EnergyTimeGotPerEnemy(x);
            return true;
        case UpgradeTypeEnergy::EnergyTimerMax:
            record.EnergyTimerMax(x);
            return true;
        case UpgradeTypeEnergy::none:
            return false;
        }
        return false;
    case UpgradeType::critical:
        switch (variable.upgradeCritical) {
        case UpgradeCritical::CriticalUnlocked:
            record.CriticalUnlocked();
            return true;
        case UpgradeCritical::CriticalChance:
            record.CriticalChance(x);
            return true;
        case UpgradeCritical::CriticalMultiplier:
            record.CriticalMultiplier(x);
            return true;
        case UpgradeCritical::none:
            return false;
        }
        return false;
    case UpgradeType::none:
        return false;
    }
    return false;
}

// "[tier-index] for type", the tail every activation problem names.
std::string Where(const UpgradeVariables& variable, int tier, int index) {
    return "[" + std::to_string(tier) + "-" + std::to_string(index) + "] for " +
           VocabularyName(variable.upgradeType);
}

void WriteAttached(const std::string& message, std::string_view owner) {
    ErrorLog::Write(owner.empty() ? message : message + " (" + std::string(owner) + ")");
}

} // namespace

void UpgradeManager::UpgradeActivate(std::string_view thisObject, const UpgradeVariables& variable, int tier,
                                     int index, UpgradeList::Source source) {
    if (source == Source::upgrade) {
        ++state().upgradesBought;
    }
    const IncrementRule rule = IncrementRuleOf(variable);
    if (rule == IncrementRule::invalid || !Apply(Upgrade::state().upgrade, variable, tier, index, source)) {
        WriteAttached("Bad upgrade " + Where(variable, tier, index), thisObject);
        return;
    }
    if (rule == IncrementRule::needsX && variable.incrementBy == 0.0f) {
        WriteAttached("Modifier NOT set but is needed " + Where(variable, tier, index), thisObject);
    } else if (rule == IncrementRule::noX && variable.incrementBy > 0.0f) {
        WriteAttached("Modifier set but is NOT needed " + Where(variable, tier, index), thisObject);
    }
}

} // namespace vellomir
