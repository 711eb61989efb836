#pragma once

#include "core/Ability.h"
#include "core/AbilityActions.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"

namespace vellomir {

class AbilityFrenzy;
class AbilityShurikenThrow;
class AbilityShurikenVortex;
class Animator;
class Camera;
class CustomizationEvents;
class GameObject;
class HUDEvents;
class PlayerController;
class PlayerEvents;
class UpgradeEvents;
struct RunnerSettings;

/// Owns the runner's abilities: their cooldowns and readiness, the katana slash (the basic attack,
/// sometimes critical), the shuriken throw at a tapped firefly, and the energy timer. The vortex, the
/// rope hook and frenzy keep their cooldowns here; what they do is their own business.
class AbilityController : public Component, public SingleInstance<AbilityController>, public AbilityActions {
public:
    using Ability = vellomir::Ability;

    static constexpr float katanaSlashCooldownNormal = 0.3f;
    static constexpr float katanaSlashCooldownChallenge = 0.49f;
    /// A slash that landed is ready again after at most this long.
    static constexpr float katanaSlashCooldownAfterHit = 0.05f;

    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        /// Range level 0..3 (the upgrades' `katanaSlashSlashRangeLevel`).
        int katanaSlashRangeLevel = 0;
        float katanaSlashCooldownNowPercent = 0;
        float shurikenVortexCooldown = 60;
        float shurikenVortexCooldownNowPercent = 0;
        Vector2 ropeHookSpawnPosition;
        float ropeHookCooldownNowPercent = 0;
        /// Seconds the rope hook / vortex has been ready without being used, and a timer that restarts
        /// whenever either passes two seconds (achievement probes).
        float achTimedRopeHook = 0;
        float achTimedShurikenVortex = 0;
        float achTimedTotalTimer = 0;
    };
    static State& state();

    // Scene wiring.
    Camera* cameraMain = nullptr;
    PlayerController* playerController = nullptr;
    const RunnerSettings* settings = nullptr;
    GameObject* spawnPointKatanaSlash = nullptr;
    AbilityShurikenThrow* abilityShurikenThrow = nullptr;
    AbilityFrenzy* abilityFrenzy = nullptr;
    AbilityShurikenVortex* abilityShurikenVortex = nullptr;
    GameObject* spawnPointRopeHook = nullptr;
    Animator* shurikenVortexReadyShine = nullptr;
    Animator* ropeHookReadyShine = nullptr;
    GameObject* energyReadyShine = nullptr;

    float katanaSlashCooldown = katanaSlashCooldownNormal;
    float katanaSlashCooldownNow = 0;
    bool katanaSlashReady = true;
    float shurikenThrowCooldown = 0.5f;
    float shurikenThrowCooldownNow = 0;
    bool shurikenThrowReady = true;
    float shurikenVortexCooldownNow = 0;
    bool shurikenVortexReady = true;
    float ropeHookCooldownNow = 0;
    bool ropeHookReady = true;
    bool frenzyReady = true;

    void ActionKatanaSlashAttack(bool skipCD) override;
    void ActionShurikenThrow(GameObject* target, bool skipCD) override;
    void ActionShurikenVortex() override;
    void ActionRopeHook() override;
    /// Some challenge levels are run without the rope hook.
    static bool RopeHookAllowedHere();
    void ActionFrenzy();

    /// Ready: starts the cooldown and answers true; otherwise false.
    bool CheckCooldown(Ability ability);
    void StartCooldownNew(Ability ability);
    /// A landed slash cuts its cooldown short; the others become ready at once.
    void ResetCooldownNew(Ability ability);
    void CooldownReadyShine(Animator* animator);
    void RecheckUpgrades();
    void RecheckSpawnPointForSkin();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// One cooldown's frame: remaining time down to 0 and the percent for the HUD.
    static void CountDown(float& remaining, float full, bool& ready, float* percent, float deltaTime);
    /// The vortex and the rope hook: like `CountDown`, plus the ready shine and the idle timer.
    void CountDownTimed(float& remaining, float full, bool& ready, float& percent, float& idleTimer,
                        Animator* shine, float deltaTime);
    void DrainEnergy(float deltaTime);

    Handle<PlayerEvents> playerEvents_;
    Handle<UpgradeEvents> upgradeEvents_;
    Handle<CustomizationEvents> customizationEvents_;
    SubscriptionToken resetToken_ = 0;
    SubscriptionToken recheckToken_ = 0;
    SubscriptionToken skinToken_ = 0;
    Handle<HUDEvents> hudEvents_;
    SubscriptionToken anyActionToken_ = 0;
    bool normalModeLastFrame_ = true;
};

} // namespace vellomir
