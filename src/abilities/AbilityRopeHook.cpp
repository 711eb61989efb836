/*
 * Runs one throw of the rope as a routine that moves the hook out and back, while LateUpdate
 * redraws the rope between its two ends. targetHit is shared by the routine, by Catch, which
 * RopeHookEnd calls on a contact, and by the ability reset event: once it is set, the routine
 * stops moving the hook and later contacts are ignored. After a catch the hook rides on the enemy,
 * so LateUpdate watches the distance shrink and removes the rope on arrival.
 */
#include "abilities/AbilityRopeHook.h"

#include "abilities/RunnerStateChange.h"
#include "core/CharacterState.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "enemies/EnemyCollider.h"
#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

#include <cmath>

namespace vellomir {

// Measured between world positions, so it stays right after the hook is reparented to an enemy. A
// missing end gives 0.
float AbilityRopeHook::Width() const {
    const GameObject* start = pointStart.Get();
    const GameObject* end = pointEnd.Get();
    return start != nullptr && end != nullptr
               ? Vector2::Distance(end->transform.position(), start->transform.position())
               : 0;
}

void AbilityRopeHook::Start() {
    StartRoutine(Throw());
}

// The hub subscribed to is remembered, so that OnDisable unsubscribes the token from that same hub
// and not from whichever is current by then.
void AbilityRopeHook::OnEnable() {
    if (PlayerEvents* events = PlayerEvents::instance()) {
        events_ = Handle<PlayerEvents>(events);
        resetToken_ = events->OnAbilityResetCD.Subscribe([this](Ability) { EnemyDestroyedSomewhere(); });
    }
}

void AbilityRopeHook::OnDisable() {
    if (PlayerEvents* events = events_.Get()) {
        events->OnAbilityResetCD.Unsubscribe(resetToken_);
    }
    events_.Reset();
}

Routine AbilityRopeHook::Throw() {
    RunHooks::PlaySound("ropeHookThrow");
    ChangeRunnerState(CharacterState::ropeHook);
    targetHit = false;
    float travelled = 0;
    co_await WaitForSeconds{0.08f};
    // Each step takes at least one frame, so the rope moves at most one step a frame.
    while (travelled <= range) {
        co_await WaitForSeconds{0.01f};
        GameObject* end = pointEnd.Get();
        // Checked after each wait, because a contact may have come meanwhile. A caught hook must
        // not be moved here any more, as its local position is now relative to the enemy.
        if (targetHit || end == nullptr) {
            co_return;
        }
        end->transform.localPosition += Vector2{distanceTraveledInSecond, 0};
        travelled += distanceTraveledInSecond;
    }
    // With range 6 the loop above takes 43 steps, to 6.02, and this one 19 steps, down to 0.32.
    while (travelled > retractedLength) {
        co_await WaitForSeconds{0.01f};
        GameObject* end = pointEnd.Get();
        if (targetHit || end == nullptr) {
            co_return;
        }
        end->transform.localPosition -= Vector2{distanceTraveledInTimeRetract, 0};
        travelled -= distanceTraveledInTimeRetract;
    }
    ChangeRunnerState(CharacterState::normal);
    Destroy(gameObject());
}

void AbilityRopeHook::Catch(GameObject& collider) {
    GameObject* end = pointEnd.Get();
    if (targetHit || end == nullptr) {
        return;
    }
    const EnemyCollider* hit = collider.GetComponent<EnemyCollider>();
    EnemyController* enemy = hit != nullptr ? hit->enemyController : nullptr;
    // A dead enemy does not stop the hook, which flies on and can still catch another.
    if (enemy == nullptr || !enemy->alive) {
        return;
    }
    targetHit = true;
    // The hook holds on to the enemy and follows it.
    end->transform.SetParent(&collider.transform, true);
    enemy->nextHitRopeHook = true;
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->RushFromHook(1);
    }
    RunHooks::PlaySound("ropeHookLand");
}

// Setting targetHit first keeps the routine and Catch from acting on a rope that is being removed.
void AbilityRopeHook::EnemyDestroyedSomewhere() {
    targetHit = true;
    ChangeRunnerState(CharacterState::normal);
    Destroy(gameObject());
}

void AbilityRopeHook::LayRope(float width) {
    const Vector2 from = pointStart.Get()->transform.position();
    // The fallback direction avoids dividing by zero when the ends coincide.
    const Vector2 along =
        width > 0 ? (pointEnd.Get()->transform.position() - from) * (1.0f / width) : Vector2{1, 0};
    const float angle = std::atan2(along.y, along.x) * 180.0f / 3.14159265f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        GameObject* segment = segments[i];
        const float at = static_cast<float>(i) * segmentLength;
        const bool laid = at < width;
        segment->SetActive(laid);
        if (!laid) {
            continue;
        }
        const float length = std::min(segmentLength, width - at);
        segment->transform.SetPosition(from + along * (at + length / 2));
        segment->transform.SetRotation(angle);
        if (SpriteRenderer* sprite = segment->GetComponent<SpriteRenderer>()) {
            sprite->size.x = length;
        }
    }
}

void AbilityRopeHook::LateUpdate() {
    // Must come before Width and LayRope: the end vanishes with the enemy it was parented to.
    if (!pointStart || !pointEnd) {
        Destroy(gameObject());
        return;
    }
    const float width = Width();
    // Caught: the runner has reached the enemy once the rope is this short.
    if (targetHit && width <= arrivedWidth) {
        Destroy(gameObject());
        return;
    }
    LayRope(width);
}

void AbilityRopeHook::OnDestroy() {
    // After a catch the end belongs to the enemy's object, so destroying the rope's own object
    // would leave it there.
    if (GameObject* end = pointEnd.Get()) {
        Destroy(*end);
    }
}

void RopeHookEnd::OnTriggerEnter(const TriggerContact& contact) {
    AbilityRopeHook* held = rope.Get();
    GameObject* other = contact.other.Get();
    if (held != nullptr && other != nullptr && contact.tag == "Rope Hook collider") {
        held->Catch(*other);
    }
}

} // namespace vellomir
