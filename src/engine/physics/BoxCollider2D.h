#pragma once

#include "engine/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace vellomir {

class Rigidbody2D;

/// A box on its object: a trigger area (`isTrigger`, the usual case: hit boxes, detection areas,
/// ability boxes) or a solid box (the ground, what falls on it). It belongs to the nearest
/// `Rigidbody2D` on its object or a parent; without one it is carried along with its own transform.
/// Its size and offset follow the object's scale. Disabling it (or its object) silences it.
class BoxCollider2D : public Component {
public:
    /// World units at scale 1.
    Vector2 size{1, 1};
    /// Centre of the box from the object's origin, local units.
    Vector2 offset;
    bool isTrigger = true;
    float restitution = 0.2f;
    float friction = 0.6f;

    ColliderId collider() const { return collider_; }
    /// The box's world centre as of the last step.
    Vector2 WorldCentre() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    /// Takes in what changed since the last step: the fields, the object's scale, a child's place.
    void Refresh();
    /// Keeps the box where its object is now (after the bodies moved).
    void Carry();
    /// The box as the world should have it now, in the frame of the body it sits on.
    ColliderDef Wanted() const;

    Rigidbody2D* attached_ = nullptr;
    BodyId ownBody_;
    ColliderId collider_;
    ColliderDef made_;
};

} // namespace vellomir
