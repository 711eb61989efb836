#include "headless/RunPlay.h"

#include "core/Data.h"
#include "enemies/EnemyController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "runner/PlayerController.h"
#include "runner/RunSeams.h"

#include <algorithm>

namespace vellomir {

namespace {

// A player's eye catches a firefly drifting across the sky within a second (at 60 frames a second).
constexpr int kFramesBetweenLooks = 60;

} // namespace

RunPlay::~RunPlay() {
    if (PlayerEvents* events = events_.Get()) {
        events->OnEnemyInRange.Unsubscribe(token_);
    }
}

void RunPlay::BeforeFrame(const Runtime& runtime) {
    PlayerEvents* live = PlayerEvents::instance;
    if (live != nullptr && live != events_.Get()) {
        events_ = Handle<PlayerEvents>(live);
        token_ = live->OnEnemyInRange.Subscribe([this] { enemyInRange_ = true; });
    }
    if (enemyInRange_ && PlayerController::instance != nullptr) {
        PlayerController::instance->ButtonKatanaSlash();
    }
    enemyInRange_ = false;
    if (--framesUntilLook_ <= 0) {
        framesUntilLook_ = kFramesBetweenLooks;
        TapFirefly(runtime);
    }
}

// One tap on the first live firefly on screen, where the player sees it; the runner's own tap handling
// throws the shuriken.
void RunPlay::TapFirefly(const Runtime& runtime) {
    Camera* camera = Camera::main();
    if (camera == nullptr || PlayerController::instance == nullptr) {
        return;
    }
    for (const auto& object : runtime.objects()) {
        const EnemyController* enemy =
            object->activeInHierarchy() ? object->GetComponent<EnemyController>() : nullptr;
        if (enemy == nullptr || enemy->enemyType != EnemyType::firefly || !enemy->alive) {
            continue;
        }
        const Vector2 screen = camera->WorldToScreenPoint(enemy->CenterPoint());
        Input::QueuePointerDown(screen, true);
        Input::QueuePointerUp(screen);
        ++fireflyTaps_;
        return;
    }
}

void RunPlay::AfterFrame() {
    speedStepHighest_ = std::max(speedStepHighest_, PlayerController::state().speedStepNow);
}

nlohmann::ordered_json RunPlay::Summary() const {
    nlohmann::ordered_json run;
    if (Data::data == nullptr) {
        return run;
    }
    const PlayerData& data = *Data::data;
    run["kills"] = {{"samurai", data.samuraiDestroyedLifetime},
                    {"spearman", data.spearmanDestroyedLifetime},
                    {"hellhound", data.hellhoundDestroyedLifetime},
                    {"shieldbearer", data.shieldbearerDestroyedLifetime},
                    {"firefly", data.fireflyDestroyedLifetime}};
    run["collected"] = {{"coin", data.coinCollectedLifetime},
                        {"emerald", data.emeraldCollectedLifetime},
                        {"sapphire", data.sapphireCollectedLifetime},
                        {"ruby", data.rubyCollectedLifetime},
                        {"diamond", data.diamondCollectedLifetime}};
    run["goldFromKills"] = RunOutputs::state().goldFromKills;
    run["speedStepHighest"] = speedStepHighest_;
    run["fireflyTaps"] = fireflyTaps_;
    run["katanaSlashes"] = data.katanaSlashUsedLifetime;
    run["criticalHits"] = data.criticalTimesLifetime;
    return run;
}

} // namespace vellomir
