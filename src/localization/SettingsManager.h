#pragma once

#include "engine/Component.h"

#include <string>

namespace vellomir {

/// The settings tab of the side menu. It also keeps the translations of the common words many labels
/// paste in ("Level", "Buy", "Tier {0}"), looked up once when the game scene is built.
class SettingsManager : public Component {
public:
    static inline std::string buyTranslation;
    static inline std::string tierTranslation;
    static inline std::string tierToUnlockTranslation;
    static inline std::string enemyHellhoundTranslation;
    static inline std::string enemySpearmanTranslation;
    static inline std::string enemyShieldearerTranslation;

    /// Looks the common words up in the current language and hands the economy its two.
    static void CacheTranslations();

    void Awake() override;
};

} // namespace vellomir
