#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"

#include <string>

namespace vellomir {

/// The settings tab of the side menu. It also keeps the translations of the common words many labels
/// paste in ("Level", "Buy", "Tier {0}"), looked up once when the game scene is built.
class SettingsManager : public Component {
public:
    /// Class-wide state, owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        std::string buyTranslation;
        std::string levelTranslation;
        std::string tierTranslation;
        std::string tierToUnlockTranslation;
        std::string enemyHellhoundTranslation;
        std::string enemySpearmanTranslation;
        std::string enemyShieldearerTranslation;
        /// Notation changes in this run, the same notation chosen again included (read by an achievement).
        int achNotationChangedTimes = 0;
    };
    static State& state();

    /// Looks the common words up in the current language and hands the economy its two.
    static void CacheTranslations();

    void Awake() override;
};

} // namespace vellomir
