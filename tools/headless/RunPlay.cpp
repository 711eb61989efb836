#include "headless/RunPlay.h"

#include "core/Data.h"
#include "runner/PlayerController.h"
#include "runner/RunSeams.h"

#include <algorithm>

namespace vellomir {

RunPlay::~RunPlay() {
    if (PlayerEvents* events = events_.Get()) {
        events->OnEnemyInRange.Unsubscribe(token_);
    }
}

void RunPlay::BeforeFrame() {
    PlayerEvents* live = PlayerEvents::instance;
    if (live != nullptr && live != events_.Get()) {
        events_ = Handle<PlayerEvents>(live);
        token_ = live->OnEnemyInRange.Subscribe([this] { enemyInRange_ = true; });
    }
    if (enemyInRange_ && PlayerController::instance != nullptr) {
        PlayerController::instance->ButtonKatanaSlash();
    }
    enemyInRange_ = false;
}

void RunPlay::AfterFrame() {
    speedStepHighest_ = std::max(speedStepHighest_, PlayerController::speedStepNow);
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
    run["goldFromKills"] = RunOutputs::goldFromKills;
    run["speedStepHighest"] = speedStepHighest_;
    run["katanaSlashes"] = data.katanaSlashUsedLifetime;
    run["criticalHits"] = data.criticalTimesLifetime;
    return run;
}

} // namespace vellomir
