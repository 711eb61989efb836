/*
 * Connects the components to the physics world and runs the fixed step for both. Components
 * register when they awake, and a step walks those lists to copy transforms into the world,
 * integrate, and copy the results back. Trigger reports name colliders by slot, so byColliderIndex
 * turns them into components before the contacts are queued on the runtime.
 */
#include "engine/physics/Physics2D.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <memory>

namespace vellomir {

namespace {

// A fresh game starts with an empty world; the world goes with its runtime, after the objects in it.
struct PhysicsState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    std::unique_ptr<PhysicsWorld> world;
    /// In the order they awoke: the order bodies and boxes are synchronised in.
    std::vector<Rigidbody2D*> bodies;
    std::vector<BoxCollider2D*> colliders;
    /// The component of each collider slot of the world.
    std::vector<BoxCollider2D*> byColliderIndex;
};

PhysicsState& State() {
    return Runtime::State<PhysicsState>();
}

// Erases while keeping the order of the rest, since the lists define the order of synchronisation.
template <class T> void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

PhysicsWorld& Physics2D::World() {
    PhysicsState& state = State();
    if (!state.world) {
        state.world = std::make_unique<PhysicsWorld>();
        // Hooked up only when the world is made, so each world sets the runtime's step once.
        Runtime::Current().SetPhysicsStep(&Physics2D::Step);
    }
    return *state.world;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPoint(Vector2 point) {
    std::vector<BoxCollider2D*> found;
    for (ColliderId collider : World().CollidersAt(point)) {
        BoxCollider2D* component = State().byColliderIndex[collider.index];
        // The world knows only whether a box is enabled; whether its object is active is asked
        // here.
        if (component != nullptr && component->gameObject().activeInHierarchy()) {
            found.push_back(component);
        }
    }
    return found;
}

void Physics2D::Step(float seconds) {
    PhysicsWorld& world = World();
    PhysicsState& state = State();
    // Shapes and transforms go in before the integration, so changes made by game code count in
    // this step.
    for (BoxCollider2D* collider : state.colliders) {
        collider->Refresh();
    }
    for (Rigidbody2D* body : state.bodies) {
        body->PushTransform();
    }
    world.Integrate(seconds);
    for (Rigidbody2D* body : state.bodies) {
        body->PullTransform();
    }
    // Runs after the bodies have written their places back, because a box may hang under an object
    // that has just moved. The trigger search below then sees the boxes where their objects are
    // now.
    for (BoxCollider2D* collider : state.colliders) {
        collider->Carry();
    }
    world.FindTriggers();
    Runtime& runtime = Runtime::Current();
    // Each touching pair is reported from both sides, so queuing for self alone still reaches both
    // objects.
    for (const TriggerReport& report : world.Triggers()) {
        BoxCollider2D* self = state.byColliderIndex[report.self.index];
        BoxCollider2D* other = state.byColliderIndex[report.other.index];
        if (self == nullptr || other == nullptr) {
            continue;
        }
        TriggerContact contact{Handle<GameObject>(other->gameObject()), other->gameObject().tag};
        if (report.entered) {
            runtime.QueueTriggerEnter(self->gameObject(), std::move(contact));
        } else {
            runtime.QueueTriggerStay(self->gameObject(), std::move(contact));
        }
    }
}

void Physics2D::Register(Rigidbody2D& body) {
    State().bodies.push_back(&body);
}

void Physics2D::Unregister(Rigidbody2D& body) {
    Remove(State().bodies, &body);
}

void Physics2D::Register(BoxCollider2D& collider) {
    PhysicsState& state = State();
    state.colliders.push_back(&collider);
    const std::uint32_t index = collider.collider().index;
    // The table grows to fit the slot: index 5 in a table of 3 makes it 6 long, with null in the
    // new entries until they are filled.
    if (index >= state.byColliderIndex.size()) {
        state.byColliderIndex.resize(index + 1, nullptr);
    }
    state.byColliderIndex[index] = &collider;
}

void Physics2D::Unregister(BoxCollider2D& collider) {
    PhysicsState& state = State();
    Remove(state.colliders, &collider);
    const std::uint32_t index = collider.collider().index;
    // World slots are reused, so the entry is cleared only while it still points to this
    // component.
    if (index < state.byColliderIndex.size() && state.byColliderIndex[index] == &collider) {
        state.byColliderIndex[index] = nullptr;
    }
}

} // namespace vellomir
