#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellomir {

/// The screens a start may show before the game opens, one after the other and each only when needed.
enum class StartScreen { none, terms, whatsNew, winterSolstice, springFestival };

/// The start scene's flow once the record is loaded: the terms on the first start, what's new after an
/// update, the holiday announcement, then the game scene. Each screen's button moves the flow on at the
/// next frame; from the fifth press of a start button on, the game opens at once (a screen that will not
/// go away never locks a player out).
class StartupManager : public Component, public SingleInstance<StartupManager> {
public:
    static constexpr int safetyPresses = 5;

    /// Owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// A front end shows the screens and waits for the player (the window); without one (the headless
        /// driver) the start goes straight on, accepting nothing on the player's behalf.
        bool screensWait = false;
        /// The game scene has been asked for from this start scene.
        bool startupDone = false;
    };
    static State& state();

    int safetyCounter = 0;

    /// The screen standing now (none once the game scene is on its way).
    StartScreen screen() const { return screen_; }

    /// Presses the button of the screen standing now (nothing when none stands).
    void ButtonContinue();
    void ButtonTermsOfServiceAccept();
    void ButtonWhatsNewSeen();
    void ButtonWinterSolsticeSeen();
    void ButtonSpringFestivalSeen();

    void Awake() override;
    void Update() override;

private:
    StartScreen PendingScreen() const;
    void SafetyCounter();
    void OpenGame();

    StartScreen screen_ = StartScreen::none;
};

} // namespace vellomir
