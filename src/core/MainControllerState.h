#pragma once

#include "core/AwayTimeline.h"
#include "core/GameMode.h"
#include "engine/ClassStates.h"

#include <chrono>

namespace vellomir {

/// The session controller's class-wide state (`MainController::state()`). It sits below the subsystems so
/// that each can read the game mode, the boot-up and the coin value without including the session. It
/// starts afresh with the game, not with a scene reload: a reload after a cloud copy must not run the
/// boot-up or count a restart again.
struct MainControllerState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;

    /// The live runtime's copy.
    static MainControllerState& Live();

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
    /// The clock time away is measured on, and whether it was taken up from the save of this run yet.
    AwayTimeline awayTimeline;
    bool awayTimelineRestored = false;
};

} // namespace vellomir
