/*
 * Builds a self-removing sprite object: it is placed and tinted, given an Animator only when it
 * has several frames and motion is not reduced, and then handed to Destroy with its lifetime.
 */
#include "core/VisualEffect.h"

#include "core/PlayerControls.h"
#include "engine/Animator.h"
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
    // With reduced motion an effect keeps to its first picture.
    if (effect.frames > 1 && !PlayerControls::Live().reducedMotion) {
        // The pictures sit beside the first: ".../0", ".../1", ...
        const std::string folder = effect.sprite.substr(0, effect.sprite.size() - 1);
        const bool roundAndRound = effect.framesPerSecond > 0;
        // A rate above 0 loops the clip at that rate; otherwise it plays once across the lifetime,
        // so 6 frames over 0.5 seconds run at 12 per second.
        AnimationClip clip{"play",
                           {},
                           roundAndRound ? effect.framesPerSecond : effect.frames / effect.lifetime,
                           roundAndRound,
                           ""};
        // Sprite "puff/0" with 3 frames gives "puff/0", "puff/1" and "puff/2"; just one character
        // was cut, so the name must end in a one-digit number.
        for (int frame = 0; frame < effect.frames; ++frame) {
            clip.frames.push_back(folder + std::to_string(frame));
        }
        object.AddComponent<Animator>().AddClip(std::move(clip));
    }
    Destroy(object, effect.lifetime);
    return object;
}

} // namespace vellomir
