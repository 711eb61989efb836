#pragma once

#include "engine/Vector2.h"

namespace vellomir {

class GameObject;

/// Where an object sits: position, z rotation and scale relative to its parent (or the world for a
/// root object). World values are derived through the parent chain each time they are read, so moving
/// a parent moves its children with no bookkeeping.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector2 localPosition;
    float localRotation = 0; ///< degrees, counter-clockwise
    Vector2 localScale = Vector2::one();

    Vector2 position() const;
    void SetPosition(Vector2 worldPosition);
    /// Degrees, counter-clockwise: the sum of the rotations up the chain.
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// The product of the scales up the chain (exact while rotated parents scale uniformly).
    Vector2 lossyScale() const;

    /// A point in this transform's local space, in world space.
    Vector2 TransformPoint(Vector2 localPoint) const;
    /// A world point in this transform's local space (a zero scale maps to 0 on that axis).
    Vector2 InverseTransformPoint(Vector2 worldPoint) const;

    /// nullptr for a root object.
    Transform* parent() const;
    /// Moves the object under `newParent` (nullptr: to the root). With `worldPositionStays` the object
    /// keeps where it is on screen; otherwise its local values are kept and it moves with its new parent.
    /// Refused (and logged) when `newParent` is the object itself or one of its descendants.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    GameObject& gameObject() const { return owner_; }

private:
    GameObject& owner_;
};

} // namespace vellomir
