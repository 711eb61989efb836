/*
 * Follows the rope hook from the throw to its end: catching nothing, catching an enemy, being cut
 * short by a slash, and losing its enemy to another ability. Several tests step frame by frame,
 * because the rope's length, the catch and the rush can only be seen while they last. The end is
 * checked by the rope object being gone and, in most tests, by the runner being back in the normal
 * state.
 */
#include "../runner/RunFixture.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityRopeHook.h"
#include "core/RunSeams.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class RopeHook : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Upgrade::state().upgrade.ropeHookUnlocked = true;
        Upgrade::state().upgrade.ropeHookRange = 6;
        Upgrade::state().upgrade.ropeHookGoldMultiplier = 3;
        Play(0.1f);
    }
    // Looks the rope up anew on each call, since the object exists only while the hook is out;
    // null means that it has ended.
    AbilityRopeHook* Rope() { return Stage().FindObjectOfType<AbilityRopeHook>(); }
    CharacterState State() { return PlayerController::state().characterState; }
    float RunnerX() { return RunOutputs::state().playerPosition.x; }
};

TEST_F(RopeHook, ARopeThatCatchesNothingFliesJustPastItsRangeAndIsPulledBackIn) {
    Runner().ButtonRopeHook();
    Play(kFrame);
    ASSERT_NE(Rope(), nullptr);
    EXPECT_EQ(State(), CharacterState::ropeHook);
    EXPECT_TRUE(Runner().immune);
    float longest = 0;
    float last = 0;
    // The frame limit keeps a rope that never returns from hanging the test. The width is read
    // before each step, as the rope may be gone after it.
    for (int frame = 0; frame < 600 && Rope() != nullptr; ++frame) {
        last = Rope()->Width();
        longest = std::max(longest, last);
        Play(kFrame);
    }
    EXPECT_EQ(Rope(), nullptr);
    EXPECT_GT(longest, 6.0f);
    // The rope moves in steps, so it may overshoot the range of 6 by at most one of them.
    EXPECT_LE(longest, 6.0f + AbilityRopeHook::distanceTraveledInSecond + 1e-3f);
    // The last width seen is within one retracting step of the retracted length, so the rope was
    // really pulled in and did not vanish while still long.
    EXPECT_LE(last,
              AbilityRopeHook::retractedLength + AbilityRopeHook::distanceTraveledInTimeRetract + 1e-3f);
    EXPECT_EQ(State(), CharacterState::normal);
    EXPECT_FALSE(Runner().immune);
    EXPECT_EQ(Record().ropeHookUsedLifetime, 1);
    Runner().ButtonRopeHook();
    EXPECT_EQ(Record().ropeHookUsedLifetime, 1) << "the rope hook cools down";
}

TEST_F(RopeHook, TheHookCatchesAnEnemyAheadAndTheRunnerRushesToCutItDownForTheRopeBonus) {
    const Handle<EnemyController> target(Place("samurai", RunnerX() + 4));
    Runner().ButtonRopeHook();
    bool caught = false;
    bool rushed = false;
    for (int frame = 0; frame < 180 && target; ++frame) {
        Play(kFrame);
        // The handle is tested again after the step, as the enemy can die in that very frame. Both
        // flags latch, since catch and rush may be over before the loop ends.
        caught = caught || (target && target.Get()->nextHitRopeHook);
        rushed = rushed || State() == CharacterState::rushing;
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(rushed);
    EXPECT_FALSE(target) << "the rush cut it down";
    EXPECT_EQ(Record().ropeHookEnemiesDestroyedLifetime, 1);
    EXPECT_DOUBLE_EQ(Record().gold, 3.0) << "one coin at step 1, times the rope bonus";
    Play(1.2f);
    EXPECT_EQ(Rope(), nullptr);
    EXPECT_EQ(State(), CharacterState::normal);
}

TEST_F(RopeHook, ALandedSlashEndsTheRopeAtOnce) {
    Runner().ButtonRopeHook();
    Play(0.3f);
    ASSERT_NE(Rope(), nullptr);
    // Raises the event directly, so the test needs no enemy to slash.
    PlayerEvents::instance()->AbilityResetCD(Ability::katanaSlash);
    Play(kFrame);
    EXPECT_EQ(Rope(), nullptr);
    EXPECT_EQ(State(), CharacterState::normal);
    EXPECT_FALSE(Runner().immune);
}

TEST_F(RopeHook, AnEnemyKilledWhileCaughtTakesTheHookWithIt) {
    // A plain reference is enough here: the enemy is not touched again after the hit that kills
    // it.
    EnemyController& target = Place("samurai", RunnerX() + 3);
    Runner().ButtonRopeHook();
    for (int frame = 0; frame < 120 && !target.nextHitRopeHook; ++frame) {
        Play(kFrame);
    }
    // Stops the test if the frame limit ran out without a catch; the kill below would then prove
    // nothing about a caught enemy.
    ASSERT_TRUE(target.nextHitRopeHook);
    target.TakeDamage(Ability::shurikenThrow, false);
    Play(0.1f);
    EXPECT_EQ(Rope(), nullptr);
    // The hook's end point is looked up by name, because it must disappear along with the rope.
    EXPECT_EQ(Stage().Find("pointEnd"), nullptr);
}

} // namespace
} // namespace vellomir
