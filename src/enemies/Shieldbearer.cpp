/*
 * Turns the first hit into a separate falling shield object and, after a rope hook, into a
 * countdown to the final hit. TakeDamage sets the flag that Update waits for; the final hit goes
 * through the enemy controller like any other damage. The loose shield is an object of its own, so
 * it does not depend on the bearer once made.
 */
#include "enemies/Shieldbearer.h"

#include "core/RunSeams.h"
#include "enemies/EnemyCatalogue.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace vellomir {

namespace {

// The animator trigger every enemy's hurt pose listens to.
constexpr std::string_view kTakeDamageTrigger = "take_damage";
// Seconds the knocked-off shield lies on the ground before it goes.
constexpr float shieldLifetime = 3.0f;

} // namespace

void Shieldbearer::Awake() {
    enemyController->Setup(healthMax);
}

void Shieldbearer::TakeDamage(bool nextHitRopeHookNow) {
    nextHitRopeHook = nextHitRopeHookNow;
    if (animator != nullptr) {
        animator->SetTrigger(kTakeDamageTrigger);
    }
    if (shield != nullptr) {
        // The held picture is hidden first, so the shield is not seen both in his hand and in the
        // air.
        if (shieldHeld != nullptr) {
            shieldHeld->SetActive(false);
        }
        GameObject& loose = gameObject().scene().CreateObject("Shield");
        // The spawn position is local to the bearer and has to be converted to world space for the
        // new object.
        loose.transform.SetPosition(transform().TransformPoint(shield->spawnPosition));
        SpriteRenderer& sprite = loose.AddComponent<SpriteRenderer>();
        sprite.sprite = shield->sprite;
        sprite.size = shield->size;
        Rigidbody2D& body = loose.AddComponent<Rigidbody2D>();
        body.kind = BodyKind::falling;
        BoxCollider2D& box = loose.AddComponent<BoxCollider2D>();
        // The box is half as wide as the picture but just as high, and solid rather than a
        // trigger.
        box.size = {shield->size.x * 0.5f, shield->size.y};
        box.isTrigger = false;
        // Thrown left and up with some spread: a start jump of (4, 10) gives -3.6 to -2 across and
        // 9 to 11 up. The braces fix the order of the draws, horizontal before vertical.
        body.AddImpulse({Random::Range(-0.9f * shield->startJump.x, -2.0f),
                         Random::Range(0.9f * shield->startJump.y, 1.1f * shield->startJump.y)});
        Destroy(loose, shieldLifetime);
    }
    RunHooks::PlaySound("shieldbearer");
}

void Shieldbearer::Update() {
    if (!nextHitRopeHook) {
        return;
    }
    // Counts scaled game time, and only once a rope hook has set the flag.
    timerToDoom += Time::state().deltaTime;
    if (timerToDoom >= doomAfter) {
        enemyController->TakeDamage(Ability::ropeHook, false);
    }
}

} // namespace vellomir
