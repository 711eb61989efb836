#include "abilities/AbilityKatanaSlash.h"

#include "abilities/AbilityController.h"
#include "core/RunSeams.h"
#include "enemies/DamageDealerObject.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

#include <algorithm>

namespace vellomir {

void AbilityKatanaSlash::Setup(bool critical) {
    // The slash art is white: a critical one is tinted deep red, a plain one pale.
    const float tint = critical ? 0.1f : 0.8f;
    spriteRenderer->color = {1, tint, tint, 1};
    damageDealer->critical = critical;
    const int level = std::clamp(AbilityController::state().katanaSlashRangeLevel, 0,
                                 static_cast<int>(slashRange.size()) - 1);
    transform().localScale.x *= slashRange[static_cast<std::size_t>(level)];
    RunHooks::PlaySound("katanaSlash");
}

} // namespace vellomir
