#pragma once

namespace vellomir {

class Component;
class GameObject;

/// The lifecycle calls the runtime makes on components, in one place so every path (adding a component,
/// activating an object, enabling a component, destroying) follows the same rules. Engine-internal.
class Lifecycle {
public:
    /// `Awake` (first time, or deferred while a build scope is open) and `OnEnable` when due.
    static void Wake(Component& component);
    static void Awaken(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    /// Brings `activeInHierarchy` of the object and its descendants up to date, calling `Awake`,
    /// `OnEnable` or `OnDisable` (and stopping routines) on the way, parents before children.
    static void RefreshActive(GameObject& object);
    /// Marks the object and its descendants as being destroyed.
    static void MarkDestroying(GameObject& object);
    /// `OnDisable` then `OnDestroy` on the object and its descendants, and detaches it from its parent.
    /// The memory stays until the runtime frees torn-down objects.
    static void TearDown(GameObject& object);
    /// The same for one component, which is then removed from its object.
    static void TearDown(Component& component);
};

} // namespace vellomir
