/*
 * Moves a firefly in a straight line beside the camera's follow point and records its time on and
 * off screen. SetCoordinates must run first, since FixedUpdate does nothing until `ready` is set.
 * Each fixed step then moves it, removes it when it is too far away, and updates the flags and
 * timers that PlayerClick and Destroyed turn into achievements and click records.
 */
#include "fireflies/Firefly.h"

#include "core/Data.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "fireflies/FireflySpawner.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

void Firefly::SetCoordinates(Vector2 direction, float safetyMultiplier) {
    // A smaller multiplier gives a larger firefly: 0.8 scales it by 1.2, and 1 leaves it as it is.
    // The scale is multiplied in place, so a second call would compound it.
    const float grow = 2.0f - safetyMultiplier;
    transform().localScale *= grow;
    velocityValue = direction * speed;
    if (spriteRenderer != nullptr) {
        spriteRenderer->flipX = direction.x < 0;
    }
    ready = true;
}

void Firefly::PlayerClick() {
    // The timer counts only steps spent on screen and is still 0 before the first of them, so a
    // tap that early counts as well.
    if (hasAppearedTimer <= quickCatchSeconds) {
        FireflySpawner::state().achFireflyDestroyedJustAfterAppear = true;
    }
    ++playerClicksOnThisEnemy;
    if (PlayerData* data = Data::data().get()) {
        data->highestPlayerClicksOnOneFireflyLifetime =
            std::max(data->highestPlayerClicksOnOneFireflyLifetime, playerClicksOnThisEnemy);
        data->highestPlayerClicksOnOneFireflyAscension =
            std::max(data->highestPlayerClicksOnOneFireflyAscension, playerClicksOnThisEnemy);
    }
}

void Firefly::Destroyed() {
    if (hasDisappeared) {
        FireflySpawner::state().achFireflyDestroyedAfterDisappear = true;
    }
}

bool Firefly::OnScreen() const {
    if (cameraMain == nullptr) {
        return false;
    }
    const Vector2 at = transform().position();
    const Vector2 view = cameraMain->transform().position();
    const Vector2 scale = transform().localScale;
    const Vector2 half = spriteRenderer != nullptr ? Vector2{spriteRenderer->size.x * std::abs(scale.x),
                                                             spriteRenderer->size.y * std::abs(scale.y)} *
                                                         0.5f
                                                   : Vector2{};
    // The half size of the picture widens the view on both axes, so a firefly with just its edge
    // showing still counts as on screen.
    return std::abs(at.x - view.x) < cameraMain->HalfWidth() + half.x &&
           std::abs(at.y - view.y) < cameraMain->orthographicSize + half.y;
}

void Firefly::FixedUpdate() {
    if (!ready) {
        return;
    }
    const float step = Time::fixedDeltaTime;
    // It flies relative to the screen: its parent, the follow point, carries it along with the camera.
    transform().localPosition += velocityValue * step;
    const float fromFollowPoint = followPoint != nullptr
                                      ? transform().position().x - followPoint->transform.position().x
                                      : transform().localPosition.x;
    // Only the horizontal distance is measured, in either direction.
    if (std::abs(fromFollowPoint) > maxFlyRange) {
        Destroy(gameObject());
        return;
    }
    if (OnScreen()) {
        hasAppeared = true;
        targetableByShurikenVortex = true;
        hasAppearedTimer += step;
    } else if (hasAppeared) {
        // hasDisappeared stays set if the firefly comes back into view, and the off-screen timer
        // is not reset, so a second exit continues the same grace period.
        hasDisappeared = true;
        hasDissapearedTimer += step;
        const bool portrait = cameraMain != nullptr && cameraMain->aspect() < 1;
        if (hasDissapearedTimer >= (portrait ? vortexGracePortrait : vortexGraceLandscape)) {
            targetableByShurikenVortex = false;
        }
    }
}

} // namespace vellomir
