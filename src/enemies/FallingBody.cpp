/*
 * Copies a dying enemy's picture onto a new object and plays its end. SpawnFallingBody sets up the
 * copy and its timed removal; Update then turns its age into movement, swelling, tint and alpha.
 * Both must use the same duration, or the body would vanish before its fade ends or linger after
 * it.
 */
#include "enemies/FallingBody.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// With reduced motion the body neither moves nor flashes: it fades where it stood, sooner.
constexpr float calmSeconds = 0.25f;

} // namespace

void FallingBody::Update() {
    if (sprite == nullptr) {
        return;
    }
    const float seconds = calm ? calmSeconds : fall.seconds;
    age_ += Time::state().deltaTime;
    const float t = std::clamp(age_ / seconds, 0.0f, 1.0f);
    if (!calm) {
        Transform& at = transform();
        velocity.y -= gravity * Time::state().deltaTime;
        Vector2 position = at.localPosition + velocity * Time::state().deltaTime;
        // Gravity pulls a landed body under again each frame, so its sideways speed keeps halving:
        // 1.6, 0.8, 0.4.
        if (position.y < groundY) {
            position.y = groundY;
            velocity = {velocity.x * 0.5f, 0};
        }
        at.localPosition = position;
        if (fall.swell > 0) {
            const float swell = 1 + fall.swell * t;
            // Keeps the sign of x, so a mirrored picture stays mirrored.
            at.localScale = {std::copysign(swell, at.localScale.x), swell};
        }
    }
    // Struck for a moment, then its own colours fading out over the second half.
    Color colour = !calm && age_ < flashSeconds ? struckTint : Color::white();
    // Solid up to t = 0.4, then linear: at t = 0.7 alpha is 1 - 0.3 / 0.6 = 0.5.
    colour.a = t < 0.4f ? 1.0f : 1.0f - (t - 0.4f) / 0.6f;
    sprite->color = colour;
}

GameObject& SpawnFallingBody(Scene& scene, const SpriteRenderer& body, const FallTemplate& fall, bool calm) {
    const Transform& from = body.transform();
    GameObject& object = scene.CreateObject("Falling body");
    // World values, since the new object has no parent while the enemy may have one.
    object.transform.localPosition = from.position();
    object.transform.localRotation = from.rotation();
    object.transform.localScale = from.lossyScale();
    SpriteRenderer& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = body.sprite;
    picture.size = body.size;
    picture.flipX = body.flipX;
    picture.flipY = body.flipY;
    picture.sortingLayer = body.sortingLayer;
    picture.sortingOrder = body.sortingOrder;
    picture.material = body.material;
    picture.color = calm ? Color::white() : FallingBody::struckTint;
    FallingBody& falling = object.AddComponent<FallingBody>();
    falling.fall = fall;
    falling.sprite = &picture;
    falling.velocity = fall.knockBack;
    falling.groundY = object.transform.localPosition.y;
    falling.calm = calm;
    Destroy(object, calm ? calmSeconds : fall.seconds);
    return object;
}

} // namespace vellomir
