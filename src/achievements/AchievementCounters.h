#pragma once

#include "core/PlayerData.h"
#include "engine/DateTime.h"

#include <array>

namespace vellomir {

/// Everything the achievement goals read, taken at one moment: the saved record and the live figures of
/// the run (speed step, abilities, fireflies, menus …). The game fills it from its components
/// (`ReadLiveAchievementCounters`); tests fill it by hand, so every goal can be checked headless.
struct AchievementCounters {
    static constexpr int speedSteps = 21;

    /// The saved record; never null.
    const PlayerData* record = nullptr;
    DateTime now;

    bool inChallenge = false;
    double coinValueEffective = 0;

    // Research unlocks.
    bool achievementsUnlocked = false;
    bool achievementsUnlockedThisSession = false;
    bool ropeHookUnlocked = false;
    bool shurikenVortexUnlocked = false;
    bool energyUnlocked = false;
    bool challengesUnlocked = false;

    // Buildings and research.
    int highestQuantityBought = 0;
    int buildingsTotal = 0;
    int tiersComplete = 0;
    bool firstTierComplete = false;

    /// Elixir of the last ascension since start-up; negative before the first.
    double elixirGotThisAscension = -1;
    int zoneAscendOrder = 0;
    int zoneVisitContin = 0;
    int zoneVisitContinGoal = 10;

    // The runner.
    int speedStepNow = 1;
    std::array<float, speedSteps> speedStepActiveCounter{};
    float spamButtonKatanaAchieveTimer = 0;
    float spamButtonTotalAchieveTimer = 0;
    int pickyNinja = 0;
    int timesEnergyButtonPressed = 0;

    // Abilities.
    bool shieldbearerReversedEarned = false;
    int vortexEnemiesDestroyedInOneAction = 0;
    float timedTotalTimer = 0;
    bool energyOn = false;
    bool ropeHookUsedWithEnergy = false;
    bool shurikenVortexUsedWithEnergy = false;
    /// Share of the bar when energy was last switched on; negative before the first time.
    float energyActivatedAtPercent = -1;
    /// No control pressed since energy was last switched on.
    bool energyAfk = false;
    float energyTimeAfterEnded = 0;
    int firefliesDestroyedThisEnergyCycle = 0;
    float effectiveEnergyTimerNow = 0;

    // Fireflies.
    bool fireflyDestroyedJustAfterAppear = false;
    bool fireflyDestroyedAfterDisappear = false;

    // The achievements themselves.
    int achievementsDone = 0;
    bool restartGameEarnable = false;

    // Settings, looks and links.
    bool discordOpened = false;
    bool redditOpened = false;
    int skinChanges = 0;
    int multilingualTimes = 0;
    int notationChangedTimes = 0;
    bool openMenusInOrderEarned = false;
    bool cloudSavingOpened = false;
};

} // namespace vellomir
