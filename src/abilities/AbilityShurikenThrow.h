#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace vellomir {

class GameObject;
class Rigidbody2D;
struct RunnerSettings;

/// Throws a shuriken from the runner's hand at a target, homing in on it.
class AbilityShurikenThrow : public Component {
public:
    static constexpr float projectileSpeed = 10.0f;

    GameObject* spawnPoint = nullptr;
    /// The runner's body: the shuriken starts with its speed.
    Rigidbody2D* rb = nullptr;
    const RunnerSettings* settings = nullptr;

    /// `cursor` is the pointer in world space: the first aim, before the shuriken turns to its target.
    void Activate(GameObject* target, Vector2 cursor);
};

} // namespace vellomir
