#pragma once

#include "enemies/EnemyCatalogue.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace vellomir {

class GameObject;
class Scene;
class SpriteRenderer;

/// What is left of a killed enemy for half a second: its last picture, struck (a red flash), thrown back
/// in an arc as its kind is and fading. It has no physics body and carries no game state, so the run
/// plays the same with or without it. With reduced motion it only fades where the enemy stood.
class FallingBody : public Component {
public:
    /// The red of a struck body, the same for every kind.
    static constexpr Color struckTint{1.0f, 0.45f, 0.4f, 1.0f};
    /// Seconds the struck flash lasts.
    static constexpr float flashSeconds = 0.1f;
    /// Pull back to the ground, units per second squared.
    static constexpr float gravity = 18;

    FallTemplate fall;
    SpriteRenderer* sprite = nullptr;
    Vector2 velocity;
    /// The ground it stood on (it never sinks below it).
    float groundY = 0;
    bool calm = false;

    void Update() override;

private:
    float age_ = 0;
};

/// Leaves the falling body of the enemy drawn by `body` (its picture, place, scale and flips) in `scene`.
GameObject& SpawnFallingBody(Scene& scene, const SpriteRenderer& body, const FallTemplate& fall, bool calm);

} // namespace vellomir
