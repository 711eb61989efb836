#pragma once

#include "core/GameMode.h"
#include "core/MainControllerState.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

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

    /// Class-wide state; it sits in core so that the subsystems read it without including the session.
    using State = MainControllerState;
    static State& state() { return MainControllerState::Live(); }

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
    /// Seconds since play was last seen, on the away timeline (the record's local time for a record from
    /// before it).
    double SecondsAway(DateTime now) const;
    /// Play is going on: the record's local time and the away timeline move to now.
    void MarkPlaySeen(DateTime now);
    Routine ChangeGameModeFade(GameMode changeTo);
    void PlayClocksAdvance(float dt);
    static void SaveNow();
    static void SetPaused(bool paused);
    static void PauseMusic(bool pauseOn);

    /// Listening to the save manager for saves that keep failing.
    SubscriptionToken savesFailingToken_ = 0;
};

} // namespace vellomir
