#pragma once

#include "engine/Vector2.h"
#include "engine/physics/PhysicsIds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vellomir {

/// How a body moves.
enum class BodyKind {
    /// By the velocity the rules set every step (the runner, hellhounds, shurikens); no gravity,
    /// nothing pushes it.
    moved,
    /// By impulses and gravity, landing on the ground (coins, the knocked-off shield).
    falling,
    /// Does not move unless placed (the ground, standing enemies, ability boxes carried along).
    still,
};

/// What a new body is like. Angles are in degrees, counter-clockwise.
struct BodyDef {
    BodyKind kind = BodyKind::moved;
    Vector2 position;
    float angle = 0;
    /// Falling bodies only: 1 is the world's gravity.
    float gravityScale = 1;
    /// Falling bodies only: the mass that impulses act on, so an impulse of 1 changes the velocity by 1.
    float mass = 1;
    bool fixedRotation = false;
};

/// One box on a body. Trigger areas (`sensor`) report the trigger areas they overlap and push
/// nothing; solid boxes are the ground and what falls on it, and only touch each other.
struct ColliderDef {
    /// Width and height, world units (above 0).
    Vector2 size{1, 1};
    /// Centre of the box from the body's origin, in the body's frame.
    Vector2 offset;
    bool sensor = true;
    /// Solid boxes: how much a landing bounces (0..1) and how much it slides.
    float restitution = 0.2f;
    float friction = 0.6f;
    /// Who owns the collider (the scene's object id); reports and queries hand it back.
    std::uint64_t owner = 0;
};

/// One trigger area touching another one after a step, seen from `self`.
struct TriggerReport {
    ColliderId self;
    ColliderId other;
    /// True in the first step they touch (enter), false while they go on touching (stay).
    bool entered = false;
};

/// The 2D physics of the stage, over Box2D: bodies with velocities and impulses, trigger areas that
/// report enter and stay, a point query for taps. Nothing else in the game talks to Box2D.
///
/// After each step, `Triggers()` lists every pair of enabled trigger areas on different bodies that
/// overlap, twice (each side once), ordered by the creation order of `self` and then of `other`, so
/// a seeded run delivers its trigger calls in the same order every time.
class PhysicsWorld {
public:
    /// Gravity in units per second squared.
    explicit PhysicsWorld(Vector2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId CreateBody(const BodyDef& def);
    /// Destroys the body with its colliders; their trigger pairs end without a report. Unknown ids
    /// are ignored.
    void DestroyBody(BodyId body);
    bool Exists(BodyId body) const;
    std::size_t BodyCount() const;

    ColliderId AddBox(BodyId body, const ColliderDef& def);
    void RemoveCollider(ColliderId collider);
    bool Exists(ColliderId collider) const;
    /// A disabled collider reports nothing, is found by no query and (solid) holds nothing up.
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool ColliderEnabled(ColliderId collider) const;
    /// Changes a box (an ability box scaled by its range level, a box made solid). It keeps its id,
    /// its owner and its creation order, so its running trigger pairs go on as stays.
    void Reshape(ColliderId collider, const ColliderDef& def);
    /// The box as it is now.
    ColliderDef Definition(ColliderId collider) const;
    std::uint64_t OwnerOf(ColliderId collider) const;
    BodyId BodyOf(ColliderId collider) const;

    Vector2 Position(BodyId body) const;
    float Angle(BodyId body) const;
    /// Puts the body there at once (a respawn, a box carried by its parent object).
    void SetPosition(BodyId body, Vector2 position);
    void SetAngle(BodyId body, float degrees);
    Vector2 Velocity(BodyId body) const;
    void SetVelocity(BodyId body, Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    /// Falling bodies: a push at the body's centre of mass (units per second times mass).
    void ApplyImpulse(BodyId body, Vector2 impulse);

    /// Moves every body by `seconds` (the fixed step, 0.02) and finds the trigger pairs.
    void Step(float seconds);
    /// The two halves of `Step`, for a caller that moves carried boxes between them.
    void Integrate(float seconds);
    void FindTriggers();
    const std::vector<TriggerReport>& Triggers() const;

    /// The enabled colliders containing the point, in creation order.
    std::vector<ColliderId> CollidersAt(Vector2 point) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vellomir
