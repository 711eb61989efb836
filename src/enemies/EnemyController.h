#pragma once

#include "core/Ability.h"
#include "core/EnemyType.h"
#include "core/SpawningMode.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"

namespace vellomir {

class BoxCollider2D;
class GameObject;
class Hellhound;
class Samurai;
class Shieldbearer;
class Spearman;
class StopPlayerCollider;
struct CoinTemplate;
struct EffectTemplate;
struct FallTemplate;

/// Every enemy on the stage carries one: it counts the hits, decides when the enemy dies and, when it
/// does, computes the drop (coins, gemstones, their gold), bursts the coins out of the body, counts
/// the kill and hands the gold to the runner through `PlayerEvents.EnemyDestroy`.
class EnemyController : public Component {
public:
    using EnemyType = vellomir::EnemyType;

    /// A critical kill's smoke puff is this much bigger than an ordinary one.
    static constexpr float criticalPuffScale = 1.2f;

    /// The blocking box in front of the enemy; some enemies have none, and a box destroyed on impact
    /// is gone once the runner has run into it.
    Handle<StopPlayerCollider> stopPlayerCollider;
    /// The hit box the abilities strike.
    BoxCollider2D* takeDamageCollider = nullptr;
    /// The body centre: abilities aim at it, coins and smoke burst from it.
    GameObject* centerPosition = nullptr;
    /// Templates of the smoke puff and the coin burst; an enemy without a coin template drops and counts
    /// nothing.
    const EffectTemplate* smokePuff = nullptr;
    const CoinTemplate* coin = nullptr;
    /// How the body goes down at the kill; without it the enemy is simply gone.
    const FallTemplate* fall = nullptr;
    EnemyType enemyType = EnemyType::none;
    /// The kind's coins before the research extras (`coins` in enemies.json); a firefly's come from its
    /// event.
    float coinsBase = 0;
    /// The rope hook has caught this enemy: its kill counts as a rope-hook kill.
    bool nextHitRopeHook = false;
    /// The root of the enemy, destroyed at its death.
    GameObject* enemyObjectToDestroy = nullptr;
    Samurai* samurai = nullptr;
    Spearman* spearman = nullptr;
    Hellhound* hellhound = nullptr;
    Shieldbearer* shieldBearer = nullptr;
    /// The wave mode it was placed in (the shuriken vortex reads it).
    SpawningMode spawningMode = SpawningMode::normal;
    int healthMax = 1;
    int healthNow = 1;
    bool alive = true;

    void Setup(int healthMaxImport);
    /// One hit. Ignored once the runner has run into the enemy; a vortex hit is always fatal.
    void TakeDamage(Ability abilityType, bool critical);
    /// A hit that did not kill.
    void DamageCallback(Ability ability);
    /// The kill: drop, counters, burst, payout event, smoke, removal. Runs once.
    void Destroyed(Ability ability, bool critical);
    /// The blocking box stops working (the vortex's targets no longer block).
    void DisableDamaging();
    /// Where abilities aim.
    Vector2 CenterPoint() const;
    /// The runner has run into this enemy's blocking box (it may since have been destroyed on impact).
    bool StoppedTheRunner() const;
};

} // namespace vellomir
