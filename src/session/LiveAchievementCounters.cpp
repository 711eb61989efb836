/*
 * Gathers figures scattered over the managers' shared state into one `AchievementCounters`, so
 * that goals can be judged without knowing where each figure lives. It only reads: nothing in the
 * running game is changed or reset here. Most sources are class-wide state that can be read
 * without an instance; the ascension is the exception and is checked for null. The figures belong
 * to the moment of the call, so a later judgement needs a new reading.
 */
#include "session/LiveAchievementCounters.h"

#include "abilities/AbilityController.h"
#include "abilities/AbilityShurikenVortex.h"
#include "achievements/AchievementManager.h"
#include "core/AbilityEnergy.h"
#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "customization/SkinManager.h"
#include "engine/Clock.h"
#include "fireflies/FireflySpawner.h"
#include "localization/LanguageManager.h"
#include "localization/SettingsManager.h"
#include "progression/Ascending.h"
#include "progression/BuildingManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "runner/PlayerController.h"
#include "runner/StageGenerator.h"
#include "ui/HUDSideMenu.h"
#include "ui/SocialSharing.h"

#include <algorithm>

namespace vellomir {

AchievementCounters ReadLiveAchievementCounters() {
    AchievementCounters c;
    // A borrowed pointer to the live record: the result does not own it and must not be kept
    // beyond the record's life. Without a record it is null.
    c.record = Data::data().get();
    c.now = Clock::Device().Now();

    const MainControllerState& main = MainControllerState::Live();
    // Reduced to a yes or no, so goals need not know the game modes.
    c.inChallenge = main.gameMode == GameMode::challenge;
    c.coinValueEffective = main.coinValueEffective;
    c.discordOpened = SocialSharing::state().discordOpened;
    c.redditOpened = SocialSharing::state().redditOpened;

    const Upgrades& upgrades = Upgrade::state().upgrade;
    c.achievementsUnlocked = upgrades.achievementsUnlocked;
    c.achievementsUnlockedThisSession = upgrades.achievementsUnlockedThisSession;
    c.ropeHookUnlocked = upgrades.ropeHookUnlocked;
    c.shurikenVortexUnlocked = upgrades.shurikenVortexUnlocked;
    c.energyUnlocked = upgrades.energyUnlocked;
    c.challengesUnlocked = upgrades.challengesUnlocked;

    // The highest quantity comes from the run's state and the building total from the general
    // state; these are two separate records of the same class.
    c.highestQuantityBought = BuildingManager::runState().highestQuantityBought;
    c.buildingsTotal = BuildingManager::state().buildingsTotal;
    c.tiersComplete = UpgradeManager::state().tiersComplete;
    c.firstTierComplete = UpgradeManager::state().firstTierComplete;

    // Without an ascension object the field keeps the value it was constructed with.
    if (const Ascending* ascending = Ascending::instance()) {
        c.elixirGotThisAscension = ascending->elixirGotThisAscension;
    }
    const StageGenerator::State& stage = StageGenerator::state();
    c.zoneAscendOrder = stage.achZoneAscendOrder;
    c.zoneVisitContin = stage.achZoneVisitContin;
    c.zoneVisitContinGoal = stage.achZoneVisitContinGoal;

    const PlayerController::State& runner = PlayerController::state();
    c.speedStepNow = runner.speedStepNow;
    // Copies no more than the shorter of the two arrays holds, so neither is overrun if their
    // sizes differ. With 12 counters in the runner and room for 10, the first 10 are copied; with
    // 10 and room for 12, the last two keep their initial values.
    std::copy_n(runner.speedStepActiveCounter.begin(),
                std::min(runner.speedStepActiveCounter.size(), c.speedStepActiveCounter.size()),
                c.speedStepActiveCounter.begin());
    c.spamButtonKatanaAchieveTimer = runner.spamButtonKatanaAchieveTimer;
    c.spamButtonTotalAchieveTimer = runner.spamButtonTotalAchieveTimer;
    c.pickyNinja = runner.achPickyNinja;
    c.timesEnergyButtonPressed = runner.timesEnergyButtonPressed;

    c.shieldbearerReversedEarned = RunOutputs::state().achShieldbearerReversedEarned;
    c.vortexEnemiesDestroyedInOneAction = AbilityShurikenVortex::state().enemiesDestroyedInOneAction;
    c.timedTotalTimer = AbilityController::state().achTimedTotalTimer;
    // Taken by reference to avoid copying the whole energy state; its single figures are copied
    // below.
    const AbilityEnergy::State& energy = AbilityEnergy::state();
    c.energyOn = energy.energyOn;
    c.ropeHookUsedWithEnergy = energy.ropeHookUsedWithEnergy;
    c.shurikenVortexUsedWithEnergy = energy.shurikenVortextUsedWithEnergy;
    c.energyActivatedAtPercent = energy.energyActivatedAtPercent;
    c.energyAfk = energy.afk;
    c.energyTimeAfterEnded = energy.energyTimeAfterEnded;
    c.firefliesDestroyedThisEnergyCycle = energy.firefliesDestroyedThisEnergyCycle;
    c.effectiveEnergyTimerNow = energy.achieveEffectiveEnergyTimerNow;

    c.fireflyDestroyedJustAfterAppear = FireflySpawner::state().achFireflyDestroyedJustAfterAppear;
    c.fireflyDestroyedAfterDisappear = FireflySpawner::state().achFireflyDestroyedAfterDisappear;

    // The achievement manager's own tallies are passed along too, so goals about achievements are
    // judged from the same reading as the others.
    c.achievementsDone = AchievementManager::state().achievementsDone;
    c.restartGameEarnable = AchievementManager::state().achRestartGameEarnable;
    c.skinChanges = SkinManager::state().achSkinChanges;
    c.multilingualTimes = LanguageManager::state().achMultilingualTimes;
    c.notationChangedTimes = SettingsManager::state().achNotationChangedTimes;
    c.openMenusInOrderEarned = HUDSideMenu::runState().achOpenMenusInOrderEarned;
    return c;
}

} // namespace vellomir
