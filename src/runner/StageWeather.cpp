/*
 * Runs one weather overlay from its start to its own removal. StartParallaxGenerating sets up the
 * fade, the timer and the camera reference; from then on Update advances the fade and repaints the
 * sprites with its alpha, while LateUpdate moves the layers by however far the camera went since
 * the previous call. `weather` must be set before the start call, which reads its particle list.
 */
#include "runner/StageWeather.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "runner/ParallaxWrap.h"
#include "runner/StageCatalogue.h"
#include "runner/StageGenerator.h"

#include <algorithm>

namespace vellomir {

void StageWeather::StartParallaxGenerating(StageGenerator& generator, bool useTransition) {
    useC = weather->particles.size() > 2;
    if (useTransition) {
        fade.StartFadeIn();
    } else {
        fade.ShowAtOnce();
    }
    fade.fadeOut = false;
    timerToFadeSafety = 0;
    cameraTransform = generator.cameraMain != nullptr ? &generator.cameraMain->gameObject() : nullptr;
    // From zero, the first LateUpdate takes the camera's whole position as movement: with the
    // camera at x 50, an atmosphere placed at 0 lands on 50.
    lastCameraPosition = {0, 0};
    isInstantiated = true;
    ApplyAlpha();
}

void StageWeather::ApplyAlpha() {
    // Covers the object's own sprite and those of its direct children, but nothing deeper. The
    // colour is overwritten with white, so a sprite's own tint does not survive.
    auto tint = [this](GameObject* object) {
        for (GameObject* tile : object->children()) {
            if (SpriteRenderer* sprite = tile->GetComponent<SpriteRenderer>()) {
                sprite->color = {1, 1, 1, fade.alpha};
            }
        }
        if (SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>()) {
            sprite->color = {1, 1, 1, fade.alpha};
        }
    };
    for (GameObject* layer : particleLayers) {
        tint(layer);
    }
    if (atmosphere != nullptr) {
        tint(atmosphere);
    }
}

void StageWeather::Update() {
    timerToFadeSafety += Time::state().deltaTime;
    if (timerToFadeSafety >= lifetimeMax) {
        fade.StartFadeOut();
    }
    if (fade.Advance(Time::state().deltaTime)) {
        Destroy(gameObject());
    }
    ApplyAlpha();
}

void StageWeather::LateUpdate() {
    if (!isInstantiated || cameraTransform == nullptr) {
        return;
    }
    const Vector2 camera = cameraTransform->transform.position();
    const Vector2 moved = camera - lastCameraPosition;
    // The same index reads the layer object and its template, so `particleLayers` must follow the
    // order of `weather->particles` and never be longer.
    for (std::size_t i = 0; i < particleLayers.size(); ++i) {
        const WeatherLayerTemplate& layer = weather->particles[i];
        Transform& placed = particleLayers[i]->transform;
        placed.localPosition.x += moved.x * layer.parallax.x + weather->drift.x;
        placed.localPosition.y += moved.y * layer.parallax.y + weather->drift.y;
        placed.localPosition.x = ParallaxWrap::Wrap(placed.localPosition.x, camera.x, layer.textureSize.x);
        placed.localPosition.y = ParallaxWrap::Wrap(placed.localPosition.y, camera.y, layer.textureSize.y);
    }
    if (atmosphere != nullptr) {
        atmosphere->transform.localPosition += moved;
        CoverTheView();
    }
    // Stored last, because both the layers and the atmosphere need the movement since the old
    // value.
    lastCameraPosition = camera;
}

// The haze is centred on the camera; a portrait window sees taller than its least size, and without this
// its top and bottom edges would cross the sky as hard lines.
void StageWeather::CoverTheView() {
    const Camera* camera = cameraTransform->GetComponent<Camera>();
    SpriteRenderer* sprite = atmosphere->GetComponent<SpriteRenderer>();
    if (camera == nullptr || sprite == nullptr) {
        return;
    }
    constexpr float margin = 0.5f;
    // A half-width of 12 gives 24.5, which beats the least width of 20; an orthographic size of 5
    // gives 10.5, so the height stays 12.
    sprite->size = {std::max(atmosphereSize.x, 2 * camera->HalfWidth() + margin),
                    std::max(atmosphereSize.y, 2 * camera->orthographicSize + margin)};
}

} // namespace vellomir
