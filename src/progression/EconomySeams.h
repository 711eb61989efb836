#pragma once

#include "ui/MenuTabs.h"

#include <functional>
#include <string>
#include <string_view>

namespace vellomir {

/// What the buildings and the research read from the subsystems around them: the open side-menu tab, the
/// achievements earned, the running firefly events, the store boost and the holidays. Each owner writes its
/// value here as it changes, so the income and modifier rules stay testable without those components.
struct EconomyInputs {
    /// The side-menu tab showing (`HUDSideMenu`); buildings are discovered while it is the buildings tab.
    static inline MenuTabs activeMenuTab = MenuTabs::buildings;
    /// Achievements earned (`AchievementManager::achievementsDone`).
    static inline int achievementsDone = 0;
    /// Gemstone chances are multiplied by this: 1 normally, 5 while a gemstone fever runs.
    static inline float gemstoneFeverEffective = 1.0f;
    /// Income boosts of the running firefly events, as fractions added to 1.
    static inline float increaseMpSByEffective = 0.0f;
    static inline float increaseGpsBIGByEffective = 0.0f;
    /// The store's temporary income boost as a factor (1 = none).
    static inline float shopGpsBoostByEffective = 1.0f;
    /// The weather boost that serves both holidays, as a fraction added to 1.
    static inline float snowStormGpsBoostByEffective = 0.0f;
    static inline bool christmasActive = false;
    static inline bool springFestivalActive = false;
    /// Texts of the buttons, from the translation tables ("GENERAL.BUY", "GENERAL.LEVEL").
    static inline std::string buyTranslation;
    static inline std::string levelTranslation;

    /// Back to a scene with no events, boosts or holidays .
    static void Reset() {
        activeMenuTab = MenuTabs::buildings;
        achievementsDone = 0;
        gemstoneFeverEffective = 1.0f;
        increaseMpSByEffective = 0.0f;
        increaseGpsBIGByEffective = 0.0f;
        shopGpsBoostByEffective = 1.0f;
        snowStormGpsBoostByEffective = 0.0f;
        christmasActive = false;
        springFestivalActive = false;
        buyTranslation.clear();
        levelTranslation.clear();
    }
};

/// What the buildings and the research ask of the subsystems around them. Each owner installs its
/// operation here when it starts; an empty one is skipped.
struct EconomyHooks {
    /// Re-derive the firefly events' chances from new modifiers (`FireflyEvents::UpdateChanceValues`).
    static inline std::function<void()> updateFireflyChances;
    /// `AudioManager.Play` by sound name ("buildingBuy", "upgradeBuy", "ascend", "skillBuy", ...).
    static inline std::function<void(std::string_view)> playSound;

    static void Call(const std::function<void()>& hook) {
        if (hook) {
            hook();
        }
    }
    static void PlaySound(std::string_view sound) {
        if (playSound) {
            playSound(sound);
        }
    }
    static void Reset() {
        updateFireflyChances = nullptr;
        playSound = nullptr;
    }
};

/// What the research publishes for the components that read it every frame: the katana's range level
/// (`AbilityController`), the enemy waves and the enemy kinds opened by tiers (`StageEnemySpawner`), and the
/// upgrades tab's layout requests
/// (`HUDManager`). The defaults are those of a run without any bonus.
struct EconomyOutputs {
    static inline int katanaSlashRangeLevel = 0;
    /// Share of an enemy section's places that hold an enemy: 0.2 to 1.0.
    static inline float enemyWaveDensityEffective = 0.2f;
    /// Distance between enemy sections: 35 down to 15.
    static inline float distanceToSpawnNextClusterNormal = 35.0f;
    /// Research tiers open that bring an enemy kind to the stage.
    static inline int tierEnemiesUnlocked = 0;
    /// The upgrades tab must be laid out again / sorted again.
    static inline bool upgradeLayoutUpdateNeeded = false;
    static inline bool upgradeTabSorted = false;

    static void Reset() {
        katanaSlashRangeLevel = 0;
        enemyWaveDensityEffective = 0.2f;
        distanceToSpawnNextClusterNormal = 35.0f;
        tierEnemiesUnlocked = 0;
        upgradeLayoutUpdateNeeded = false;
        upgradeTabSorted = false;
    }
};

} // namespace vellomir
