#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Screen.h"
#include "engine/Vector2.h"

#include <vector>

namespace vellomir {

/// Keeps one interface canvas fitted to the screen: applies the player's orientation choice, tells
/// everyone whether the screen is landscape, sets the canvas's reference resolution (1280 × 720 in
/// landscape, 720 × 1280 in portrait), keeps the safe-area panel inside the screen's safe area, and
/// watches for turns, resizes and safe-area changes every half second.
class HUDScaler : public Component {
public:
    static constexpr float orientationCheckSeconds = 0.5f;
    /// Checks run after every change (and at the start), half a second apart.
    static constexpr int confirmingChecks = 5;
    static constexpr float referenceLong = 1280;
    static constexpr float referenceShort = 720;

    /// What the scalers share of the screen, owned by the live runtime (`state()`); every scene starts
    /// afresh.
    struct State {
        bool screenChangeVarsInitialized = false;
        ScreenOrientation lastOrientation = ScreenOrientation::unknown;
        Vector2 lastResolution;
        ScreenRect lastSafeArea;
        /// The screen is landscape now (read by the camera, the fireflies and the gold display).
        bool orientationLandscape = true;
    };
    static State& state();
    /// The live scalers and their event (`runState()`): each scaler joins and leaves by itself.
    struct RunState {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// Every live scaler.
        std::vector<HUDScaler*> helpers;
        /// Raised after every turn or resize.
        Event<> OnResolutionOrOrientationChanged;
    };
    static RunState& runState();

    /// The canvas lays out for this size and scales it to the screen.
    Vector2 referenceResolution{referenceLong, referenceShort};
    /// This canvas has a panel kept inside the safe area; its anchors as fractions of the canvas
    /// from the top-left corner.
    bool hasSafeAreaTransform = true;
    Vector2 safeAreaAnchorMin{0, 0};
    Vector2 safeAreaAnchorMax{1, 1};
    float orientationCheckTimerNow = 0;
    int orientationCheckTimes = 3;

    /// Applies the orientation setting and reads the screen's orientation; does nothing before the
    /// device settings are loaded.
    static void CheckLandscape();
    /// The canvas's scale for a screen of this size: the geometric mean of the width and height ratios
    /// to the reference, so neither side of the layout is squeezed.
    float ScaleFactor(float screenWidth, float screenHeight) const;
    void ApplySafeArea();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void UpdateOrientation();
    void UpdateSafeArea();
    void UpdateResolution();
};

} // namespace vellomir
