#pragma once

#include <cstdint>

namespace vellomir {

/// Names a body of the `PhysicsWorld`. A destroyed body's id never names another one later:
/// "is it still there" is `PhysicsWorld::Exists`.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend constexpr bool operator==(BodyId, BodyId) = default;
};

/// Names one collider (a box) on a body.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend constexpr bool operator==(ColliderId, ColliderId) = default;
};

} // namespace vellomir
