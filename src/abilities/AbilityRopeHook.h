#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <vector>

namespace vellomir {

class GameObject;
class PlayerEvents;

/// One throw of the rope hook: the rope shoots forward from the runner's hand, step by step up to the
/// hook's range, and pulls back if it caught nothing. When its hook catches an enemy, the enemy is
/// marked for a rope-hook kill and the runner rushes to it along the rope, which is gone once the
/// runner is there. Any landed katana slash ends the rope at once.
class AbilityRopeHook : public Component {
public:
    /// Length added per extension step and removed per retraction step.
    static constexpr float distanceTraveledInSecond = 0.14f;
    static constexpr float distanceTraveledInTimeRetract = 0.3f;
    /// The rope is pulled in once this little is left, and a caught rope goes at this width.
    static constexpr float retractedLength = 0.6f;
    static constexpr float arrivedWidth = 0.2f;
    /// Length of one drawn piece of rope.
    static constexpr float segmentLength = 0.3f;

    /// The rope's ends: the start stays in the hand, the end (the hook) moves, and once it has caught
    /// an enemy it rides on it (and goes with it).
    Handle<GameObject> pointStart;
    Handle<GameObject> pointEnd;
    /// The drawn rope: pieces laid from the start towards the end, as many as its width needs.
    std::vector<GameObject*> segments;
    /// The range the rope flies before it turns back (`ropeHookRange`).
    float range = 6;
    bool targetHit = false;

    /// The width drawn: the distance between the two ends.
    float Width() const;
    /// A landed katana slash ends the rope.
    void EnemyDestroyedSomewhere();
    /// The hook caught the enemy owning `collider`.
    void Catch(GameObject& collider);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// A hook left on an enemy goes with the rope.
    void OnDestroy() override;

private:
    Routine Throw();
    void LayRope(float width);

    Handle<PlayerEvents> events_;
    SubscriptionToken resetToken_ = 0;
};

/// On the rope's end: hands what it touches to the rope.
class RopeHookEnd : public Component {
public:
    Handle<AbilityRopeHook> rope;
    void OnTriggerEnter(const TriggerContact& contact) override;
};

} // namespace vellomir
