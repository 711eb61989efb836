#pragma once

#include "core/Ability.h"
#include "engine/Vector2.h"

namespace vellomir {

class Projectile;
class Scene;
struct RunnerSettings;

/// A shuriken ready to be launched at `from`: its picture, body, damaging box and spin, dealing
/// damage as `ability`. The thrower launches it.
Projectile& SpawnShuriken(Scene& scene, const RunnerSettings& settings, Vector2 from, Ability ability);

} // namespace vellomir
