#pragma once

#include "core/PlayerEvents.h"
#include "engine/Handle.h"

#include <nlohmann/json.hpp>

namespace vellomir {

/// The headless player's hand in the run: it presses the katana whenever the runner reports an enemy
/// in reach, as a player watching the stage would, and notes what the run did for the summary.
class RunPlay {
public:
    RunPlay() = default;
    ~RunPlay();
    RunPlay(const RunPlay&) = delete;
    RunPlay& operator=(const RunPlay&) = delete;

    /// Before each frame: listen to the live runner (the scene may have been built again) and press.
    void BeforeFrame();
    /// After each frame: the highest speed step so far.
    void AfterFrame();
    /// Kills per kind, coins and gemstones collected, gold earned from kills, the highest speed step.
    nlohmann::ordered_json Summary() const;

private:
    Handle<PlayerEvents> events_;
    SubscriptionToken token_ = 0;
    bool enemyInRange_ = false;
    int speedStepHighest_ = 0;
};

} // namespace vellomir
