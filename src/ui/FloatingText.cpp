/*
 * Ages a text each frame, raising and fading it until its time is up and its object is destroyed.
 */
#include "ui/FloatingText.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <algorithm>

namespace vellomir {

float FloatingText::Opacity() const {
    // At age 0.3 of 1.2 seconds this is 0.75; a life of 0 skips the division.
    return lifeSeconds > 0 ? std::clamp(1.0f - age / lifeSeconds, 0.0f, 1.0f) : 0.0f;
}

void FloatingText::Update() {
    const float step = Time::state().deltaTime;
    age += step;
    if (lifeSeconds > 0) {
        gameObject().transform.localPosition.y += riseUnits * step / lifeSeconds;
    }
    if (age >= lifeSeconds && !gameObject().isDestroying()) {
        gameObject().runtime().Destroy(gameObject());
    }
}

} // namespace vellomir
