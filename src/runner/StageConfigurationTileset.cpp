/*
 * Keeps one zone's background layers moving with the runner and drives their opacity.
 * StartParallaxGenerating needs zone and layers filled in beforehand; it settles which layers are
 * used, sizes them for the screen orientation and then lets LateUpdate run. Update advances the
 * fade and copies its opacity to the tiles, while LateUpdate shifts the layers by the runner's
 * movement since the last late frame. The orientation event repeats the sizing, which also renews
 * the widths the wrapping relies on.
 */
#include "runner/StageConfigurationTileset.h"

#include "core/HUDEvents.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "runner/CameraController.h"
#include "runner/ParallaxWrap.h"
#include "runner/PlayerController.h"
#include "runner/StageCatalogue.h"
#include "runner/StageGenerator.h"

namespace vellomir {

void StageConfigurationTileset::StartParallaxGenerating(StageGenerator& generator) {
    fade.fadeOut = false;
    // With no player controller playerTransform stays null and LateUpdate leaves the layers where
    // they are.
    playerTransform =
        generator.playerController != nullptr ? &generator.playerController->gameObject() : nullptr;
    lastPlayerPosition = {0, 0};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        used[i] = layers[i] != nullptr && zone->used[i] && !zone->layers[i].sprite.empty();
    }
    OrientationChange();
    isInstantiated = true;
}

void StageConfigurationTileset::OnEnable() {
    if (HUDEvents* hud = HUDEvents::instance()) {
        hudEvents_ = Handle<HUDEvents>(hud);
        orientationToken_ = hud->OnOrientationChange.Subscribe([this] { OrientationChange(); });
    }
    if (zone != nullptr) {
        OrientationChange();
    }
}

void StageConfigurationTileset::OnDisable() {
    // The handle yields null if the HUD went first, so nothing is unsubscribed from a dead object.
    if (HUDEvents* hud = hudEvents_.Get()) {
        hud->OnOrientationChange.Unsubscribe(orientationToken_);
    }
    hudEvents_.Reset();
}

void StageConfigurationTileset::OrientationChange() {
    const bool portrait = CameraController::Portrait();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!used[i]) {
            continue;
        }
        const ParallaxLayerTemplate& layer = zone->layers[i];
        Transform& placed = layers[i]->transform;
        placed.localPosition.y = portrait ? layer.height.y : layer.height.x;
        const float scale = portrait ? layer.scale.y : layer.scale.x;
        placed.localScale = {scale, scale};
        // Wrapping works in world units, so the width has to follow the scale: a 20 by 10 picture
        // at scale 1.5 counts as 30 by 15.
        textureUnitSize[i] = layer.textureSize * scale;
    }
}

void StageConfigurationTileset::FadeInThisStage() {
    fade.StartFadeIn();
    ApplyAlpha();
}

void StageConfigurationTileset::ApplyAlpha() {
    for (GameObject* layer : layers) {
        if (layer == nullptr) {
            continue;
        }
        for (GameObject* tile : layer->children()) {
            if (SpriteRenderer* sprite = tile->GetComponent<SpriteRenderer>()) {
                sprite->color.a = fade.alpha;
            }
        }
    }
}

void StageConfigurationTileset::Update() {
    // On the finishing frame Advance has already set the opacity to 0, so ApplyAlpha hides the
    // layers even as the object is being destroyed.
    if (fade.Advance(Time::state().deltaTime)) {
        Destroy(gameObject());
    }
    ApplyAlpha();
}

void StageConfigurationTileset::LateUpdate() {
    if (!isInstantiated || playerTransform == nullptr) {
        return;
    }
    const Vector2 runner = playerTransform->transform.position();
    const float moved = runner.x - lastPlayerPosition.x;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!used[i]) {
            continue;
        }
        Transform& layer = layers[i]->transform;
        const float followed = ParallaxWrap::Follow(layer.localPosition.x, moved, zone->layers[i].parallax);
        layer.localPosition.x = ParallaxWrap::Wrap(followed, runner.x, textureUnitSize[i].x);
    }
    lastPlayerPosition = runner;
}

} // namespace vellomir
