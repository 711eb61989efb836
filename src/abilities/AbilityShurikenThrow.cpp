#include "abilities/AbilityShurikenThrow.h"

#include "abilities/AbilityDestroyer.h"
#include "core/PlayerEvents.h"
#include "enemies/DamageDealerObject.h"
#include "enemies/Projectile.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "runner/RunSeams.h"
#include "runner/RunnerSettings.h"

namespace vellomir {

void AbilityShurikenThrow::Activate(GameObject* target, Vector2 cursor) {
    Scene& scene = gameObject().scene();
    const Vector2 from = spawnPoint != nullptr ? spawnPoint->transform.position() : transform().position();
    Projectile* projectile = nullptr;
    {
        Runtime::BuildScope scope(scene.runtime());
        GameObject& shuriken = scene.CreateObject("Shuriken");
        shuriken.transform.localPosition = from;
        SpriteRenderer& sprite = shuriken.AddComponent<SpriteRenderer>();
        sprite.sprite = settings->projectileSprite;
        sprite.size = settings->projectileBox.size;
        Rigidbody2D& body = shuriken.AddComponent<Rigidbody2D>();
        BoxCollider2D& box = shuriken.AddComponent<BoxCollider2D>();
        box.size = settings->projectileBox.size;
        box.offset = settings->projectileBox.offset;
        DamageDealerObject& dealer = shuriken.AddComponent<DamageDealerObject>();
        dealer.penetrationsMax = settings->projectilePenetrationsMax;
        dealer.ability = Ability::shurikenThrow;
        projectile = &shuriken.AddComponent<Projectile>();
        projectile->rb = &body;
        projectile->damageDealerObject = &dealer;
        projectile->rotationSpeed = settings->projectileRotationSpeed;
        shuriken.AddComponent<AbilityDestroyer>();
    }
    // Without a target it flies straight ahead; with one it sets off towards the pointer and homes in.
    const Vector2 aim = target == nullptr ? from + Vector2{1, 0} : from + (cursor - from).Normalized();
    const Vector2 casterVelocity = rb != nullptr ? rb->velocity() : Vector2{};
    projectile->Launch(aim, casterVelocity, projectileSpeed, target, Ability::shurikenThrow);
    if (PlayerEvents::instance != nullptr) {
        PlayerEvents::instance->ShurikenThrow();
    }
    RunHooks::PlaySound("shurikenThrow");
}

} // namespace vellomir
