/*
 * Places the camera a measured distance ahead of the player in each late frame. updatedPlayerPos
 * counts the frames measured so far; setting it back to 0, by the HUD's orientation event or a
 * change of window shape, starts another updatedPlayerPosMax measurements. Between those the
 * offset is reused.
 */
#include "runner/CameraController.h"

#include "core/HUDEvents.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "runner/RunnerSettings.h"

#include <algorithm>

namespace vellomir {

bool CameraController::Portrait() {
    return Screen::state().height > Screen::state().width;
}

void CameraController::OnEnable() {
    if (HUDEvents* hud = HUDEvents::instance()) {
        // The HUD is remembered so that OnDisable unsubscribes from the same one, and only if it
        // can still be reached.
        hudEvents_ = Handle<HUDEvents>(hud);
        orientationToken_ = hud->OnOrientationChange.Subscribe([this] { updatedPlayerPos = 0; });
    }
}

void CameraController::OnDisable() {
    if (HUDEvents* hud = hudEvents_.Get()) {
        hud->OnOrientationChange.Unsubscribe(orientationToken_);
    }
    hudEvents_.Reset();
}

void CameraController::Measure() {
    const bool portrait = Portrait();
    measuredPortrait_ = portrait;
    cameraMain->orthographicSize =
        portrait ? settings->orthographicSizePortrait : settings->orthographicSizeLandscape;
    // Read after the new size is set, because an orthographic camera's width follows from its
    // size.
    const float halfWidth = cameraMain->HalfWidth();
    // The larger offset wins, which keeps the runner at most 3 units from the left edge: with a
    // factor of 0.8, a half width of 10 gives 8 and one of 20 gives 17.
    cameraPositionToPlayer =
        std::max(halfWidth * settings->cameraPositionToSetPlayerLandscape, halfWidth - 3);
}

void CameraController::LateUpdate() {
    if (cameraMain == nullptr || player == nullptr || settings == nullptr) {
        return;
    }
    if (Portrait() != measuredPortrait_) {
        updatedPlayerPos = 0;
    }
    if (updatedPlayerPos < updatedPlayerPosMax) {
        ++updatedPlayerPos;
        Measure();
    }
    const float height = Portrait() ? settings->cameraHeightPortrait : settings->cameraHeightLandscape;
    transform().SetPosition({player->transform.position().x + cameraPositionToPlayer, height});
}

void CameraFollowPoint::LateUpdate() {
    if (cameraObject != nullptr) {
        transform().SetPosition(cameraObject->transform.position());
    }
}

} // namespace vellomir
