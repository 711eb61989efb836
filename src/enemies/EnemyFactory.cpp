/*
 * Assembles one enemy as a tree of objects under a root, inside a build scope that holds back
 * awakening until the pointers between the parts are set. The root carries the picture, animator,
 * body and controller. Its children carry the centre and the hit box and, where the template calls
 * for them, the rope target, the blocking box and the shield. A kind component, where there is
 * one, receives the template's health; otherwise the controller gets it directly.
 */
#include "enemies/EnemyFactory.h"

#include "enemies/EnemyCatalogue.h"
#include "enemies/EnemyCollider.h"
#include "enemies/EnemyController.h"
#include "enemies/Hellhound.h"
#include "enemies/Ronin.h"
#include "enemies/Samurai.h"
#include "enemies/Shieldbearer.h"
#include "enemies/Spearman.h"
#include "enemies/StopPlayerCollider.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace vellomir {

namespace {

BoxCollider2D& AddBox(GameObject& object, const BoxShape& shape) {
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.size = shape.size;
    box.offset = shape.offset;
    return box;
}

// A move's frames beside the template's picture ("enemy/ronin/run/0" → "enemy/ronin/<move>/<n>").
AnimationClip FramesOf(const std::string& sprite, const char* move, int frames, float perSecond, bool loop) {
    // Keeps everything up to and including the second slash: "enemy/ronin/run/0" gives
    // "enemy/ronin/", so frame 2 of "slash" becomes "enemy/ronin/slash/2". A path with fewer than
    // two slashes gives an empty prefix.
    const std::string kind = sprite.substr(0, sprite.find('/', sprite.find('/') + 1) + 1);
    AnimationClip clip{move, {}, perSecond, loop, loop ? "" : "run"};
    for (int frame = 0; frame < frames; ++frame) {
        clip.frames.push_back(kind + move + "/" + std::to_string(frame));
    }
    return clip;
}

} // namespace

EnemyController& SpawnEnemy(Scene& scene, const EnemyTemplate& enemy, const EnemyCatalogue& catalogue,
                            GameObject* parent, Vector2 localPosition) {
    // The parts point at each other: they awake once all of them are wired.
    Runtime::BuildScope scope(scene.runtime());
    GameObject& root = scene.CreateObject(enemy.name, parent);
    root.transform.localPosition = localPosition;
    SpriteRenderer& sprite = root.AddComponent<SpriteRenderer>();
    sprite.sprite = enemy.sprite;
    sprite.size = enemy.spriteSize;
    Animator& animator = root.AddComponent<Animator>();
    // Standing enemies keep one still body, so their boxes move only when they do.
    Rigidbody2D& body = root.AddComponent<Rigidbody2D>();
    // A ronin counts as his type, which need not be the hellhound, so his flag is tested as well.
    body.kind = enemy.type == EnemyType::hellhound || enemy.ronin ? BodyKind::moved : BodyKind::still;
    body.fixedRotation = true;

    EnemyController& controller = root.AddComponent<EnemyController>();
    controller.enemyType = enemy.type;
    controller.coinsBase = enemy.coins;
    controller.enemyObjectToDestroy = &root;
    // These three hold addresses, not copies: a template kept in a vector must not move while its
    // enemy lives, so that vector must not grow.
    controller.coin = &catalogue.coin;
    controller.smokePuff = &catalogue.smokePuff;
    controller.fall = &enemy.fall;

    GameObject& centre = scene.CreateObject("centerPosition", &root);
    centre.transform.localPosition = enemy.centre;
    controller.centerPosition = &centre;

    GameObject& hitBox = scene.CreateObject("takeDamageCollider", &root);
    hitBox.tag = "Enemy";
    controller.takeDamageCollider = &AddBox(hitBox, enemy.hitBox);
    EnemyCollider& collider = hitBox.AddComponent<EnemyCollider>();
    collider.enemyController = &controller;
    collider.enemyDetectableByEnergy = enemy.detectableByEnergy;

    // The rope hook catches fighters by the body; fireflies fly out of its reach.
    if (enemy.type != EnemyType::firefly) {
        // A second box of the same shape with its own tag. The detector looks for "Enemy" and so
        // does not report the fighter twice, while both boxes lead to the same controller.
        GameObject& ropeTarget = scene.CreateObject("ropeHookCollider", &root);
        ropeTarget.tag = "Rope Hook collider";
        AddBox(ropeTarget, enemy.hitBox);
        ropeTarget.AddComponent<EnemyCollider>().enemyController = &controller;
    }

    if (enemy.blockingBox) {
        GameObject& blocking = scene.CreateObject("stopPlayerCollider", &root);
        AddBox(blocking, *enemy.blockingBox);
        StopPlayerCollider& stop = blocking.AddComponent<StopPlayerCollider>();
        stop.destroyOnImpact = enemy.destroyOnImpact;
        // A handle, because a box destroyed on impact goes before its enemy. Left unset when there
        // is no box, it lets StoppedTheRunner answer false.
        controller.stopPlayerCollider = Handle<StopPlayerCollider>(stop);
    }

    // Handled ahead of the switch and returned early: a ronin also has an ordinary type, and the
    // switch would add that kind's component on top.
    if (enemy.ronin) {
        Ronin& kind = root.AddComponent<Ronin>();
        kind.enemyController = &controller;
        kind.rb = &body;
        kind.animator = &animator;
        kind.healthMax = enemy.health;
        kind.speed = enemy.speed;
        // With 4 frames at 10 per second the run repeats every 0.4 seconds; the slash takes 3 / 12
        // = 0.25 seconds.
        animator.AddClip(FramesOf(enemy.sprite, "run", 4, 10, true));
        animator.AddClip(FramesOf(enemy.sprite, "slash", 3, 12, false));
        animator.BindTrigger("slash", "slash");
        return controller;
    }

    switch (enemy.type) {
    case EnemyType::samurai: {
        Samurai& kind = root.AddComponent<Samurai>();
        kind.enemyController = &controller;
        kind.healthMax = enemy.health;
        controller.samurai = &kind;
        break;
    }
    case EnemyType::spearman: {
        Spearman& kind = root.AddComponent<Spearman>();
        kind.enemyController = &controller;
        kind.healthMax = enemy.health;
        controller.spearman = &kind;
        break;
    }
    case EnemyType::hellhound: {
        Hellhound& kind = root.AddComponent<Hellhound>();
        kind.enemyController = &controller;
        kind.rb = &body;
        kind.healthMax = enemy.health;
        kind.speed = enemy.speed;
        controller.hellhound = &kind;
        break;
    }
    case EnemyType::shieldBearer: {
        Shieldbearer& kind = root.AddComponent<Shieldbearer>();
        kind.enemyController = &controller;
        kind.animator = &animator;
        if (enemy.shield) {
            kind.shield = &*enemy.shield;
            GameObject& held = scene.CreateObject("shield", &root);
            held.transform.localPosition = enemy.shield->spawnPosition;
            SpriteRenderer& shieldSprite = held.AddComponent<SpriteRenderer>();
            shieldSprite.sprite = enemy.shield->sprite;
            shieldSprite.size = enemy.shield->size;
            shieldSprite.sortingOrder = 1;
            kind.shieldHeld = &held;
        }
        controller.shieldBearer = &kind;
        break;
    }
    case EnemyType::firefly:
    case EnemyType::none:
        // These have no component that would call Setup from its Awake, as the hellhound's does,
        // so the health is set here.
        controller.Setup(enemy.health);
        break;
    }
    return controller;
}

} // namespace vellomir
