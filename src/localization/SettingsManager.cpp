#include "localization/SettingsManager.h"

#include "localization/LanguageManager.h"
#include "progression/EconomySeams.h"

namespace vellomir {

void SettingsManager::CacheTranslations() {
    const auto text = [](std::string_view key) { return LanguageManager::GetTranslation(key); };
    timeDay = text("GENERAL.DAYS");
    timeHour = text("GENERAL.HOURS");
    timeMinute = text("GENERAL.MINUTES");
    timeSeconds = text("GENERAL.SECONDS");
    MPSTranslation = text("GENERAL.GPS");
    LVLShortTranslation = text("GENERAL.LVL");
    LVLLongTranslation = text("GENERAL.LEVEL");
    offlineForTranslation = text("GENERAL.AWAYFOR");
    adsTranslation = text("GENERAL.ADS");
    noConnectionTranslation = text("GENERAL.INTERNETFAIL");
    dailyChristmasGiftTranslation = text("GENERAL.HOLIDAY.WINTERSOLSTICE.DAILYGIFT");
    noConnectionToCloudTranslation = text("GENERAL.CLOUD.FAIL.CONNECTION");
    oldGameVersionTranslation = text("GENERAL.CLOUD.FAIL.UPDATE");
    buyTranslation = text("GENERAL.BUY");
    tierTranslation = text("GENERAL.RESEARCH.TIER");
    tierToUnlockTranslation = text("GENERAL.RESEARCH.TOUNLOCK");
    challengePackTranslation = text("GENERAL.CHALLENGE.PACK");
    enemyHellhoundTranslation = text("GENERAL.ENEMY.HELLHOUND");
    enemySpearmanTranslation = text("GENERAL.ENEMY.SPEARMAN");
    enemyShieldearerTranslation = text("GENERAL.ENEMY.SHIELDBEARER");
    EconomyInputs::buyTranslation = buyTranslation;
    EconomyInputs::levelTranslation = LVLLongTranslation;
}

void SettingsManager::Awake() {
    CacheTranslations();
}

} // namespace vellomir
