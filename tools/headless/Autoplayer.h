#pragma once

#include "engine/DateTime.h"
#include "headless/AutoplayAscender.h"
#include "headless/AutoplayChallenger.h"
#include "headless/AutoplayShopper.h"
#include "headless/PacingTimeline.h"
#include "headless/RunPlay.h"

namespace vellomir {

/// The autoplayer across the sessions it plays: its hand in the run, its shopping by policy, the
/// challenges it plays after shopping, the away income it takes a second time when the HUD offers it,
/// and the pacing timeline it keeps. Sessions call `EverySecond` after each simulated second of frames.
class Autoplayer {
public:
    /// `start`: the device clock when the first session began.
    Autoplayer(AutoplayPolicy policy, DateTime start) : policy_(policy), shopper_(policy), start_(start) {}

    /// The timeline looks, the player presses the double-income button when it shows and shops when its
    /// policy says it is time. Does nothing before the game scene's economy is set up.
    void EverySecond(DateTime now);
    /// The time `now` on the timeline's two clocks.
    PacingTime TimeOf(DateTime now) const;

    AutoplayPolicy policy() const { return policy_; }
    RunPlay& hand() { return hand_; }
    PacingTimeline& timeline() { return timeline_; }
    AutoplayChallenger& challenger() { return challenger_; }

private:
    AutoplayPolicy policy_;
    AutoplayShopper shopper_;
    DateTime start_;
    RunPlay hand_;
    PacingTimeline timeline_;
    AutoplayChallenger challenger_;
    double secondsSinceShopping_ = 0.0;
    // What the player sees coming in: gold earned in play per second, averaged over about a minute.
    double incomePerSecond_ = 0.0;
    double earnedBefore_ = -1.0;
};

} // namespace vellomir
