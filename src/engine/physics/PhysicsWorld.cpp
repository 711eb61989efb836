/*
 * Wraps a Box2D world behind ids made of a slot index and a generation, so callers hold no Box2D
 * pointers. Bodies and colliders live in reusable slots, and each fixture carries its collider's
 * slot index in its user data. Box2D moves the bodies and resolves solid contacts, while overlaps
 * between trigger areas are collected separately after the move. Comparing the sorted pairs with
 * those of the previous search tells an enter from a stay. Creation serials, not slot numbers,
 * decide the order of results.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <numbers>

namespace vellomir {

namespace {

// Solid boxes only touch across these two groups: what falls lands on what stands.
constexpr uint16 kStanding = 0x0001;
constexpr uint16 kFalling = 0x0002;
// Trigger areas are found by our own overlap pass, never by Box2D's contact solver.
constexpr uint16 kTrigger = 0x0004;

// Angles are degrees outside and radians inside Box2D: multiply on the way in, divide on the way
// out. 90 degrees is about 1.571 radians.
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// A kinematic body follows its velocity and ignores forces, a dynamic one takes gravity and
// impulses, and a static one stays where it is put.
b2BodyType TypeOf(BodyKind kind) {
    switch (kind) {
    case BodyKind::moved:
        return b2_kinematicBody;
    case BodyKind::falling:
        return b2_dynamicBody;
    case BodyKind::still:
        break;
    }
    return b2_staticBody;
}

// A slot outlives its body and is reused. The generation goes up with each new body, starting at
// 1, so a default id with generation 0 matches nothing.
struct BodySlot {
    b2Body* body = nullptr;
    /// Falling bodies: the mass impulses act on (Box2D forgets it whenever a box comes or goes).
    float mass = 1;
    std::uint32_t generation = 0;
    bool live = false;
};

// What must survive a fixture being replaced is kept here, since Reshape destroys the fixture but
// not the slot.
struct ColliderSlot {
    b2Fixture* fixture = nullptr;
    BodyId body;
    std::uint32_t generation = 0;
    bool live = false;
    bool enabled = true;
    bool sensor = true;
    std::uint64_t owner = 0;
    /// Creation order, never reused: the order trigger reports are delivered in.
    std::uint64_t serial = 0;
    ColliderDef def;
};

// Two overlapping trigger areas, the one created earlier in front. Only the serials are compared,
// so a pair is recognised from one step to the next even when a box was reshaped between them.
struct Pair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    ColliderId a;
    ColliderId b;
    friend bool operator<(const Pair& x, const Pair& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    }
};

} // namespace

struct PhysicsWorld::Impl {
    b2World world;
    std::vector<BodySlot> bodies;
    // Indexes of slots whose body is gone; the one freed last is reused first.
    std::vector<std::uint32_t> freeBodies;
    std::vector<ColliderSlot> colliders;
    std::vector<std::uint32_t> freeColliders;
    std::uint64_t nextSerial = 1;
    std::size_t liveBodies = 0;
    std::vector<Pair> pairs;
    std::vector<Pair> previousPairs;
    std::vector<TriggerReport> reports;

    explicit Impl(Vector2 gravity) : world(ToB2(gravity)) {
        // Bodies moved by hand must stay in the broad phase's view; sleeping would hide them.
        world.SetAllowSleeping(false);
    }

    // Null for an id that is out of range, destroyed or outdated. If slot 3 was freed and reused,
    // its generation went from 1 to 2, and the old id {3, 1} no longer matches.
    b2Body* BodyOf(BodyId id) const {
        if (id.index >= bodies.size()) {
            return nullptr;
        }
        const BodySlot& slot = bodies[id.index];
        return slot.live && slot.generation == id.generation ? slot.body : nullptr;
    }

    // The pointer leads into the colliders vector, so it must not be kept across an AddBox, which
    // may grow the vector and move the slots.
    ColliderSlot* SlotOf(ColliderId id) {
        if (id.index >= colliders.size()) {
            return nullptr;
        }
        ColliderSlot& slot = colliders[id.index];
        return slot.live && slot.generation == id.generation ? &slot : nullptr;
    }
    // Shares the lookup above, which changes nothing itself.
    const ColliderSlot* SlotOf(ColliderId id) const { return const_cast<Impl*>(this)->SlotOf(id); }

    ColliderId IdOf(std::uint32_t index) const { return {index, colliders[index].generation}; }

    static std::uint32_t IndexOf(b2Fixture* fixture) {
        return static_cast<std::uint32_t>(fixture->GetUserData().pointer - 1);
    }

    // Box2D lets two fixtures collide only if each one's mask includes the other's category.
    // Falling (2, mask 1) and standing (1, mask 2) pass both ways, while two falling boxes do not.
    // A mask of 0 rules out every contact, but queries ignore these filters, so triggers can still
    // be found.
    b2Filter FilterFor(const ColliderSlot& slot) const {
        b2Filter filter;
        if (slot.sensor) {
            filter.categoryBits = kTrigger;
            filter.maskBits = 0;
        } else if (!slot.enabled) {
            filter.categoryBits = 0;
            filter.maskBits = 0;
        } else if (slot.fixture != nullptr && slot.fixture->GetBody()->GetType() == b2_dynamicBody) {
            filter.categoryBits = kFalling;
            filter.maskBits = kStanding;
        } else {
            filter.categoryBits = kStanding;
            filter.maskBits = kFalling;
        }
        return filter;
    }

    // Builds the fixture from the slot, so definition and sensor flag must be filled in before the
    // call. Any earlier fixture must already be destroyed.
    void MakeFixture(std::uint32_t index, b2Body* body) {
        ColliderSlot& slot = colliders[index];
        b2PolygonShape box;
        // SetAsBox takes half extents: a box of 2 by 1 is passed as 1 and 0.5. Its angle of 0 is
        // relative to the body, so the box turns with it.
        box.SetAsBox(slot.def.size.x / 2, slot.def.size.y / 2, ToB2(slot.def.offset), 0);
        b2FixtureDef fixtureDef;
        fixtureDef.shape = &box;
        fixtureDef.isSensor = slot.sensor;
        fixtureDef.restitution = slot.def.restitution;
        fixtureDef.friction = slot.def.friction;
        // Falling bodies get their mass set explicitly; the fixtures' own density must not add to it.
        fixtureDef.density = 0;
        // Stored one higher than the index, which keeps slot 0 apart from the 0 that Box2D uses
        // for unset user data. IndexOf takes the 1 off again.
        fixtureDef.userData.pointer = static_cast<std::uintptr_t>(index) + 1;
        slot.fixture = body->CreateFixture(&fixtureDef);
        // Set after creation because FilterFor asks the fixture's body for its type.
        slot.fixture->SetFilterData(FilterFor(slot));
    }

    // Must follow each change to a body's fixtures, or Box2D's own mass computation stands. The id
    // is not checked here, so callers pass only a live body's.
    void ApplyMass(BodyId id) {
        const BodySlot& slot = bodies[id.index];
        if (slot.body->GetType() != b2_dynamicBody) {
            return;
        }
        b2MassData mass;
        mass.mass = slot.mass;
        // The centre of mass stays at the body's origin even when its box is offset, so impulses
        // at the centre cause no spin.
        mass.center = b2Vec2_zero;
        // A thin box's inertia is plenty for a coin's tumble.
        mass.I = slot.mass * 0.1f;
        slot.body->SetMassData(&mass);
    }

    // Only the bookkeeping: the caller destroys the fixture, directly or along with its body. The
    // generation stays as it is until AddBox raises it on reuse.
    void FreeCollider(std::uint32_t index) {
        ColliderSlot& slot = colliders[index];
        slot.live = false;
        slot.fixture = nullptr;
        freeColliders.push_back(index);
    }

    // Asks the broad phase for candidates around each enabled trigger area, then tests the actual
    // shapes. Solid boxes take no part on either side.
    void CollectPairs() {
        pairs.clear();
        for (std::uint32_t index = 0; index < colliders.size(); ++index) {
            const ColliderSlot& self = colliders[index];
            if (!self.live || !self.enabled || !self.sensor) {
                continue;
            }
            const b2Body* body = self.fixture->GetBody();
            b2AABB bounds;
            self.fixture->GetShape()->ComputeAABB(&bounds, body->GetTransform(), 0);
            struct Overlaps : b2QueryCallback {
                Impl* impl = nullptr;
                std::uint32_t selfIndex = 0;
                // Returning true tells Box2D to go on with the query, so a rejected candidate does
                // not end the search.
                bool ReportFixture(b2Fixture* fixture) override {
                    // The serial test below also drops the area itself, which its own query finds.
                    // Areas on the same body are skipped because they move as one.
                    const std::uint32_t otherIndex = IndexOf(fixture);
                    const ColliderSlot& self = impl->colliders[selfIndex];
                    const ColliderSlot& other = impl->colliders[otherIndex];
                    // Each pair once, from the side created first.
                    if (!other.live || !other.enabled || !other.sensor || other.serial <= self.serial ||
                        fixture->GetBody() == self.fixture->GetBody()) {
                        return true;
                    }
                    // Bounds are upright rectangles and the broad phase pads them, so rotated or
                    // merely close boxes can come up without touching.
                    if (b2TestOverlap(self.fixture->GetShape(), 0, fixture->GetShape(), 0,
                                      self.fixture->GetBody()->GetTransform(),
                                      fixture->GetBody()->GetTransform())) {
                        impl->pairs.push_back(
                            {self.serial, other.serial, impl->IdOf(selfIndex), impl->IdOf(otherIndex)});
                    }
                    return true;
                }
            } overlaps;
            overlaps.impl = this;
            overlaps.selfIndex = index;
            world.QueryAABB(&overlaps, bounds);
        }
        // The binary search in BuildReports needs this order, both now and when the list serves as
        // the previous one.
        std::sort(pairs.begin(), pairs.end());
    }

    void BuildReports() {
        reports.clear();
        for (const Pair& pair : pairs) {
            // A pair missing from the previous list has just begun to touch. Areas that part for
            // one search and meet again therefore enter a second time, and so does an area that
            // was disabled during a search.
            const bool entered = !std::binary_search(previousPairs.begin(), previousPairs.end(), pair);
            reports.push_back({pair.a, pair.b, entered});
            reports.push_back({pair.b, pair.a, entered});
        }
        // By `self`'s creation order, then `other`'s.
        std::sort(reports.begin(), reports.end(), [this](const TriggerReport& x, const TriggerReport& y) {
            const std::uint64_t xs = colliders[x.self.index].serial;
            const std::uint64_t ys = colliders[y.self.index].serial;
            return xs != ys ? xs < ys : colliders[x.other.index].serial < colliders[y.other.index].serial;
        });
        // Has to come after the comparison, otherwise every pair would look like a stay.
        previousPairs = pairs;
    }
};

PhysicsWorld::PhysicsWorld(Vector2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = TypeOf(def.kind);
    bodyDef.position = ToB2(def.position);
    bodyDef.angle = def.angle * kRadiansPerDegree;
    // Gravity is switched off for the other kinds, whatever the definition says.
    bodyDef.gravityScale = def.kind == BodyKind::falling ? def.gravityScale : 0;
    bodyDef.fixedRotation = def.fixedRotation;
    b2Body* body = impl_->world.CreateBody(&bodyDef);
    std::uint32_t index = 0;
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    BodySlot& slot = impl_->bodies[index];
    slot.body = body;
    // A mass of zero or less falls back to 1, so an impulse always has something to divide by.
    slot.mass = def.mass > 0 ? def.mass : 1;
    slot.live = true;
    // Raised on every use of the slot, which is what invalidates ids of its earlier bodies.
    ++slot.generation;
    ++impl_->liveBodies;
    const BodyId id{index, slot.generation};
    impl_->ApplyMass(id);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    b2Body* body = impl_->BodyOf(id);
    if (body == nullptr) {
        return;
    }
    // Box2D destroys the fixtures together with the body, so their slots are released first, while
    // the list can still be walked.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        impl_->FreeCollider(Impl::IndexOf(fixture));
    }
    impl_->world.DestroyBody(body);
    BodySlot& slot = impl_->bodies[id.index];
    slot.live = false;
    slot.body = nullptr;
    impl_->freeBodies.push_back(id.index);
    --impl_->liveBodies;
}

bool PhysicsWorld::Exists(BodyId body) const {
    return impl_->BodyOf(body) != nullptr;
}

std::size_t PhysicsWorld::BodyCount() const {
    return impl_->liveBodies;
}

// Returns an empty id when the body is gone or a side is not above 0; written as a negated
// comparison, the test catches NaN too. A new box starts enabled.
ColliderId PhysicsWorld::AddBox(BodyId bodyId, const ColliderDef& def) {
    b2Body* body = impl_->BodyOf(bodyId);
    if (body == nullptr || !(def.size.x > 0) || !(def.size.y > 0)) {
        return {};
    }
    std::uint32_t index = 0;
    if (!impl_->freeColliders.empty()) {
        index = impl_->freeColliders.back();
        impl_->freeColliders.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->colliders.size());
        impl_->colliders.emplace_back();
    }
    // Taken only after the vector may have grown, since growing would leave an earlier reference
    // dangling.
    ColliderSlot& slot = impl_->colliders[index];
    slot.body = bodyId;
    slot.live = true;
    slot.enabled = true;
    slot.sensor = def.sensor;
    slot.owner = def.owner;
    // A reused slot gets a fresh serial, so the new box cannot inherit the trigger pairs of the
    // one before it.
    slot.serial = impl_->nextSerial++;
    slot.def = def;
    ++slot.generation;
    impl_->MakeFixture(index, body);
    impl_->ApplyMass(bodyId);
    return {index, slot.generation};
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    ColliderSlot* slot = impl_->SlotOf(id);
    if (slot == nullptr) {
        return;
    }
    slot->fixture->GetBody()->DestroyFixture(slot->fixture);
    const BodyId body = slot->body;
    impl_->FreeCollider(id.index);
    // Destroying a fixture makes Box2D recompute the mass from densities, which are 0 here, so the
    // chosen mass is set again.
    impl_->ApplyMass(body);
}

bool PhysicsWorld::Exists(ColliderId collider) const {
    return impl_->SlotOf(collider) != nullptr;
}

// The fixture stays in the world. For a solid box the new filter starts or stops contacts; for a
// trigger area the enabled flag does the work, as CollectPairs and CollidersAt check it.
void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderSlot* slot = impl_->SlotOf(id);
    if (slot == nullptr || slot->enabled == enabled) {
        return;
    }
    slot->enabled = enabled;
    slot->fixture->SetFilterData(impl_->FilterFor(*slot));
}

bool PhysicsWorld::ColliderEnabled(ColliderId id) const {
    const ColliderSlot* slot = impl_->SlotOf(id);
    return slot != nullptr && slot->enabled;
}

// Replaces the fixture, as its settings are fixed by MakeFixture. Serial, generation and enabled
// flag are left alone, and an unknown id or a size not above 0 leaves the old box in place.
void PhysicsWorld::Reshape(ColliderId id, const ColliderDef& def) {
    ColliderSlot* slot = impl_->SlotOf(id);
    if (slot == nullptr || !(def.size.x > 0) || !(def.size.y > 0)) {
        return;
    }
    b2Body* body = slot->fixture->GetBody();
    body->DestroyFixture(slot->fixture);
    // Saved because copying the definition would overwrite it; the owner in the new definition is
    // ignored.
    const std::uint64_t owner = slot->owner;
    slot->def = def;
    slot->def.owner = owner;
    slot->sensor = def.sensor;
    impl_->MakeFixture(id.index, body);
    impl_->ApplyMass(slot->body);
}

// An unknown id gives a default definition, which looks like a real 1 by 1 trigger box; Exists
// tells them apart.
ColliderDef PhysicsWorld::Definition(ColliderId id) const {
    const ColliderSlot* slot = impl_->SlotOf(id);
    return slot != nullptr ? slot->def : ColliderDef{};
}

std::uint64_t PhysicsWorld::OwnerOf(ColliderId id) const {
    const ColliderSlot* slot = impl_->SlotOf(id);
    return slot != nullptr ? slot->owner : 0;
}

BodyId PhysicsWorld::BodyOf(ColliderId id) const {
    const ColliderSlot* slot = impl_->SlotOf(id);
    return slot != nullptr ? slot->body : BodyId{};
}

// An unknown id reads as (0, 0), the same as a body at the origin.
Vector2 PhysicsWorld::Position(BodyId id) const {
    const b2Body* body = impl_->BodyOf(id);
    return body != nullptr ? FromB2(body->GetPosition()) : Vector2{};
}

// The angle is not wrapped to one turn: a body that has spun once and 10 degrees more reads 370.
float PhysicsWorld::Angle(BodyId id) const {
    const b2Body* body = impl_->BodyOf(id);
    return body != nullptr ? body->GetAngle() / kRadiansPerDegree : 0;
}

// Position and angle are set together in Box2D, so each setter passes the other value back
// unchanged. SetTransform also updates the broad phase at once, so FindTriggers sees the new place
// without another integration.
void PhysicsWorld::SetPosition(BodyId id, Vector2 position) {
    if (b2Body* body = impl_->BodyOf(id)) {
        body->SetTransform(ToB2(position), body->GetAngle());
    }
}

void PhysicsWorld::SetAngle(BodyId id, float degrees) {
    if (b2Body* body = impl_->BodyOf(id)) {
        body->SetTransform(body->GetPosition(), degrees * kRadiansPerDegree);
    }
}

Vector2 PhysicsWorld::Velocity(BodyId id) const {
    const b2Body* body = impl_->BodyOf(id);
    return body != nullptr ? FromB2(body->GetLinearVelocity()) : Vector2{};
}

// Box2D ignores this for static bodies, so a still body stays at rest.
void PhysicsWorld::SetVelocity(BodyId id, Vector2 velocity) {
    if (b2Body* body = impl_->BodyOf(id)) {
        body->SetLinearVelocity(ToB2(velocity));
    }
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float degreesPerSecond) {
    if (b2Body* body = impl_->BodyOf(id)) {
        body->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
    }
}

// Changes the velocity by impulse divided by mass: an impulse of 3 on a mass of 2 adds 1.5 units
// per second. Only dynamic bodies respond.
void PhysicsWorld::ApplyImpulse(BodyId id, Vector2 impulse) {
    if (b2Body* body = impl_->BodyOf(id)) {
        body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    }
}

void PhysicsWorld::Step(float seconds) {
    Integrate(seconds);
    FindTriggers();
}

// More solver iterations make solid contacts more accurate at more cost. The trigger reports are
// left as they were until FindTriggers runs.
void PhysicsWorld::Integrate(float seconds) {
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 3;
    impl_->world.Step(seconds, velocityIterations, positionIterations);
}

// Meant to run once per step: a second call with nothing moved finds the same pairs again and
// turns their enters into stays.
void PhysicsWorld::FindTriggers() {
    impl_->CollectPairs();
    impl_->BuildReports();
}

// Refers to the live list, which the next FindTriggers rebuilds; copy it to keep the reports
// longer.
const std::vector<TriggerReport>& PhysicsWorld::Triggers() const {
    return impl_->reports;
}

// Finds solid boxes as well as trigger areas.
std::vector<ColliderId> PhysicsWorld::CollidersAt(Vector2 point) const {
    struct AtPoint : b2QueryCallback {
        const Impl* impl = nullptr;
        b2Vec2 point;
        std::vector<std::uint32_t> found;
        bool ReportFixture(b2Fixture* fixture) override {
            const std::uint32_t index = Impl::IndexOf(fixture);
            const ColliderSlot& slot = impl->colliders[index];
            // The query only compares padded bounds, so the exact test decides whether the point
            // is inside the box.
            if (slot.live && slot.enabled && fixture->TestPoint(point)) {
                found.push_back(index);
            }
            return true;
        }
    } atPoint;
    atPoint.impl = impl_.get();
    atPoint.point = ToB2(point);
    b2AABB bounds;
    // A tiny area around the point is enough to collect candidates, and it does not widen the
    // exact test.
    bounds.lowerBound = atPoint.point - b2Vec2(0.001f, 0.001f);
    bounds.upperBound = atPoint.point + b2Vec2(0.001f, 0.001f);
    impl_->world.QueryAABB(&atPoint, bounds);
    // Slot numbers do not show age: a box in reused slot 0 with serial 5 comes after one in slot 1
    // with serial 2.
    std::sort(atPoint.found.begin(), atPoint.found.end(), [this](std::uint32_t a, std::uint32_t b) {
        return impl_->colliders[a].serial < impl_->colliders[b].serial;
    });
    std::vector<ColliderId> colliders;
    for (std::uint32_t index : atPoint.found) {
        colliders.push_back(impl_->IdOf(index));
    }
    return colliders;
}

} // namespace vellomir
