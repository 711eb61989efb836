/*
 * Converts between local and world space by recursing through the parents. World position,
 * rotation and scale are worked out from the local values on each call, so moving a parent moves
 * its children without any update. The world setters solve for the local value under the current
 * parent.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <numbers>

namespace vellomir {

namespace {

// With x right and y up, positive degrees turn counter-clockwise: 90 takes (1, 0) to (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero scale has no inverse, so that axis collapses to 0 instead of becoming infinite or NaN.
float SafeDivide(float value, float by) {
    return by != 0 ? value / by : 0;
}

} // namespace

Transform* Transform::parent() const {
    GameObject* parentObject = owner_.parent();
    return parentObject != nullptr ? &parentObject->transform : nullptr;
}

Vector2 Transform::TransformPoint(Vector2 localPoint) const {
    // Scale, then rotate, then offset: with scale 2, rotation 90 and position (10, 0), local (1,
    // 0) becomes (2, 0), (0, 2), then (10, 2).
    const Vector2 inParent = localPosition + Rotate(Vector2::Scale(localScale, localPoint), localRotation);
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(inParent) : inParent;
}

Vector2 Transform::InverseTransformPoint(Vector2 worldPoint) const {
    const Transform* up = parent();
    const Vector2 inParent = up != nullptr ? up->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes `TransformPoint` in reverse order, outermost parent first.
    const Vector2 unrotated = Rotate(inParent - localPosition, -localRotation);
    return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y)};
}

Vector2 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector2 worldPosition) {
    const Transform* up = parent();
    localPosition = up != nullptr ? up->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::rotation() const {
    const Transform* up = parent();
    // The sum is not wrapped: 350 under a parent at 20 reads 370.
    return localRotation + (up != nullptr ? up->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* up = parent();
    localRotation = worldDegrees - (up != nullptr ? up->rotation() : 0.0f);
}

Vector2 Transform::lossyScale() const {
    const Transform* up = parent();
    return up != nullptr ? Vector2::Scale(localScale, up->lossyScale()) : localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Read before reparenting, because all three depend on the old parent.
    const Vector2 worldPosition = position();
    const float worldRotation = rotation();
    const Vector2 worldScale = lossyScale();
    if (!owner_.Reparent(newParent != nullptr ? &newParent->owner_ : nullptr)) {
        return;
    }
    if (!worldPositionStays) {
        return;
    }
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Transform* up = parent();
    const Vector2 parentScale = up != nullptr ? up->lossyScale() : Vector2::one();
    // World scale 2 under a parent scale of 4 gives local 0.5.
    localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y)};
}

} // namespace vellomir
