/*
 * Decides when a component's hooks run, using flags on the component and its object. Wake leads to
 * Awaken, which queues the component for Start, calls Awake and then enables it if it may run;
 * inside a build scope that waits in the runtime's list. RefreshActive carries a change of
 * activity down the tree, and TearDown takes everything back in reverse. Flags change before the
 * matching hook is called, so a hook that calls back in here finds the new state and does not run
 * twice.
 */
#include "engine/Lifecycle.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace vellomir {

namespace {

// Visits the parent before its children. The size is read again on each pass because hooks run by
// visit can change the list.
void ForTree(GameObject& object, void (*visit)(GameObject&)) {
    visit(object);
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        ForTree(*object.children()[i], visit);
    }
}

} // namespace

void Lifecycle::Wake(Component& component) {
    if (component.awoken_) {
        if (component.enabled_) {
            Enable(component);
        }
        return;
    }
    Runtime& runtime = component.owner_->runtime();
    if (runtime.buildDepth_ > 0) {
        // The flag keeps a component that is woken twice during one build from being queued twice.
        if (!component.awaitingBuild_) {
            component.awaitingBuild_ = true;
            runtime.awaitingBuild_.emplace_back(component);
        }
        return;
    }
    Awaken(component);
}

void Lifecycle::Awaken(Component& component) {
    component.awoken_ = true;
    component.awaitingBuild_ = false;
    // Queued before Awake runs, so components that Awake itself creates come later in the Start
    // order.
    component.owner_->runtime().awaitingStart_.emplace_back(component);
    component.Awake();
    const GameObject& owner = *component.owner_;
    // Checked only now, because Awake may have disabled, deactivated or destroyed its own
    // component.
    if (component.enabled_ && owner.activeInHierarchy_ && !component.destroyPending_) {
        Enable(component);
    }
}

// listening_ pairs the hooks: OnEnable cannot repeat without an OnDisable in between.
void Lifecycle::Enable(Component& component) {
    if (!component.listening_) {
        component.listening_ = true;
        component.OnEnable();
    }
}

void Lifecycle::Disable(Component& component) {
    if (component.listening_) {
        component.listening_ = false;
        component.OnDisable();
    }
}

void Lifecycle::RefreshActive(GameObject& object) {
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    const bool active = object.activeSelf_ && parentActive && !object.tornDown_;
    // An unchanged object ends the walk, as its descendants depend on it only through this flag.
    if (active == object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = active;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (object.activeInHierarchy_ != active) {
            return; // a hook flipped the object back; that call has refreshed the rest
        }
        Component& component = *object.components_[i];
        if (active) {
            if (!component.destroyPending_) {
                Wake(component);
            }
        } else {
            object.runtime().routines().StopAll(component.id());
            Disable(component);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        // Each child reads the parent's current flag, so a flip during this loop still settles on
        // the right value.
        RefreshActive(*object.children_[i]);
    }
}

void Lifecycle::MarkDestroying(GameObject& object) {
    ForTree(object, [](GameObject& node) {
        node.destroyPending_ = true;
        for (const auto& component : node.components_) {
            component->destroyPending_ = true;
        }
    });
}

void Lifecycle::TearDown(GameObject& object) {
    if (object.tornDown_) {
        return;
    }
    // The whole tree is marked first, so a Destroy call from any hook below returns at once. All
    // OnDisable hooks then run before the first OnDestroy.
    MarkDestroying(object);
    ForTree(object, [](GameObject& node) {
        for (std::size_t i = 0; i < node.components_.size(); ++i) {
            Component& component = *node.components_[i];
            node.runtime().routines().StopAll(component.id());
            Disable(component);
        }
    });
    ForTree(object, [](GameObject& node) {
        node.tornDown_ = true;
        node.activeInHierarchy_ = false;
        for (std::size_t i = 0; i < node.components_.size(); ++i) {
            Component& component = *node.components_[i];
            node.runtime().routines().StopAll(component.id()); // in case OnDisable started one
            // A component that never had Awake gets no OnDestroy.
            if (component.awoken_) {
                component.awoken_ = false;
                component.OnDestroy();
            }
        }
    });
    // Only the top object is detached; its descendants stay linked and are freed along with it.
    if (object.parent_ != nullptr) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
    }
}

void Lifecycle::TearDown(Component& component) {
    GameObject& owner = *component.owner_;
    Runtime& runtime = owner.runtime();
    component.destroyPending_ = true;
    runtime.routines().StopAll(component.id());
    Disable(component);
    runtime.routines().StopAll(component.id());
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    // Comes last, as the component must not be used once its object has let go of it.
    std::erase_if(owner.components_, [&](const auto& held) { return held.get() == &component; });
}

} // namespace vellomir
