#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace vellomir {

class BoxCollider2D;
class GameObject;
class Rigidbody2D;

/// The stage's physics for the live runtime: one `PhysicsWorld`, stepped by the runtime after each
/// round of `FixedUpdate`. A step moves the bodies, writes their places back to their objects, carries
/// the boxes of objects without a body of their own along with their transforms, and queues the
/// trigger reports the runtime then delivers (`OnTriggerEnter`, `OnTriggerStay`).
class Physics2D {
public:
    /// The world of the live runtime; made and hooked into the runtime's fixed steps on first use.
    static PhysicsWorld& World();

    /// The colliders of active objects containing the world point, in creation order (a tap's target).
    static std::vector<BoxCollider2D*> OverlapPoint(Vector2 point);

    /// One physics step of `seconds` (the runtime calls it; tests may too).
    static void Step(float seconds);

private:
    friend class Rigidbody2D;
    friend class BoxCollider2D;

    static void Register(Rigidbody2D& body);
    static void Unregister(Rigidbody2D& body);
    static void Register(BoxCollider2D& collider);
    static void Unregister(BoxCollider2D& collider);
};

} // namespace vellomir
