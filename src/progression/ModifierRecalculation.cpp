#include "core/Data.h"
#include "engine/ErrorLog.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vellomir {

namespace {

// Above this, nearly every coin would be a gemstone: an authoring slip worth a warning.
constexpr float gemstoneChanceWarning = 0.9f;
// The days-played bonus counts days 1 to 100.
constexpr int daysSinceStartCounted = 100;

void DeriveGemstoneThresholds(Upgrades& record, float fever) {
    record.coinChanceForEmeraldEffective = record.coinChanceForEmerald * fever;
    record.coinChanceForSapphireEffective =
        record.coinChanceForEmeraldEffective + record.coinChanceForSapphire * fever;
    record.coinChanceForRubyEffective =
        record.coinChanceForSapphireEffective + record.coinChanceForRuby * fever;
    record.coinChanceForDiamondEffective =
        record.coinChanceForRubyEffective + record.coinChanceForDiamond * fever;
    if (record.coinChanceForDiamondEffective > gemstoneChanceWarning) {
        ErrorLog::Write("Gemstone drop chance is more than 90%; (Effective = " +
                        std::to_string(record.coinChanceForDiamondEffective) + ")");
    }
}

} // namespace

float UpgradeManager::CheckUpgradeList(const std::vector<UpgradeList>& list, float multiplier,
                                       std::string_view name) {
    // Bonuses multiply into one single-precision number. Held at its largest finite value, a product too
    // large for it keeps the income and the coins finite instead of turning them into infinite gold.
    constexpr float largest = std::numeric_limits<float>::max();
    float product = 1.0f;
    bool saturated = false;
    for (const UpgradeList& entry : list) {
        const float factor = 1.0f + entry.modifierFloat * multiplier;
        if (factor > 1.0f && product > largest / factor) {
            product = largest;
            saturated = true;
        } else {
            product *= factor;
        }
    }
    if (saturated && !state().bonusProductSaturationLogged) {
        state().bonusProductSaturationLogged = true;
        ErrorLog::Write("Bonus product too large, held at the largest number (" + std::string(name) + ")");
    }
    return product;
}

void UpgradeManager::RecalculateModifiers() {
    Upgrades& record = Upgrade::state().upgrade;
    record.gpsMod = CheckUpgradeList(record.gpsModList, 1.0f, "gpsMod");
    record.gpsExtraForCompletedUpgradeTier =
        CheckUpgradeList(record.gpsExtraForCompletedUpgradeTierList,
                         static_cast<float>(state().tiersComplete), "gpsExtraForCompletedUpgradeTier") -
        1.0f;
    record.coinBaseValue = CheckUpgradeList(record.coinBaseValueList, 1.0f, "coinBaseValue");
    // The share the away income adds on top of its base share: nothing without a bonus. (As a bare product
    // an empty list would read 1 and pay twice the base share to every player.)
    record.awayIncomeMod = CheckUpgradeList(record.awayIncomeModList, 1.0f, "awayIncomeMod") - 1.0f;
    record.fireflyCoinMultiplier =
        CheckUpgradeList(record.fireflyCoinMultiplierList, 1.0f, "fireflyCoinMultiplier");
    record.upgradeCostDecreaseEffective = 1.0f - 0.1f * static_cast<float>(record.upgradeCostDecreaseLevel);

    SpeedStepMax::state().speedStepMaxEffective = record.speedStepUnlocked ? record.speedStepMaxMod + 4 : 1;
    EconomyOutputs::state().katanaSlashRangeLevel = record.katanaSlashSlashRangeLevel;

    DeriveGemstoneThresholds(record, EconomyInputs::state().gemstoneFeverEffective);
    EconomyHooks::Call(EconomyHooks::state().updateFireflyChances);

    EconomyOutputs::state().enemyWaveDensityEffective =
        0.2f * static_cast<float>(record.enemyWaveDensityLevel) + 0.2f;
    EconomyOutputs::state().distanceToSpawnNextClusterNormal =
        35.0f - 5.0f * static_cast<float>(record.enemySpawnRateLevel);

    const int daysCounted =
        std::clamp(Data::data() ? Data::data()->daysSinceStart : 0, 1, daysSinceStartCounted);
    record.gpsExtraForDaysSinceStartEffective =
        record.gpsExtraForDaysSinceStartBase * static_cast<float>(daysCounted);

    BuildingManager::state().incomeRecalculateForce = true;
}

} // namespace vellomir
