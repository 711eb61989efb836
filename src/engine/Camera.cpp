/*
 * Converts between screen pixels and world units and finds the camera in use. Both conversions
 * derive their scale from the orthographic size and the screen height, so width only affects how
 * much is seen sideways. They are inverses of each other while the size is above zero.
 */
#include "engine/Camera.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace vellomir {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";

float ScreenHeight() {
    // At least one pixel, so the conversions never divide by zero before the screen has a size.
    return Screen::state().height > 0 ? static_cast<float>(Screen::state().height) : 1.0f;
}

} // namespace

float Camera::aspect() const {
    return Screen::state().height > 0 && Screen::state().width > 0
               ? static_cast<float>(Screen::state().width) / ScreenHeight()
               : 1.0f;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
    // The view is twice the orthographic size high: size 5 on 1000 pixels gives 0.01 units per
    // pixel.
    const float unitsPerPixel = 2 * orthographicSize / ScreenHeight();
    const Vector2 centre = transform().position();
    // Measured from the screen's middle; y is subtracted because it grows downwards on screen and
    // upwards in the world.
    return {centre.x + (screenPoint.x - static_cast<float>(Screen::state().width) / 2) * unitsPerPixel,
            centre.y - (screenPoint.y - ScreenHeight() / 2) * unitsPerPixel};
}

Vector2 Camera::WorldToScreenPoint(Vector2 worldPoint) const {
    // With a size of zero or less, every world point lands on the screen's centre.
    const float pixelsPerUnit = orthographicSize > 0 ? ScreenHeight() / (2 * orthographicSize) : 0.0f;
    const Vector2 centre = transform().position();
    return {static_cast<float>(Screen::state().width) / 2 + (worldPoint.x - centre.x) * pixelsPerUnit,
            ScreenHeight() / 2 - (worldPoint.y - centre.y) * pixelsPerUnit};
}

Camera* Camera::main() {
    if (!Runtime::Exists()) {
        return nullptr;
    }
    Camera* first = nullptr;
    for (const auto& object : Runtime::Current().objects()) {
        if (object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (!camera->isActiveAndEnabled()) {
                continue;
            }
            if (object->CompareTag(kMainCameraTag)) {
                // A tagged camera wins at once, even if an untagged one came earlier in the list.
                return camera;
            }
            if (first == nullptr) {
                first = camera;
            }
        }
    }
    return first;
}

} // namespace vellomir
