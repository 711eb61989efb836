#pragma once

#include "engine/ObjectId.h"

#include <type_traits>

namespace vellomir {

/// A weak reference to a game object or a component (`Handle<GameObject>`, `Handle<EnemyController>`).
/// It reads empty once the object has been destroyed (at the end of the frame that destroyed it), so
/// "is my target still there" is `if (auto* enemy = target.Get())`, never a dangling pointer.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object), id_(object != nullptr ? object->id() : ObjectId{}) {}
    Handle(T& object) : object_(&object), id_(object.id()) {}
    /// From a handle to a derived type; a handle that already reads empty converts to an empty one.
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    /// The object, or nullptr once it is gone.
    T* Get() const { return ObjectSlot::IsLive(id_) ? object_ : nullptr; }
    explicit operator bool() const { return ObjectSlot::IsLive(id_); }
    ObjectId id() const { return id_; }
    void Reset() { *this = Handle(); }

    /// Two handles are equal when they name the same object (even after it is gone).
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

} // namespace vellomir
