#pragma once

#include "challenges/ChallengeCatalogue.h"
#include "challenges/ChallengeRules.h"
#include "core/GameMode.h"
#include "core/MenuTabs.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vellomir {

class GameObject;

/// Owns the challenge flow: the pack overview and the level window, the keys, starting a level,
/// grading and rewarding it, pausing and quitting it. The run places the level and counts its kills
/// (`RunInputs`, `RunOutputs`); the session switches the game mode when asked (`changeGameMode`).
///
/// A first play's key is taken, and its level marked started, when the play is settled (the finish or
/// a quit after a kill), together with its gold and in the same save: a game that stops in the middle
/// of a level has lost neither the key nor the gold.
class ChallengeManager : public Component, public SingleInstance<ChallengeManager> {
public:
    /// Owned by the live runtime (`state()`); a scene starts in the menus with pack 1 chosen.
    struct State {
        /// The chosen pack number (1-based) and level index (0-based).
        int packActive = 1;
        int levelActive = 0;
        /// The level being played (`challengeActive`); nullptr in the menus.
        const ChallengeLevel* challengeActive = nullptr;
        int enemiesTotal = 0;
        /// The running first play has had its key taken.
        bool keyDeducted = false;
        /// The runner's speed step before the level began, given back afterwards.
        int speedStepNowSave = 1;
        /// Scratch star sum of the last star total (`starsNow`).
        int starsNow = 0;
        /// The key warning's "do not warn me again" toggle (`ChallengeHUD.keyWarningOff`).
        bool keyWarningOff = false;
        bool packWindowOpen = false;
        bool levelWindowOpen = false;
        /// The level was paused through its own pause menu.
        bool paused = false;
    };
    static State& state();

    /// What the end of a level granted, for the end splash.
    struct Result {
        int pack = 1;
        int level = 0;
        int starsBefore = 0;
        int starsNow = 0;
        bool goldEnabled = false;
        /// Gold booked during the level (×1) and the gold paid (× stars now + 1).
        double goldBooked = 0;
        double goldPaid = 0;
        int amberPaid = 0;
    };

    /// The packs; the game's own unless a test gives others before the scene starts.
    const ChallengeCatalogue* catalogue = &ChallengeCatalogue::Shipped();
    /// The pause menu of a level.
    GameObject* pauseMenu = nullptr;
    /// `MainController.ChangeGameMode`, installed by the game scene.
    std::function<void(GameMode)> changeGameMode;

    /// Raised when a level ends with its result (the end splash listens).
    Event<const Result&> OnWin;
    /// Raised when a level starts (the challenge HUD sets itself up again).
    Event<> OnLevelStart;
    Result lastResult;

    // The pack overview and the level window.
    void ButtonOpenChallenges(bool open);
    /// A pack tile: opens the level window when the pack is unlocked.
    void ButtonOpenPackTile(int pack);
    void ButtonOpenPack(bool open);
    /// A level button: checks the lock and the keys, warns before a key is spent, then starts.
    void ButtonOpenLevel(int level);
    /// The key warning's confirm control: starts the chosen first play as a paid one.
    void ButtonConfirmKeyWarning();
    /// The key warning's "do not warn me again" toggle.
    void ToggleKeyWarning(bool on);

    /// Listener of `ChallengeEvents.OnChallengeStart`.
    void StartChallenge(bool incomeEnabled);
    /// The run reached the finish: grade, reward, save.
    void ChallengeDone();
    /// End splash: back to the normal run.
    void ButtonEndChallenge();
    /// End splash: the level again. A level already played pays no gold again.
    void ButtonRestartChallenge();
    /// The pause of a level (`MainController.ButtonOpenPauseMenu` in a challenge). Not while the level
    /// is finished: its reward is already settled.
    void ButtonPause();
    /// The level's pause menu: resume, or quit with the kills so far.
    void ButtonPausedChallenge(bool quit);
    /// Leaving the quests tab closes both windows.
    void ResetMenus(MenuTabs tab);
    /// Star total, the one-time star conversion and the key display (start-up).
    void UpdateProgress();

    /// The tiles of the pack overview as they stand now.
    std::vector<ChallengeRules::PackTile> PackTiles() const;
    /// Stars of every pack together, and the most there are.
    int StarsTotal() const;
    int StarsPossible() const;
    /// "<sprite=11> 3"
    std::string KeyDisplayText() const;
    /// The daily key's timer line and the no-key popout's body, with the time left to midnight.
    std::string KeyForFreeTimerText() const;
    std::string NoKeysWarningText() const;
    /// The level is being played (started or finished, until the game is back in the normal run).
    bool InLevel() const;
    bool LevelFinished() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseStart(bool incomeEnabled);
    /// The first play's key, taken once; the level counts as started from then on.
    void TakeKey();
    void StarTotalUpdate();
    Routine EndChallengeRoutine();
    static void SetTimeRunning(bool running);
    static void SaveNow();

    std::array<SubscriptionToken, 3> tokens_{};
};

} // namespace vellomir
