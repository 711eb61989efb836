/*
 * Looks up seven common label texts through LanguageManager and keeps them in class-wide state,
 * filled when the component awakes. They are copies, so CacheTranslations has to run again after a
 * language change or labels keep the old words.
 */
#include "localization/SettingsManager.h"

#include "engine/Runtime.h"
#include "localization/LanguageManager.h"

#include <string_view>

namespace vellomir {

SettingsManager::State& SettingsManager::state() {
    return Runtime::State<State>();
}

void SettingsManager::CacheTranslations() {
    // A key without an entry leaves its string empty and writes a log line.
    const auto text = [](std::string_view key) { return LanguageManager::GetTranslation(key); };
    state().buyTranslation = text("GENERAL.BUY");
    state().tierTranslation = text("GENERAL.RESEARCH.TIER");
    state().tierToUnlockTranslation = text("GENERAL.RESEARCH.TOUNLOCK");
    state().enemyHellhoundTranslation = text("GENERAL.ENEMY.HELLHOUND");
    state().enemySpearmanTranslation = text("GENERAL.ENEMY.SPEARMAN");
    state().enemyShieldearerTranslation = text("GENERAL.ENEMY.SHIELDBEARER");
    state().levelTranslation = text("GENERAL.LEVEL");
}

void SettingsManager::Awake() {
    CacheTranslations();
}

} // namespace vellomir
