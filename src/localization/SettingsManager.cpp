#include "localization/SettingsManager.h"

#include "localization/LanguageManager.h"
#include "progression/EconomySeams.h"

#include <string_view>

namespace vellomir {

void SettingsManager::CacheTranslations() {
    const auto text = [](std::string_view key) { return LanguageManager::GetTranslation(key); };
    buyTranslation = text("GENERAL.BUY");
    tierTranslation = text("GENERAL.RESEARCH.TIER");
    tierToUnlockTranslation = text("GENERAL.RESEARCH.TOUNLOCK");
    enemyHellhoundTranslation = text("GENERAL.ENEMY.HELLHOUND");
    enemySpearmanTranslation = text("GENERAL.ENEMY.SPEARMAN");
    enemyShieldearerTranslation = text("GENERAL.ENEMY.SHIELDBEARER");
    EconomyInputs::state().buyTranslation = buyTranslation;
    EconomyInputs::state().levelTranslation = text("GENERAL.LEVEL");
}

void SettingsManager::Awake() {
    CacheTranslations();
}

} // namespace vellomir
