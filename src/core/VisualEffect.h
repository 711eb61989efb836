#pragma once

#include "core/CatalogueShapes.h"
#include "engine/Color.h"

namespace vellomir {

class GameObject;
class Scene;

/// A short-lived picture (smoke puff, critical sign, speed-reset flash): a sprite at a point, under
/// `parent` when one is given, gone after the effect's lifetime, playing its pictures when it has several
/// (the first only, with reduced motion). It carries no game state.
GameObject& SpawnVisualEffect(Scene& scene, const EffectTemplate& effect, Vector2 localPosition,
                              GameObject* parent, Color tint = Color::white());

} // namespace vellomir
