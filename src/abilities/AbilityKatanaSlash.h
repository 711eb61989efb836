#pragma once

#include "engine/Component.h"

#include <array>

namespace vellomir {

class DamageDealerObject;
class SpriteRenderer;

/// One slash of the katana: a damaging box in front of the runner, deep red when critical, wider with
/// every range level.
class AbilityKatanaSlash : public Component {
public:
    /// Width factor of the slash by range level.
    static constexpr std::array<float, 4> slashRange{0.67f, 1.1f, 1.5f, 2.0f};

    SpriteRenderer* spriteRenderer = nullptr;
    DamageDealerObject* damageDealer = nullptr;

    void Setup(bool critical);
};

} // namespace vellomir
