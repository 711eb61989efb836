#pragma once

#include "core/Ability.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"

namespace vellomir {

class DamageDealerObject;
class Rigidbody2D;

/// A shuriken in flight: thrown at a point, it homes in on the target it follows while that exists,
/// spins, and goes once it is 30 units from the runner.
class Projectile : public Component {
public:
    /// Distance from the runner at which a projectile is gone.
    static constexpr float maxDistanceFromRunner = 30.0f;

    DamageDealerObject* damageDealerObject = nullptr;
    Rigidbody2D* rb = nullptr;
    /// Spin per step factor (0: it turns to face where it flies).
    int rotationSpeed = 0;
    int rotationSpeedMultiplier = 7;
    Vector2 movingDirection;
    bool projectileLaunched = false;
    Handle<GameObject> targetObject;
    float speed = 0;
    Vector2 casterVelocity;
    /// The vortex's shurikens speed up as they fly.
    bool increaseSpeed = false;

    void Launch(Vector2 targetLocation, Vector2 casterVelocityNow, float speedNow, GameObject* targetToFollow,
                Ability abilityType);
    void FixedUpdate() override;

private:
    void Aim(Vector2 at, bool turn);
};

} // namespace vellomir
