#pragma once

#include "core/Ability.h"
#include "core/CharacterState.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"
#include "runner/SpeedSteps.h"

#include <array>

namespace vellomir {

class AbilityActions;
class Animator;
class Camera;
class EnemyController;
struct EnemyKill;
class FireflyEvent;
class GameObject;
class PlayerEvents;
class Rigidbody2D;
class SpriteRenderer;
struct RunnerSettings;

/// The running ninja. It runs by itself at the speed of its speed step, which rises with every hit and
/// falls when an enemy blocks it; abilities carry it (rush, vortex, rope hook); taps on fireflies become
/// shuriken throws; and it pays out the gold of every destroyed enemy. Its speed is class-wide state,
/// read by the HUD, the challenges, the achievements, the away income and the enemy spawner.
class PlayerController : public Component, public SingleInstance<PlayerController> {
public:
    using CharacterState = vellomir::CharacterState;

    /// Base running speed, units per second.
    static constexpr float speed = 5.0f;
    static constexpr int speedStepMaxTotal = SpeedSteps::speedStepMaxTotal;
    static constexpr int speedStepMax = 4;
    /// Class-wide state, owned by the live runtime (`state()`). It starts afresh with the game, not with a
    /// scene reload: the speed step and the achievement counters carry on through a rebuilt scene.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// Current step, within 1..`SpeedStepMax::state().speedStepMaxEffective`.
        int speedStepNow = 1;
        /// Entry j: seconds spent without pause at step j or higher with energy off (achievement goals).
        std::array<float, speedStepMaxTotal> speedStepActiveCounter{};
        SpeedSteps::Table speedStepSpeedIncrease{};
        /// Collisions never lower the step.
        bool speedStepResetDisabled = false;
        /// Longest rush, seconds.
        float rushingDuration = 1.0f;
        CharacterState characterState = CharacterState::normal;
        /// Hellhounds destroyed in a row in normal mode.
        int achPickyNinja = 0;
        float spamButtonTimerKatana = 0;
        float spamButtonTimerEnergy = 0;
        float spamButtonTimerRopeHook = 0;
        float spamButtonTimerShurikenVortex = 0;
        float spamButtonTotalAchieveTimer = 0;
        float spamButtonKatanaAchieveTimer = 0;
        /// Energy presses in the current five-second window.
        int timesEnergyButtonPressed = 0;
        int enemiesDestroyedInRush = 0;
        /// Times running into an enemy cost speed steps, and the step before the last such loss: the
        /// HUD shows each loss. Display only.
        int speedLosses = 0;
        int speedStepBeforeLoss = 1;
    };
    static State& state();

    // Scene wiring.
    Camera* cameraMain = nullptr;
    Rigidbody2D* rb = nullptr;
    Animator* animatorBottom = nullptr;
    Animator* animatorTop = nullptr;
    SpriteRenderer* bodySprite = nullptr;
    SpriteRenderer* legsSprite = nullptr;
    AbilityActions* abilityController = nullptr;
    const RunnerSettings* settings = nullptr;
    GameObject* buffSpawnPointOverHead = nullptr;
    GameObject* criticalStrikeSpawnPoint = nullptr;
    GameObject* ascensionVortexSpawnPoint = nullptr;

    /// Dash speed of a rush, units per second.
    float speedRushing = 16;
    bool immune = false;
    /// The katana control was pressed: the slash comes in this frame's update.
    bool katanaSlashCalled = false;
    /// The next kill pays the rope-hook bonus.
    bool nextCoinIncomeMultiplyByRopeHook = false;
    float trailTimer = 0;
    float waitTime = 0.2f;
    float trailDuration = 0.5f;

    /// The body and legs are drawn (not before the first-start character choice).
    bool bodyShown() const;
    /// Shows the runner once boot-up completes.
    void ActivatePlayer();
    /// Back to the start of the stage, (0, -2.6); after an ascension with the ascension's vortex.
    void Respawn(bool ascensionCall);

    // The HUD's ability controls.
    void ButtonKatanaSlash();
    void ButtonShurikenVortex();
    void ButtonRopeHook();
    void ButtonEnergy();
    /// A tap (or, with `mobileTouch` false, a click) on a firefly throws a shuriken at it.
    void CheckTargetClick(bool mobileTouch);

    // Listeners of the player events.
    void IncreaseSpeed(int speedUpBy);
    void SpeedReset(bool fullReset);
    void ChangeState(CharacterState next);
    void RushToNextTargetEventCall(int maxEnemiesDestroyed);
    void EnemyInRange();
    /// The payout of a kill: speed-step and ability multipliers, gold or the challenge's booking,
    /// counters, energy and the event toasts.
    void EnemyDestroyed(const EnemyKill& kill);
    void ShurikenThrowAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Routine RushToNextTarget(int maxEnemiesDestroyed);
    void HitFeedback();
    void ShowBody(bool shown);
    void RunningGhostTrail();
    void CountSpeedAndControlTimers(float deltaTime);
    void EventToasts(const FireflyEvent* eventActivated, double income);

    Handle<PlayerEvents> events_;
    std::array<SubscriptionToken, 7> subscriptions_{};
};

} // namespace vellomir
