#pragma once

#include "core/PlayerEvents.h"
#include "engine/Handle.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace vellomir {

class Firefly;
class Runtime;

/// The headless player's hand in the run: it presses the katana whenever the runner reports an enemy
/// in reach, taps every firefly it sees on screen, presses the vortex when it is ready and a firefly or
/// a few enemies are in view, the rope hook when it is ready and an enemy is within its reach, and
/// switches energy on once it is full, as a player watching the stage would; and it notes what the run
/// did for the summary.
class RunPlay {
public:
    RunPlay() = default;
    ~RunPlay();
    RunPlay(const RunPlay&) = delete;
    RunPlay& operator=(const RunPlay&) = delete;

    /// Before each frame: listen to the live runner (the scene may have been built again), press, and
    /// now and then look over the stage for a firefly to tap.
    void BeforeFrame(const Runtime& runtime);
    /// After each frame: the highest speed step so far.
    void AfterFrame();
    /// Kills per kind, coins and gemstones collected, gold earned from kills, the highest speed step.
    nlohmann::ordered_json Summary() const;

private:
    void TapFirefly(const Runtime& runtime);
    void CountFirefliesSeen();
    void UseAbilities();

    Handle<PlayerEvents> events_;
    SubscriptionToken token_ = 0;
    bool enemyInRange_ = false;
    int speedStepHighest_ = 0;
    int framesUntilLook_ = 0;
    int fireflyTaps_ = 0;
    int firefliesSeen_ = 0;
    /// Fireflies already counted as seen (dropped once gone).
    std::vector<Handle<Firefly>> seen_;
};

} // namespace vellomir
