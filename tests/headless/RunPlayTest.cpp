/*
 * Lets a RunPlay hand play short staged stretches of a run, then compares the lifetime counters in
 * the record with the hand's own summary. Tests place enemies first and then call PlayWithTheHand,
 * which puts each runtime frame between the hand's BeforeFrame and AfterFrame.
 */
#include "headless/RunPlay.h"

#include "core/RunSeams.h"
#include "runner/RunFixture.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The autoplayer's hand on a stage of the run: a firefly hangs in the sky ahead, and samurai stand in
// the runner's way.
class HandOnTheStage : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        firefly = HangingFirefly();
        // Counts calls of the click hook itself, which gives the tests a tally independent of the
        // hand's summary.
        RunHooks::state().fireflyPlayerClick = [this](EnemyController&) { ++taps; };
    }
    // Plays whole frames until the time is reached, so it can run over by part of a frame.
    void PlayWithTheHand(float seconds) {
        for (float played = 0; played < seconds; played += kFrame) {
            hand.BeforeFrame(runtime);
            runtime.Frame(kFrame);
            hand.AfterFrame();
        }
    }

    EnemyTemplate firefly;
    RunPlay hand;
    int taps = 0;
};

TEST_F(HandOnTheStage, TheHandTapsAFireflyItSeesAndItComesDown) {
    Play(0.1f); // the camera settles on the runner
    const RunContent& content = RunContent::Shipped();
    const Handle<EnemyController> target(SpawnEnemy(Stage(), firefly, content.enemies, nullptr,
                                                    RunOutputs::state().playerPosition + Vector2{6, 3}));
    PlayWithTheHand(2.5f);
    EXPECT_EQ(taps, 1) << "seen within a second, tapped once";
    // The handle turns false once its enemy is gone.
    EXPECT_FALSE(target);
    EXPECT_EQ(Record().fireflyDestroyedLifetime, 1);
    EXPECT_EQ(hand.Summary()["fireflyTaps"], 1);
}

TEST_F(HandOnTheStage, TheHandSlashesEverySamuraiInReach) {
    for (const float x : {6.0f, 10.0f, 14.0f}) {
        Place("samurai", x);
    }
    PlayWithTheHand(6.0f);
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 3);
    EXPECT_EQ(taps, 0) << "no firefly, no tap";
    EXPECT_EQ(hand.Summary()["kills"]["samurai"], 3);
}

TEST_F(HandOnTheStage, TheHandUsesEachAbilityWhenItIsReadyAndWorthIt) {
    Upgrade::state().upgrade.ropeHookUnlocked = true;
    Upgrade::state().upgrade.ropeHookRange = 6;
    Upgrade::state().upgrade.energyUnlocked = true;
    Upgrade::state().upgrade.energyTimerMax = 60;
    // Half full, 30 of 60, so one stretch can check both that the rope is used and that energy is
    // held back.
    Record().energyTimerNow = 30;
    Play(0.1f);
    const float x = RunOutputs::state().playerPosition.x;
    // Four ahead lies within the rope's range of 6 set above.
    Place("samurai", x + 4);
    PlayWithTheHand(1.2f);
    EXPECT_EQ(Record().ropeHookUsedLifetime, 1) << "an enemy within the rope's reach";
    EXPECT_EQ(Record().energyTimerTotalLifetime, 0) << "energy waits until it is full";

    // Unlocked only now, so the vortex could play no part in the rope check.
    Upgrade::state().upgrade.shurikenVortexUnlocked = true;
    for (const float at : {6.0f, 7.0f}) {
        // The position is read afresh because the runner has moved on since x was taken.
        Place("samurai", RunOutputs::state().playerPosition.x + at);
    }
    PlayWithTheHand(1.2f);
    EXPECT_EQ(Record().shurikenVortexUsedLifetime, 0) << "two enemies are not worth the vortex";
    for (const float at : {6.0f, 7.0f, 8.0f}) {
        Place("samurai", RunOutputs::state().playerPosition.x + at);
    }
    PlayWithTheHand(2.2f);
    EXPECT_EQ(Record().shurikenVortexUsedLifetime, 1);

    // Filled to energyTimerMax, the condition that was missing in the first stretch.
    Record().energyTimerNow = 60;
    PlayWithTheHand(3.0f);
    EXPECT_GT(Record().energyTimerTotalLifetime, 0) << "full energy is switched on";
    EXPECT_EQ(hand.Summary()["abilities"]["shurikenVortex"], 1);
}

} // namespace
} // namespace vellomir
