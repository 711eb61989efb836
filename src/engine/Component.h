#pragma once

#include "engine/ObjectId.h"
#include "engine/Routine.h"
#include "engine/TriggerContact.h"

#include <type_traits>

namespace vellomir {

class GameObject;
class Transform;

/// Which per-frame hooks a component type overrides, so the frame only visits components that do work.
struct HookMask {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
};

/// A behaviour attached to one game object. The runtime calls the hooks below; game code overrides the
/// ones it needs and never calls them itself. The rules (see docs/engine.md):
/// - `Awake` once, when the component is added to an active object, or when its object first becomes
///   active in the hierarchy; inside a `Runtime::BuildScope` (a scene builder) it waits until the scope
///   closes, so it sees the fields the builder set. Disabled components are awoken too.
/// - `OnEnable` after `Awake` and whenever it becomes active and enabled again; `OnDisable` when either
///   goes away (and before `OnDestroy`).
/// - `Start` once, before the component's first `FixedUpdate` or `Update`, and only once it is enabled.
/// - `FixedUpdate`, `Update`, `LateUpdate` while active and enabled; objects are visited in creation order.
/// - `OnDestroy` at the end of the frame that destroyed it, only if it was awoken. From the `Destroy`
///   call on, no per-frame hook reaches it any more.
/// - Trigger reports reach every awoken component of an active object, disabled ones included, so a
///   component can enable itself in response to a contact.
/// Do the set-up in `Awake`, not in the constructor: the component is not attached yet while it runs.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const TriggerContact& /*contact*/) {}
    virtual void OnTriggerStay(const TriggerContact& /*contact*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool enabled() const { return enabled_; }
    /// Enabling or disabling calls `OnEnable` / `OnDisable` at once when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *owner_; }
    /// False only while the component is being constructed, before `AddComponent` attaches it.
    bool isAttached() const { return owner_ != nullptr; }
    Transform& transform() const;
    ObjectId id() const { return slot_.id(); }
    /// True from the `Destroy` call on (its object's, or its own).
    bool isDestroying() const;

    /// Runs the routine at once up to its first wait, then resumes it once per frame after `Update`
    /// when its wait is over. It stops with `StopRoutine`, when it returns, when this component is
    /// destroyed or when its object is deactivated (disabling only the component does not stop it).
    /// On an inactive object nothing runs: the refusal is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    /// Stopping a finished or unknown routine does nothing; a routine may stop itself.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle routine) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Runtime;

    GameObject* owner_ = nullptr;
    ObjectSlot slot_;
    HookMask hooks_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool listening_ = false; // OnEnable called and OnDisable not since
    bool started_ = false;
    bool awaitingBuild_ = false; // added inside a build scope that is still open
    bool destroyPending_ = false;
};

template <class T> constexpr HookMask HookMaskOf() {
    // `&T::Update` has the type `void (Component::*)()` unless T, or a class between them, declares its
    // own. An override that is not public cannot be seen from here and counts as present.
    constexpr auto declared = [](auto member) {
        return !std::is_same_v<decltype(member), void (Component::*)()>;
    };
    HookMask mask{true, true, true};
    if constexpr (requires { &T::FixedUpdate; }) {
        mask.fixedUpdate = declared(&T::FixedUpdate);
    }
    if constexpr (requires { &T::Update; }) {
        mask.update = declared(&T::Update);
    }
    if constexpr (requires { &T::LateUpdate; }) {
        mask.lateUpdate = declared(&T::LateUpdate);
    }
    return mask;
}

} // namespace vellomir
