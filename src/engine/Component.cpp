/*
 * Checks a component's requests against its own flags and its owner's state, then passes them on:
 * enabling goes to `Lifecycle`, routines go to the runtime under this component's id. The owner is
 * null until the component is attached, so the routine calls test for that, while `transform`
 * needs an attached component.
 */
#include "engine/Component.h"

#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"

namespace vellomir {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is already stored, so here only the hook call is skipped. `awoken_` is tested first
    // because it is still false in a constructor, where `owner_` is null.
    if (!awoken_ || !owner_->activeInHierarchy() || destroyPending_) {
        return;
    }
    if (enabled) {
        Lifecycle::Enable(*this);
    } else {
        Lifecycle::Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy() && !destroyPending_;
}

Transform& Component::transform() const {
    return owner_->transform;
}

bool Component::isDestroying() const {
    return destroyPending_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_ == nullptr || !owner_->activeInHierarchy() || destroyPending_) {
        ErrorLog::Write("Routine not started: \"" + (owner_ != nullptr ? owner_->name : std::string()) +
                        "\" is inactive or being destroyed");
        return {};
    }
    return owner_->runtime().routines().Start(id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (owner_ != nullptr) {
        owner_->runtime().routines().Stop(routine);
    }
}

void Component::StopAllRoutines() {
    if (owner_ != nullptr) {
        owner_->runtime().routines().StopAll(id());
    }
}

bool Component::IsRoutineRunning(RoutineHandle routine) const {
    return owner_ != nullptr && owner_->runtime().routines().IsRunning(routine);
}

} // namespace vellomir
