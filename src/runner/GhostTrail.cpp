/*
 * Turns a sprite renderer's current picture into a fading copy. Setup takes over its look and
 * place and restarts the timer, and Update then lowers the alpha evenly until the object destroys
 * itself. spriteRenderer must be assigned before either runs.
 */
#include "runner/GhostTrail.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <algorithm>

namespace vellomir {

void GhostTrail::Setup(const SpriteRenderer& source, float opacity, Color color, float lifetimeSeconds) {
    spriteRenderer->sprite = source.sprite;
    spriteRenderer->material = source.material; // the runner's dye: an after-image is its picture
    spriteRenderer->size = source.size;
    spriteRenderer->flipX = source.flipX;
    spriteRenderer->sortingLayer = source.sortingLayer;
    spriteRenderer->sortingOrder = source.sortingOrder - 1;
    spriteRenderer->color = {color.r, color.g, color.b, opacity};
    transform().SetPosition(source.transform().position());
    transform().localScale = source.transform().lossyScale();
    opacityStart = opacity;
    lifetime = lifetimeSeconds;
    timerNow = 0;
}

void GhostTrail::Update() {
    timerNow += Time::state().deltaTime;
    Color& color = spriteRenderer->color;
    // Opacity 0.6 over 0.5 seconds fades by 1.2 per second; the clamp keeps a long frame from
    // going below zero.
    color.a = std::max(0.0f, color.a - opacityStart / lifetime * Time::state().deltaTime);
    if (timerNow >= lifetime) {
        Destroy(gameObject());
    }
}

} // namespace vellomir
