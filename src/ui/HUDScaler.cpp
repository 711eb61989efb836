/*
 * Follows the screen's orientation, size and safe area and passes changes on to the interface
 * canvases. Each scaler enters the shared helpers list in Awake and leaves it in OnDestroy, while
 * Update polls on a timer and compares the screen with the last values seen, which the scalers
 * share. The scaler that notices a change therefore refreshes the whole list, not just itself.
 * CheckLandscape turns the saved choice into an orientation request, and the orientation the
 * screen reports into the canvases' reference resolution.
 */
#include "ui/HUDScaler.h"

#include "core/DataLocal.h"
#include "core/HUDEvents.h"
#include "core/ScreenOrientationNow.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "persistence/SaveLoadManager.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::state().width), static_cast<float>(Screen::state().height)};
}

} // namespace

HUDScaler::State& HUDScaler::state() {
    return Runtime::State<State>();
}

HUDScaler::RunState& HUDScaler::runState() {
    return Runtime::State<RunState>();
}

void HUDScaler::CheckLandscape() {
    const SaveLoadManager* saves = SaveLoadManager::instance();
    // Until the local data is loaded the saved choice is not read, so nothing is requested and the
    // landscape flag and reference resolutions stay as they were.
    if (saves == nullptr || !saves->localLoadingDone) {
        return;
    }
    switch (DataLocal::dataLocal().screenOrientation) {
    case ScreenOrientationNow::Portrait:
        Screen::state().orientationRequest = ScreenOrientation::portrait;
        break;
    case ScreenOrientationNow::landscape:
        // A screen already in landscapeRight keeps that side and any other orientation asks for
        // landscapeLeft, so applying the setting again does not flip the picture.
        Screen::state().orientationRequest = Screen::state().orientation == ScreenOrientation::landscapeRight
                                                 ? ScreenOrientation::landscapeRight
                                                 : ScreenOrientation::landscapeLeft;
        break;
    case ScreenOrientationNow::autoRotate:
        Screen::state().orientationRequest = ScreenOrientation::autoRotation;
        break;
    }
    switch (Screen::state().orientation) {
    case ScreenOrientation::portrait:
    case ScreenOrientation::portraitUpsideDown:
        state().orientationLandscape = false;
        break;
    case ScreenOrientation::landscapeLeft:
    case ScreenOrientation::landscapeRight:
        state().orientationLandscape = true;
        break;
    // These values do not tell which way the screen lies, so the last known landscape flag stands.
    case ScreenOrientation::unknown:
    case ScreenOrientation::autoRotation:
        break;
    }
    for (HUDScaler* scaler : runState().helpers) {
        scaler->referenceResolution = state().orientationLandscape ? Vector2{referenceLong, referenceShort}
                                                                   : Vector2{referenceShort, referenceLong};
    }
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->OrientationChange();
    }
}

float HUDScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        return 1;
    }
    // With a 1280 × 720 reference, a 1920 × 1080 screen gives sqrt(1.5 × 1.5) = 1.5, and a 2560 ×
    // 720 screen gives sqrt(2 × 1), about 1.41.
    return std::sqrt((screenWidth / referenceResolution.x) * (screenHeight / referenceResolution.y));
}

void HUDScaler::ApplySafeArea() {
    if (!hasSafeAreaTransform || Screen::state().width <= 0 || Screen::state().height <= 0) {
        return;
    }
    const ScreenRect safe = Screen::state().safeArea;
    const auto width = static_cast<float>(Screen::state().width);
    const auto height = static_cast<float>(Screen::state().height);
    // On a screen 2000 wide, a safe area that starts at 100 and is 1800 wide gives the anchors
    // 0.05 and 0.95. The clamp holds a rectangle that reaches past the screen within 0 to 1.
    safeAreaAnchorMin = {std::clamp(safe.x / width, 0.0f, 1.0f), std::clamp(safe.y / height, 0.0f, 1.0f)};
    safeAreaAnchorMax = {std::clamp((safe.x + safe.width) / width, 0.0f, 1.0f),
                         std::clamp((safe.y + safe.height) / height, 0.0f, 1.0f)};
}

void HUDScaler::Awake() {
    // The scaler joins the list before CheckLandscape runs, because that call sets the reference
    // resolution only on listed scalers. The search keeps it from being listed twice.
    if (std::find(runState().helpers.begin(), runState().helpers.end(), this) == runState().helpers.end()) {
        runState().helpers.push_back(this);
    }
    CheckLandscape();
    if (!state().screenChangeVarsInitialized) {
        state().lastOrientation = Screen::state().orientation;
        state().lastResolution = ScreenSize();
        state().lastSafeArea = Screen::state().safeArea;
        state().screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void HUDScaler::OnDestroy() {
    // The list outlives the scene, so a destroyed scaler left in it would be a dangling pointer
    // for the loops in CheckLandscape and UpdateSafeArea.
    runState().helpers.erase(std::remove(runState().helpers.begin(), runState().helpers.end(), this),
                             runState().helpers.end());
}

void HUDScaler::Update() {
    // The watch runs on real time: a paused game still follows a turned phone.
    orientationCheckTimerNow -= Time::state().unscaledDeltaTime;
    if (orientationCheckTimerNow > 0) {
        return;
    }
    orientationCheckTimerNow = orientationCheckSeconds;
    const Vector2 resolution = ScreenSize();
    const bool changed = Screen::state().orientation != state().lastOrientation ||
                         !(Screen::state().safeArea == state().lastSafeArea) ||
                         resolution.x != state().lastResolution.x || resolution.y != state().lastResolution.y;
    // A change is applied at once and repeated on the next five quiet checks, about 2.5 seconds in
    // all; another change restarts the count.
    if (changed) {
        orientationCheckTimes = confirmingChecks;
    } else if (orientationCheckTimes > 0) {
        --orientationCheckTimes;
    } else {
        return;
    }
    UpdateOrientation();
    UpdateSafeArea();
    UpdateResolution();
}

void HUDScaler::UpdateOrientation() {
    state().lastOrientation = Screen::state().orientation;
    state().lastResolution = ScreenSize();
    CheckLandscape();
    runState().OnResolutionOrOrientationChanged.Raise();
}

void HUDScaler::UpdateSafeArea() {
    state().lastSafeArea = Screen::state().safeArea;
    for (HUDScaler* scaler : runState().helpers) {
        scaler->ApplySafeArea();
    }
}

// Raises the same event as UpdateOrientation, so listeners are called twice in each applied check
// and must tolerate repeats.
void HUDScaler::UpdateResolution() {
    state().lastResolution = ScreenSize();
    runState().OnResolutionOrOrientationChanged.Raise();
}

} // namespace vellomir
