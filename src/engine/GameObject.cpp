/*
 * Keeps the object tree consistent: parent and child links, the owning scene and the components of
 * each object. Changes to the active flag or the parent are stored first and then handed to
 * `Lifecycle::RefreshActive`, so it works from the final state.
 */
#include "engine/GameObject.h"

#include "engine/ErrorLog.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"

namespace vellomir {

GameObject::GameObject(Runtime& runtime, Scene& scene, std::string objectName, GameObject* parent)
    : name(std::move(objectName)), runtime_(&runtime), scene_(&scene), parent_(parent) {
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        // `activeSelf_` starts true, so the parent's state alone decides; a root keeps the
        // default, true.
        activeInHierarchy_ = parent_->activeInHierarchy_;
    }
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, HookMask hooks) {
    component->owner_ = this;
    component->hooks_ = hooks;
    declaredHooks_.fixedUpdate = declaredHooks_.fixedUpdate || hooks.fixedUpdate;
    declaredHooks_.update = declaredHooks_.update || hooks.update;
    declaredHooks_.lateUpdate = declaredHooks_.lateUpdate || hooks.lateUpdate;
    // A component added to an object already being destroyed is marked as well, and is not woken
    // below.
    component->destroyPending_ = destroyPending_;
    // Taken before the move empties the pointer. The component is fully linked and listed before
    // `Wake` runs.
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyPending_) {
        Lifecycle::Wake(attached);
    }
}

bool GameObject::IsSelfOrAncestorOf(const GameObject& other) const {
    for (const GameObject* object = &other; object != nullptr; object = object->parent_) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

bool GameObject::Reparent(GameObject* newParent) {
    // Hanging an object below itself would close a loop, and the walk up the parents would never
    // end.
    if (newParent != nullptr && IsSelfOrAncestorOf(*newParent)) {
        ErrorLog::Write("SetParent refused: \"" + newParent->name + "\" is \"" + name + "\" or inside it");
        return false;
    }
    // Counts as success and keeps the object's place among its siblings.
    if (newParent == parent_) {
        return true;
    }
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        // Becoming a root leaves the scene as it is; a parent in another scene takes the whole
        // subtree along.
        if (parent_->scene_ != scene_) {
            MoveToScene(*parent_->scene_);
        }
    }
    Lifecycle::RefreshActive(*this);
    return true;
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (GameObject* child : children_) {
        child->MoveToScene(scene);
    }
}

} // namespace vellomir
