#include "core/VisualEffect.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace vellomir {

GameObject& SpawnVisualEffect(Scene& scene, const EffectTemplate& effect, Vector2 localPosition,
                              GameObject* parent, Color tint) {
    GameObject& object = scene.CreateObject(effect.sprite, parent);
    object.transform.localPosition = localPosition;
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = effect.sprite;
    sprite.color = tint;
    sprite.sortingLayer = "Foreground";
    Destroy(object, effect.lifetime);
    return object;
}

} // namespace vellomir
