#pragma once

#include "engine/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

class Runtime;

/// One of the two scenes ("start", index 0; "game", index 1) while it is loaded, or the persistent set
/// of objects that survive scene loads (index -1). The objects themselves belong to the `Runtime`,
/// which keeps them in creation order; a scene is the label they carry.
class Scene {
public:
    static constexpr int kPersistentIndex = -1;
    /// The index of the empty scene a new runtime holds until the first load.
    static constexpr int kNoSceneIndex = -2;

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new, active object; under `parent` (and then in the parent's scene) when one is given.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    /// The first active object of this scene with this name, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    /// The first component of type T on an active object of this scene.
    template <class T> T* FindObjectOfType() const {
        for (GameObject* object : objects()) {
            if (object->activeInHierarchy()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (GameObject* object : objects()) {
            if (object->activeInHierarchy()) {
                for (T* component : object->GetComponents<T>()) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }

    /// Every live object of the scene at any depth, in creation order (active or not).
    std::vector<GameObject*> objects() const;

    int index() const { return index_; }
    const std::string& name() const { return name_; }
    bool isPersistent() const { return index_ == kPersistentIndex; }
    Runtime& runtime() const { return runtime_; }

private:
    friend class Runtime;

    Scene(Runtime& runtime, int index, std::string name)
        : runtime_(runtime), index_(index), name_(std::move(name)) {}

    Runtime& runtime_;
    int index_;
    std::string name_;
};

} // namespace vellomir
