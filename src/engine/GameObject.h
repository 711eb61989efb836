#pragma once

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vellomir {

class Runtime;
class Scene;

/// A scene object: a name, a tag, an active flag, a place in the hierarchy and its components.
/// Created by `Scene::CreateObject`, destroyed by `Destroy` (at the end of the frame, with its children).
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    /// Activating calls `Awake` (first time) and `OnEnable` on the components of every object that
    /// becomes active in the hierarchy, parents before children; deactivating calls `OnDisable` and
    /// stops their routines.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view otherTag) const { return tag == otherTag; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// The scene that owns the object: the loaded scene, or the persistent one after `DontDestroyOnLoad`.
    Scene& scene() const { return *scene_; }
    Runtime& runtime() const { return *runtime_; }
    ObjectId id() const { return slot_.id(); }
    /// True from the `Destroy` call on (its own or a parent's).
    bool isDestroying() const { return destroyPending_; }
    /// In the order they were added (the front end reads sprites and animators through this).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Constructs the component with `args` and attaches it; `Awake` and `OnEnable` follow at once when
    /// the object is active (see `Component` for the rules).
    template <class T, class... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        Attach(std::move(component), HookMaskOf<T>());
        return added;
    }

    /// The first component of type T (or derived from it), or nullptr.
    template <class T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    /// Searches this object, then its descendants depth first; inactive objects are skipped unless
    /// `includeInactive`.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Searches this object, then its parents up to the root.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;

    GameObject(Runtime& runtime, Scene& scene, std::string objectName, GameObject* parent);
    void Attach(std::unique_ptr<Component> component, HookMask hooks);
    /// Moves the object under `newParent` (nullptr: root). False when refused.
    bool Reparent(GameObject* newParent);
    bool IsSelfOrAncestorOf(const GameObject& other) const;
    void MoveToScene(Scene& scene);

    Runtime* runtime_;
    Scene* scene_;
    ObjectSlot slot_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The per-frame hooks some component of this object declares (never cleared: a removed
    /// component leaves its hooks set, which only costs a look). Most objects declare none, and the
    /// runtime's visits pass them by without looking at their components.
    HookMask declaredHooks_{false, false, false};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool tornDown_ = false; // OnDisable and OnDestroy have run; freed by the runtime
};

/// Shows or hides an optional object: a control the scene did not build is simply not there.
inline void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace vellomir
