/*
 * Ties an object's transform to a body in the shared physics world. The setters go through
 * EnsureBody, which builds the body from the fields and registers the component; PushTransform
 * then sends moves made by code into the world, and PullTransform brings the body's place back.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace vellomir {

Vector2 Rigidbody2D::velocity() const {
    return body_ ? Physics2D::World().Velocity(body_) : Vector2{};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    EnsureBody();
    Physics2D::World().SetVelocity(body_, velocity);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    EnsureBody();
    Physics2D::World().SetAngularVelocity(body_, degreesPerSecond);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    EnsureBody();
    Physics2D::World().ApplyImpulse(body_, impulse);
}

void Rigidbody2D::EnsureBody() {
    if (body_) {
        return;
    }
    syncedPosition_ = transform().position();
    syncedRotation_ = transform().rotation();
    body_ = Physics2D::World().CreateBody(
        {kind, syncedPosition_, syncedRotation_, gravityScale, mass, fixedRotation});
    Physics2D::Register(*this);
}

void Rigidbody2D::OnDestroy() {
    if (body_) {
        // Unregistering comes while body_ still names a live body; clearing it afterwards makes a
        // repeated call do nothing.
        Physics2D::Unregister(*this);
        Physics2D::World().DestroyBody(body_);
        body_ = {};
    }
}

void Rigidbody2D::PushTransform() {
    const Vector2 position = transform().position();
    const float rotation = transform().rotation();
    // Only a difference from the last synced place is written, so the simulated pose is otherwise
    // left alone.
    if (!(position == syncedPosition_)) {
        Physics2D::World().SetPosition(body_, position);
    }
    if (rotation != syncedRotation_) {
        Physics2D::World().SetAngle(body_, rotation);
    }
}

void Rigidbody2D::PullTransform() {
    PhysicsWorld& world = Physics2D::World();
    syncedPosition_ = world.Position(body_);
    transform().SetPosition(syncedPosition_);
    if (!fixedRotation) {
        syncedRotation_ = world.Angle(body_);
        transform().SetRotation(syncedRotation_);
    } else {
        // The object keeps its own angle here; remembering it means an angle set by code is pushed
        // once, not before every step.
        syncedRotation_ = transform().rotation();
    }
}

} // namespace vellomir
