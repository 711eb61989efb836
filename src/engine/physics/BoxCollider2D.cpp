/*
 * Keeps one box in the physics world matching a component's fields and its object's transform.
 * Awake puts the box on a parent's body or on a still body of its own, and made_ remembers the
 * definition last sent. Refresh compares that with what Wanted computes now and reshapes only on a
 * difference, while Carry first moves the box's own body to the transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace vellomir {

namespace {

Vector2 Absolute(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

} // namespace

void BoxCollider2D::Awake() {
    PhysicsWorld& world = Physics2D::World();
    attached_ = gameObject().GetComponentInParent<Rigidbody2D>();
    BodyId body;
    // EnsureBody comes first so that body() has an id to give, whichever component awakes first.
    if (attached_ != nullptr) {
        attached_->EnsureBody();
        body = attached_->body();
    } else {
        ownBody_ = world.CreateBody({BodyKind::still, transform().position(), transform().rotation()});
        body = ownBody_;
    }
    made_ = Wanted();
    collider_ = world.AddBox(body, made_);
    // AddBox hands out enabled boxes, so this one is silenced until OnEnable.
    world.SetColliderEnabled(collider_, false);
    Physics2D::Register(*this);
}

void BoxCollider2D::OnEnable() {
    Physics2D::World().SetColliderEnabled(collider_, true);
}

void BoxCollider2D::OnDisable() {
    Physics2D::World().SetColliderEnabled(collider_, false);
}

void BoxCollider2D::OnDestroy() {
    PhysicsWorld& world = Physics2D::World();
    // Unregister looks up the collider's index, so it must run before collider_ is cleared.
    Physics2D::Unregister(*this);
    world.RemoveCollider(collider_);
    world.DestroyBody(ownBody_);
    collider_ = {};
    ownBody_ = {};
}

Vector2 BoxCollider2D::WorldCentre() const {
    return transform().TransformPoint(offset);
}

ColliderDef BoxCollider2D::Wanted() const {
    ColliderDef def;
    def.sensor = isTrigger;
    def.restitution = restitution;
    def.friction = friction;
    const Vector2 scale = transform().lossyScale();
    def.size = Vector2::Scale(size, Absolute(scale));
    if (attached_ == nullptr || &attached_->gameObject() == &gameObject()) {
        def.offset = Vector2::Scale(offset, scale);
        return def;
    }
    // A box on a child (the runner's detection area) sits where the child is, in the body's frame,
    // which turns and moves with the body's object but does not scale with it.
    const Transform& bodyTransform = attached_->transform();
    // With the body's object at x = 10 and scale 2, a centre at x = 14 is 2 in local space, and
    // scaling gives back 4 world units.
    def.offset =
        Vector2::Scale(bodyTransform.InverseTransformPoint(WorldCentre()), bodyTransform.lossyScale());
    return def;
}

void BoxCollider2D::Refresh() {
    const ColliderDef wanted = Wanted();
    if (!(wanted.size == made_.size) || !(wanted.offset == made_.offset) || wanted.sensor != made_.sensor ||
        wanted.restitution != made_.restitution || wanted.friction != made_.friction) {
        made_ = wanted;
        Physics2D::World().Reshape(collider_, made_);
    }
}

void BoxCollider2D::Carry() {
    if (ownBody_) {
        PhysicsWorld& world = Physics2D::World();
        world.SetPosition(ownBody_, transform().position());
        world.SetAngle(ownBody_, transform().rotation());
    }
    Refresh();
}

} // namespace vellomir
