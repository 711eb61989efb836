/*
 * Shows an object at twice its size and shrinks it evenly to its normal scale, one step a frame.
 * The routine holds a handle, because the object may be destroyed between two frames; it then
 * simply ends.
 */
#include "ui/UnlockButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace vellomir {

void UnlockButtonAnimation::UnlockButtonsAnimation(GameObject& object) {
    object.SetActive(true);
    // Set at once, since the routine first writes a scale one frame later.
    object.transform.localScale = {startScale, startScale};
    StartRoutine(Animate(Handle<GameObject>(object)));
}

Routine UnlockButtonAnimation::Animate(Handle<GameObject> object) {
    float elapsed = 0;
    while (elapsed < durationSeconds) {
        co_await NextFrame{};
        elapsed += Time::state().deltaTime;
        GameObject* shown = object.Get();
        if (shown == nullptr) {
            co_return;
        }
        const float blend = std::clamp(elapsed / durationSeconds, 0.0f, 1.0f);
        // After 0.5 s blend is 0.25 and the scale 2 - 0.25 = 1.75.
        const float scale = startScale + (1.0f - startScale) * blend;
        shown->transform.localScale = {scale, scale};
    }
    if (GameObject* shown = object.Get()) {
        shown->transform.localScale = {1, 1};
    }
}

} // namespace vellomir
