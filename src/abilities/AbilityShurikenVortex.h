#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace vellomir {

class Animator;
class GameObject;
class PlayerController;
class Rigidbody2D;
struct EffectTemplate;
struct RunnerSettings;

/// The shuriken vortex: the runner vanishes in smoke and a shadow of it throws one homing shuriken at
/// every firefly on screen and every enemy ahead, the faster the more enemies there are; each of those
/// throws kills for sure and pays the vortex bonus. Enemies on the stage stop blocking the runner.
class AbilityShurikenVortex : public Component {
public:
    /// How long the shadow stays after its last throw.
    static constexpr float lingerAfterLastThrow = 0.5f;
    /// Enemies this far behind the runner are still thrown at.
    static constexpr float reachBehind = 2.0f;

    /// The pace of the throws for the enemies on the stage.
    struct Pace {
        float delay;
        float speed;
    };
    static Pace PaceFor(int enemiesOnStage, bool samuraiHordePresent);

    struct State {
        /// Targets of the last vortex (an achievement reads it).
        int enemiesDestroyedInOneAction = 0;
    };
    static State& state();

    PlayerController* player = nullptr;
    Rigidbody2D* playerBody = nullptr;
    const RunnerSettings* settings = nullptr;
    const EffectTemplate* smokePuff = nullptr;
    /// The shadow that throws (hidden until the vortex starts) and its animator (trigger "throw").
    GameObject* shurikenVortexNinja = nullptr;
    Animator* animator = nullptr;
    /// Where the shurikens appear.
    GameObject* spawnPoint = nullptr;
    bool enemyWithSamuraiHordeDetected = false;

    void Awake() override;
    /// A vortex cut short (the scene goes) still gives the runner back, visible and vulnerable.
    void OnDisable() override;
    Routine Activate();

private:
    void Puffs();
    void End();

    bool running_ = false;
};

} // namespace vellomir
