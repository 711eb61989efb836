/*
 * Carries out the vortex as one routine: it takes over the runner's state, gathers all targets up
 * front, throws at them one after another and hands the runner back through End. Targets are kept
 * as handles, because they can disappear during the waits between throws. The running flag lets
 * OnDisable call End for a vortex that was interrupted, and the count in the shared state is
 * filled in only when the routine gets to its end.
 */
#include "abilities/AbilityShurikenVortex.h"

#include "abilities/RunnerStateChange.h"
#include "abilities/ShurikenProjectile.h"
#include "core/PlayerEvents.h"
#include "core/VisualEffect.h"
#include "enemies/EnemyController.h"
#include "enemies/LivingEnemies.h"
#include "enemies/Projectile.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "fireflies/Firefly.h"
#include "fireflies/FireflySpawner.h"
#include "runner/PlayerController.h"
#include "runner/StageEnemySpawner.h"

#include <vector>

namespace vellomir {

AbilityShurikenVortex::State& AbilityShurikenVortex::state() {
    return Runtime::State<State>();
}

// The thresholds are tested from the highest down, so the first match wins: 9 enemies give a delay
// of 0.1 and a speed of 22.5. A samurai horde overrides the count.
AbilityShurikenVortex::Pace AbilityShurikenVortex::PaceFor(int enemiesOnStage, bool samuraiHordePresent) {
    if (samuraiHordePresent) {
        return {0, 25};
    }
    if (enemiesOnStage >= 12) {
        return {0.05f, 25};
    }
    if (enemiesOnStage >= 8) {
        return {0.1f, 22.5f};
    }
    if (enemiesOnStage >= 5) {
        return {0.15f, 20};
    }
    return {0.2f, 18};
}

void AbilityShurikenVortex::Awake() {
    if (shurikenVortexNinja != nullptr) {
        shurikenVortexNinja->SetActive(false);
    }
}

void AbilityShurikenVortex::Puffs() {
    if (smokePuff == nullptr) {
        return;
    }
    if (player != nullptr) {
        SpawnVisualEffect(gameObject().scene(), *smokePuff, {0, 0.8f}, &player->gameObject());
    }
    if (shurikenVortexNinja != nullptr) {
        SpawnVisualEffect(gameObject().scene(), *smokePuff, {0, 0.8f}, shurikenVortexNinja);
    }
}

void AbilityShurikenVortex::OnDisable() {
    // Without this check, disabling an idle vortex would set the runner to normal while another
    // ability may hold its state.
    if (running_) {
        End();
    }
}

void AbilityShurikenVortex::End() {
    running_ = false;
    if (shurikenVortexNinja != nullptr) {
        shurikenVortexNinja->SetActive(false);
    }
    ChangeRunnerState(CharacterState::normal);
}

Routine AbilityShurikenVortex::Activate() {
    running_ = true;
    enemyWithSamuraiHordeDetected = false;
    // Stays 0 until the routine completes, so an interrupted vortex leaves 0 here.
    state().enemiesDestroyedInOneAction = 0;
    ChangeRunnerState(CharacterState::shurikenVortex);
    Puffs();
    if (shurikenVortexNinja != nullptr) {
        shurikenVortexNinja->SetActive(true);
    }

    // Fireflies on screen first, then every enemy ahead; none of the enemies blocks the runner any more.
    std::vector<Handle<GameObject>> targets;
    for (const Handle<Firefly>& held : FireflySpawner::state().fireflyList) {
        const Firefly* firefly = held.Get();
        if (firefly != nullptr && firefly->targetableByShurikenVortex &&
            firefly->enemyController != nullptr && firefly->enemyController->alive &&
            firefly->enemyController->centerPosition != nullptr) {
            targets.emplace_back(*firefly->enemyController->centerPosition);
        }
    }
    const float runnerX = player != nullptr ? player->transform().position().x : 0;
    int enemiesOnStage = 0;
    for (const Handle<EnemyController>& held : LivingEnemies::state().enemyList) {
        EnemyController* enemy = held.Get();
        if (enemy == nullptr) {
            continue;
        }
        // Counted before the checks below, so enemies that are not thrown at, such as those far
        // behind, still quicken the pace.
        ++enemiesOnStage;
        if (enemy->spawningMode == SpawningMode::samuraiHorde) {
            enemyWithSamuraiHordeDetected = true;
        }
        // Applies to every enemy in the list, including those too far behind to become targets.
        enemy->DisableDamaging();
        // With the runner at x = 10, an enemy at 8.5 is a target and one at 8 is not.
        if (enemy->alive && enemy->centerPosition != nullptr &&
            enemy->CenterPoint().x > runnerX - reachBehind) {
            targets.emplace_back(*enemy->centerPosition);
        }
    }
    const Pace pace = PaceFor(enemiesOnStage, enemyWithSamuraiHordeDetected);

    for (const Handle<GameObject>& target : targets) {
        // Tested before the wind-up, so that a target already gone costs neither an animation nor
        // a delay.
        if (!target) {
            continue;
        }
        if (animator != nullptr) {
            animator->SetTrigger("throw");
        }
        // With a delay of 0 the loop never suspends, so a horde gets all its shurikens in one go.
        if (pace.delay > 0) {
            co_await WaitForSeconds{pace.delay};
        }
        // The target may have fallen to another throw or left the stage while the shadow wound up.
        GameObject* aim = target.Get();
        if (aim == nullptr || settings == nullptr) {
            continue;
        }
        const Vector2 from =
            spawnPoint != nullptr ? spawnPoint->transform.position() : transform().position();
        Projectile& shuriken = SpawnShuriken(gameObject().scene(), *settings, from, Ability::shurikenVortex);
        // Read anew for each throw, since the runner's speed can change during the waits.
        const Vector2 casterVelocity = playerBody != nullptr ? playerBody->velocity() : Vector2{};
        shuriken.Launch(aim->transform.position(), casterVelocity, pace.speed, aim, Ability::shurikenVortex);
    }

    co_await WaitForSeconds{lingerAfterLastThrow};
    // Comes before End, which hides the shadow the second puff is attached to.
    Puffs();
    // Counts the targets gathered at the start, including those skipped because they were gone by
    // their turn.
    state().enemiesDestroyedInOneAction = static_cast<int>(targets.size());
    End();
}

} // namespace vellomir
