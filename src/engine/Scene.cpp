/*
 * Scene queries are filters over the runtime's single object list, rebuilt on each call, so a
 * scene keeps no list of its own. Searches by name or tag start from `objects()` and then drop
 * inactive objects. Its order decides which of several matches comes first.
 */
#include "engine/Scene.h"

#include "engine/Runtime.h"

namespace vellomir {

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return runtime_.CreateObject(parent != nullptr ? parent->scene() : *this, std::move(name), parent);
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> own;
    for (const auto& object : runtime_.objects()) {
        // An entry can be null or already torn down, and neither may reach a caller.
        if (object != nullptr && &object->scene() == this && !object->tornDown_) {
            own.push_back(object.get());
        }
    }
    return own;
}

GameObject* Scene::Find(std::string_view name) const {
    for (GameObject* object : objects()) {
        if (object->activeInHierarchy() && object->name == name) {
            return object;
        }
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    // Collects every match even though just the first is returned.
    const std::vector<GameObject*> tagged = FindGameObjectsWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> tagged;
    for (GameObject* object : objects()) {
        if (object->activeInHierarchy() && object->CompareTag(tag)) {
            tagged.push_back(object);
        }
    }
    return tagged;
}

} // namespace vellomir
