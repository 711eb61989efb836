#pragma once

#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/PlayerEvents.h"
#include "core/UpgradeEvents.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyFactory.h"
#include "enemies/LivingEnemies.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "runner/PlayerController.h"
#include "runner/RunContent.h"
#include "runner/StageEnemySpawner.h"
#include "session/MainController.h"
#include "session/RunScene.h"
#include "support/QuietLog.h"

#include <memory>

namespace vellomir {

/// The run alone in a game scene (the event hubs it uses, camera, runner, abilities, stage, spawner), played
/// at 60 frames a second with boot-up done, a coin worth 1 gold and no waves unless a test asks for them: a
/// test places the enemies it needs.
class RunFixture : public QuietLog {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kGround = -2.6f;

    void SetUp() override {
        QuietLog::SetUp();
        Data::data() = std::make_shared<PlayerData>();
        Data::data()->skinFirstChoiceDoneNew = true;
        runtime.SetSceneBuilder("game", [](Scene& scene) {
            GameObject& hubs = scene.CreateObject("Event hubs");
            hubs.AddComponent<PlayerEvents>();
            hubs.AddComponent<HUDEvents>();
            hubs.AddComponent<UpgradeEvents>();
            hubs.AddComponent<CustomizationEvents>();
            BuildRunScene(scene, RunContent::Shipped());
        });
        runtime.LoadScene("game");
        MainController::state().bootupDone = true;
        MainController::state().gameMode = MainController::GameMode::normal;
        MainController::state().coinValueEffective = 1;
        StageEnemySpawner::instance()->waves = nullptr;
    }
    void TearDown() override { QuietLog::TearDown(); }

    PlayerData& Record() { return *Data::data(); }
    PlayerController& Runner() { return *PlayerController::instance(); }
    Scene& Stage() { return runtime.activeScene(); }

    /// An enemy of the shipped templates on the ground at `x`, on the abilities' list.
    EnemyController& Place(const char* name, float x) {
        const RunContent& content = RunContent::Shipped();
        EnemyController& enemy =
            SpawnEnemy(Stage(), *content.enemies.Find(name), content.enemies, nullptr, {x, kGround});
        LivingEnemies::state().enemyList.emplace_back(enemy);
        return enemy;
    }

    /// A firefly as its own part of the game will send one in; here it hangs still where it is placed.
    static EnemyTemplate HangingFirefly() {
        EnemyTemplate firefly;
        firefly.name = "firefly";
        firefly.type = EnemyType::firefly;
        firefly.sprite = "enemy/firefly/regular/glow/0";
        firefly.hitBox = {{0.8f, 0.8f}, {0, 0}};
        return firefly;
    }

    void Play(float seconds) {
        for (float played = 0; played < seconds; played += kFrame) {
            runtime.Frame(kFrame);
        }
    }

    /// Plays like a player who presses the katana whenever an enemy is in reach, until `until` holds or
    /// `seconds` have passed.
    template <class Until> void PlayPressingKatana(float seconds, Until until) {
        bool inRange = false;
        const SubscriptionToken token =
            PlayerEvents::instance()->OnEnemyInRange.Subscribe([&inRange] { inRange = true; });
        for (float played = 0; played < seconds && !until(); played += kFrame) {
            if (inRange) {
                Runner().ButtonKatanaSlash();
                inRange = false;
            }
            runtime.Frame(kFrame);
        }
        PlayerEvents::instance()->OnEnemyInRange.Unsubscribe(token);
    }

    Runtime runtime;
};

} // namespace vellomir
