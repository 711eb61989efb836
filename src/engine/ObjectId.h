#pragma once

#include <cstdint>

namespace vellomir {

/// Names one game object or component for as long as it lives: a slot index plus the slot's
/// generation, so an id kept past the object's end never matches whatever takes the slot next.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 is never handed out: a default id names nothing

    friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

/// The id an object holds from construction to destruction. Objects own one as a member, so the id
/// stops being live exactly when the object's memory goes.
class ObjectSlot {
public:
    ObjectSlot();
    ~ObjectSlot();
    ObjectSlot(const ObjectSlot&) = delete;
    ObjectSlot& operator=(const ObjectSlot&) = delete;

    ObjectId id() const { return id_; }

    /// True while the object that was given `id` still exists.
    static bool IsLive(ObjectId id);
    /// Slots currently held (a measure for leak checks).
    static std::uint32_t LiveCount();

private:
    ObjectId id_;
};

} // namespace vellomir
