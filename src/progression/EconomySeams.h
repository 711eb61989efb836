#pragma once

#include "core/MenuTabs.h"
#include "engine/ClassStates.h"

#include <functional>
#include <string>
#include <string_view>

namespace vellomir {

/// What the buildings and the research read from the subsystems around them: the open side-menu tab, the
/// achievements earned, the running firefly events, the store boost and the holidays. Each owner writes its
/// value here as it changes, so the income and modifier rules stay testable without those components.
struct EconomyInputs {
    /// Owned by the live runtime (`state()`); every scene starts with no events, boosts or holidays.
    struct State {
        /// The side-menu tab showing (`HUDSideMenu`); buildings are discovered while it is the buildings tab.
        MenuTabs activeMenuTab = MenuTabs::buildings;
        /// Achievements earned (`AchievementManager::achievementsDone`).
        int achievementsDone = 0;
        /// Gemstone chances are multiplied by this: 1 normally, 5 while a gemstone fever runs.
        float gemstoneFeverEffective = 1.0f;
        /// Income boosts of the running firefly events, as fractions added to 1.
        float increaseMpSByEffective = 0.0f;
        float increaseGpsBIGByEffective = 0.0f;
        /// The store's temporary income boost as a factor (1 = none).
        float shopGpsBoostByEffective = 1.0f;
        /// The weather boost that serves both holidays, as a fraction added to 1.
        float snowStormGpsBoostByEffective = 0.0f;
        bool christmasActive = false;
        bool springFestivalActive = false;
    };
    static State& state();
};

/// The highest speed step the runner can reach. The research writes it (4 + the bought steps, or 1 before
/// speed steps are unlocked), the runner takes 4 when it comes on stage before any research has, and a
/// challenge writes its own step. Whatever is written here, the runner never goes past step 20, the end of
/// its tables. It carries on through a rebuilt scene, as the step itself does.
struct SpeedStepMax {
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        int speedStepMaxEffective = 0;
    };
    static State& state();
};

/// What the buildings and the research ask of the subsystems around them. Each owner installs its
/// operation here when it starts; an empty one is skipped.
struct EconomyHooks {
    /// Owned by the live runtime (`state()`); every scene starts with none installed.
    struct State {
        /// Re-derive the firefly events' chances from new modifiers (`FireflyEvents::UpdateChanceValues`).
        std::function<void()> updateFireflyChances;
        /// `AudioManager.Play` by sound name ("buildingBuy", "upgradeBuy", "ascend", "skillBuy", ...).
        std::function<void(std::string_view)> playSound;
    };
    static State& state();

    static void Call(const std::function<void()>& hook) {
        if (hook) {
            hook();
        }
    }
    static void PlaySound(std::string_view sound);
};

/// What the research publishes for the components that read it every frame: the katana's range level
/// (`AbilityController`), the enemy waves and the enemy kinds opened by tiers (`StageEnemySpawner`), and the
/// upgrades tab's layout requests (`HUDManager`).
struct EconomyOutputs {
    /// Owned by the live runtime (`state()`). The defaults are those of a run without any bonus.
    struct State {
        int katanaSlashRangeLevel = 0;
        /// Share of an enemy section's places that hold an enemy: 0.2 to 1.0.
        float enemyWaveDensityEffective = 0.2f;
        /// Distance between enemy sections: 35 down to 15.
        float distanceToSpawnNextClusterNormal = 35.0f;
        /// Research tiers open that bring an enemy kind to the stage.
        int tierEnemiesUnlocked = 0;
        /// The upgrades tab must be laid out again / sorted again.
        bool upgradeLayoutUpdateNeeded = false;
        bool upgradeTabSorted = false;
    };
    static State& state();
};

} // namespace vellomir
