#pragma once

#include "engine/Vector2.h"

namespace vellomir {

class EnemyController;
class GameObject;
class Scene;
struct EnemyCatalogue;
struct EnemyTemplate;

/// Builds an enemy from its template: the root with its controller, kind and picture, the hit box
/// (tagged "Enemy"), the blocking box and the centre point; a hellhound gets a body that runs.
/// The templates and the catalogue must outlive the enemy.
EnemyController& SpawnEnemy(Scene& scene, const EnemyTemplate& enemy, const EnemyCatalogue& catalogue,
                            GameObject* parent, Vector2 localPosition);

} // namespace vellomir
