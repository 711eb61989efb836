/*
 * Builds the shuriken object shared by the single throw and the vortex, piece by piece from the
 * runner's settings. It is returned without being launched, so the caller has to call Launch on
 * it.
 */
#include "abilities/ShurikenProjectile.h"

#include "abilities/AbilityDestroyer.h"
#include "enemies/DamageDealerObject.h"
#include "enemies/Projectile.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "runner/RunnerSettings.h"

namespace vellomir {

Projectile& SpawnShuriken(Scene& scene, const RunnerSettings& settings, Vector2 from, Ability ability) {
    Runtime::BuildScope scope(scene.runtime());
    GameObject& shuriken = scene.CreateObject("Shuriken");
    shuriken.transform.localPosition = from;
    SpriteRenderer& sprite = shuriken.AddComponent<SpriteRenderer>();
    sprite.sprite = settings.projectileSprite;
    // Picture and hit box share one size, while the offset below moves only the box.
    sprite.size = settings.projectileBox.size;
    Rigidbody2D& body = shuriken.AddComponent<Rigidbody2D>();
    BoxCollider2D& box = shuriken.AddComponent<BoxCollider2D>();
    box.size = settings.projectileBox.size;
    box.offset = settings.projectileBox.offset;
    DamageDealerObject& dealer = shuriken.AddComponent<DamageDealerObject>();
    dealer.penetrationsMax = settings.projectilePenetrationsMax;
    dealer.ability = ability;
    Projectile& projectile = shuriken.AddComponent<Projectile>();
    // The projectile points at components of its own object, which is why the body and the dealer
    // are added before it.
    projectile.rb = &body;
    projectile.damageDealerObject = &dealer;
    projectile.rotationSpeed = settings.projectileRotationSpeed;
    shuriken.AddComponent<AbilityDestroyer>();
    return projectile;
}

} // namespace vellomir
