/*
 * Passes aiming and hits on a box through to its enemy's controller, which must be wired
 * beforehand.
 */
#include "enemies/EnemyCollider.h"

#include "enemies/EnemyController.h"

namespace vellomir {

Vector2 EnemyCollider::GetCenterPosition() const {
    return enemyController->CenterPoint();
}

void EnemyCollider::TakeDamage(Ability ability, bool critical) {
    enemyController->TakeDamage(ability, critical);
}

} // namespace vellomir
