#pragma once

#include "engine/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace vellomir {

/// Makes its object a physics body: the boxes (`BoxCollider2D`) on it and on its children move with
/// it, and the step writes the body's place back to the object. Moving the object from code (a
/// respawn) moves the body with it. The fields are read when the body is made, at its first use (a
/// box added, a velocity or an impulse): set them right after adding the component.
class Rigidbody2D : public Component {
public:
    BodyKind kind = BodyKind::moved;
    float gravityScale = 1;
    float mass = 1;
    bool fixedRotation = false;

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    void SetAngularVelocity(float degreesPerSecond);
    /// A push through the centre (falling bodies).
    void AddImpulse(Vector2 impulse);
    BodyId body() const { return body_; }
    /// Makes the body if it is not made yet.
    void EnsureBody();

    void OnDestroy() override;

private:
    friend class Physics2D;
    /// Before a step: an object moved by code takes its body along.
    void PushTransform();
    /// After a step: the object takes the body's place.
    void PullTransform();

    BodyId body_;
    Vector2 syncedPosition_;
    float syncedRotation_ = 0;
};

} // namespace vellomir
