#pragma once

#include "core/GameMode.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <chrono>
#include <string>

namespace vellomir {

class GameObject;

/// Runs the game around the other managers: sets them up in a fixed order, keeps the play clocks,
/// pays the income earned while the game was closed or paused, runs the daily reset, switches
/// between the normal run and a challenge, runs the pause menu, and saves whenever the application
/// loses focus, is suspended or quits.
class MainController : public Component, public SingleInstance<MainController> {
public:
    using GameMode = vellomir::GameMode;

    /// Class-wide state, owned by the live runtime (`state()`). It starts afresh with the game, not with a
    /// scene reload: a reload after a cloud copy must not run the boot-up or count a restart again.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// Gold value of one plain coin; the enemies read it when they drop coins.
        double coinValueEffective = 0;
        /// The pause menu (or a challenge pause) is open.
        bool gamePaused = false;
        bool openingFadeDone = false;
        /// Set once per run of the game, on the first late frame after the first-start character choice; many
        /// components do nothing per frame until then.
        bool bootupDone = false;
        /// Display clocks, whole seconds, rebuilt from the record's seconds.
        std::chrono::seconds timeActivePlay{0};
        std::chrono::seconds timeSpeedStepMaxed{0};
        std::chrono::seconds timeThisSession{0};
        std::chrono::seconds timeThisAscension{0};
        /// Seconds played since the game started.
        float timeThisSessionSeconds = 0;
        GameMode gameMode = GameMode::normal;
        /// The time scale as the game sets it: 1 running, 0 paused.
        float timeValue = 1;
        int counter = 0;
        /// The first away-income check has run.
        bool idleProgressChecked = false;
    };
    static State& state();

    // Menu objects of the scene, shown and hidden from here.
    GameObject* firstSkinChoiceMenu = nullptr;
    GameObject* pauseMenuSteam = nullptr;
    GameObject* pauseMenuMobile = nullptr;
    /// The pause menu in use.
    GameObject* pauseMenu = nullptr;
    GameObject* mainMenuButton = nullptr;
    GameObject* challengeMenuButton = nullptr;

    /// Seconds the pause menu has been open (real time).
    float timeInPause = 0;
    /// Seconds since the last calendar-day check.
    float timer = 0;
    /// Colour tag of the away time on the away-income toast.
    std::string AFKTimerColor;
    DateTime thisSessionStartTime;

    /// Re-runs the set-up of the managers: after start-up, every ascension and every star reset.
    void RefreshRun();
    /// Switches between the normal run and a challenge behind a screen fade.
    void ChangeGameMode(GameMode changeTo);
    /// Recomputes `coinValueEffective` from the modifiers and the running income.
    static void UpdateCoinValue();
    /// Pays the income earned since the last frame before the absence.
    void CheckOfflineProgress(bool skipOfflineCheck = false);
    /// Gold earned away for this share of the running income per second and these seconds.
    static double IdleIncome(float awayIncomePercent, double idleTimeDouble);
    /// Pays out the away-income bank a second time (the double-income button).
    void IdleIncomeBankOpen();
    /// Detects a new calendar day and runs the daily reset.
    void CheckDaysPlayed();
    void DailyReset();
    /// Time left until local midnight, "hh:mm:ss".
    static std::string ReturnDailyResetTimer();
    void ButtonOpenPauseMenu();
    /// Closes the pause menu; with `exitGame` saves and quits instead.
    void ButtonPauseMenu(bool exitGame);
    /// Records the first time the income and the gold reach each power of ten.
    void AnalyticsCheck();
    static void AnalyticsCustom(const std::string& eventText);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Routine OfflineGainPopout(double idleIncome, std::string idleTimeString);
    Routine ChangeGameModeFade(GameMode changeTo);
    void PlayClocksAdvance(float dt);
    static void SaveNow();
    static void SetPaused(bool paused);
    static void PauseMusic(bool pauseOn);

    /// Listening to the save manager for saves that keep failing.
    SubscriptionToken savesFailingToken_ = 0;
};

} // namespace vellomir
