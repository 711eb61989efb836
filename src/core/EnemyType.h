#pragma once

#include "core/Vocabulary.h"

namespace vellomir {

/// The kinds of enemy on the stage (`EnemyController::EnemyType`).
enum class EnemyType : int {
    firefly = 0,
    samurai = 1,
    spearman = 2,
    hellhound = 3,
    shieldBearer = 4,
    none = 5,
};

VELLOMIR_VOCABULARY(EnemyType, "firefly", "samurai", "spearman", "hellhound", "shieldBearer", "none");

} // namespace vellomir
