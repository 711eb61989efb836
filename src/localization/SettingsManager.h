#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>

namespace vellomir {

/// The settings tab of the side menu. It also keeps the translations of the common words many labels
/// paste in ("Level", "Buy", "Tier {0}"), looked up once when the game scene is built, and the inline
/// icons every text can show.
class SettingsManager : public Component {
public:
    static inline std::string timeDay;
    static inline std::string timeHour;
    static inline std::string timeMinute;
    static inline std::string timeSeconds;
    static inline std::string MPSTranslation;
    static inline std::string LVLShortTranslation;
    static inline std::string LVLLongTranslation;
    static inline std::string offlineForTranslation;
    static inline std::string adsTranslation;
    static inline std::string noConnectionTranslation;
    static inline std::string dailyChristmasGiftTranslation;
    static inline std::string noConnectionToCloudTranslation;
    static inline std::string oldGameVersionTranslation;
    static inline std::string buyTranslation;
    static inline std::string tierTranslation;
    static inline std::string tierToUnlockTranslation;
    static inline std::string challengePackTranslation;
    static inline std::string enemyHellhoundTranslation;
    static inline std::string enemySpearmanTranslation;
    static inline std::string enemyShieldearerTranslation;

    static constexpr std::string_view CoinTranslation = "<sprite=0>";
    static constexpr std::string_view GoldTotalIcon = "<sprite=9>";
    static constexpr std::string_view GoldPerSecondIcon = "<sprite=10>";
    static constexpr std::string_view ResearchIcon = "<sprite=5>";
    static constexpr std::string_view ElixirIcon = "<sprite=6>";
    static constexpr std::string_view AdIcon = "<sprite=7>";
    static constexpr std::string_view AmberIcon = "<sprite=8>";
    static constexpr std::string_view BuildingsIcon = "<sprite=13>";
    static constexpr std::string_view KeyIcon = "<sprite=11>";
    static constexpr std::string_view StarIcon = "<sprite=12>";
    static constexpr std::string_view StarEmptyIcon = "<sprite=14>";

    /// Looks the common words up in the current language and hands the economy its two.
    static void CacheTranslations();

    void Awake() override;
};

} // namespace vellomir
