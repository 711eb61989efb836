#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace vellomir {

class Camera;
class HUDEvents;
struct RunnerSettings;

/// Keeps the camera on the runner: the runner near the left edge, the stage ahead of it in view.
/// The offset is measured again during the first late frames and after every orientation change.
class CameraController : public Component {
public:
    static constexpr int updatedPlayerPosMax = 5;

    Camera* cameraMain = nullptr;
    GameObject* player = nullptr;
    const RunnerSettings* settings = nullptr;
    /// How far ahead of the runner the camera's centre is.
    float cameraPositionToPlayer = 0;
    int updatedPlayerPos = 0;

    /// Portrait when the screen is taller than wide.
    static bool Portrait();
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Measure();

    /// The window's shape at the last measure: a window turned without the HUD noticing is measured anew.
    bool measuredPortrait_ = false;

    Handle<HUDEvents> hudEvents_;
    SubscriptionToken orientationToken_ = 0;
};

/// Follows the camera (the fireflies fly as its children).
class CameraFollowPoint : public Component {
public:
    GameObject* cameraObject = nullptr;
    void LateUpdate() override;
};

} // namespace vellomir
