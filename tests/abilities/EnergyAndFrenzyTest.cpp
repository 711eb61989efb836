/*
 * Plays the energy and frenzy abilities on a simulated run and checks them through the class-wide
 * energy state and the player's record. The tests press the runner's buttons, place enemies and
 * let time pass with Play. The energy tests rely on the round figures of the set-up, 30 s stored
 * of 60 and 2 s gained per enemy, so the expected values can be worked out by hand.
 */
#include "../runner/RunFixture.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityFrenzy.h"
#include "core/AbilityEnergy.h"
#include "core/RunSeams.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Energy unlocked with 30 s stored of at most 60, on a stage the test fills.
class EnergyAndFrenzy : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Upgrade::state().upgrade.energyUnlocked = true;
        Upgrade::state().upgrade.energyTimerMax = 60;
        Upgrade::state().upgrade.energyTimeGotPerEnemy = 2;
        Record().energyTimerNow = 30;
        // One frame brings the percentage in line with the values just set, so a test can read 30
        // / 60 = 0.5 straight away.
        Play(kFrame);
    }
    AbilityEnergy::State& Energy() { return AbilityEnergy::state(); }
    float Percent() { return AbilityEnergy::state().energyTimerPercent; }
    AbilityController& Controller() { return *AbilityController::instance(); }
};

TEST_F(EnergyAndFrenzy, SwitchedOnEnergyDrainsByTheFrameAndSwitchesItselfOffWhenEmpty) {
    EXPECT_FLOAT_EQ(Percent(), 0.5f);
    Runner().ButtonEnergy();
    EXPECT_TRUE(Energy().energyOn);
    EXPECT_FLOAT_EQ(Energy().energyActivatedAtPercent, 0.5f);
    EXPECT_TRUE(Energy().afk);
    // Ten seconds take the store from 30 to 20, and 20 / 60 is the third expected below.
    Play(10);
    EXPECT_NEAR(Record().energyTimerNow, 20, 0.05f);
    EXPECT_NEAR(Record().energyTimerTotalLifetime, 10, 0.05f);
    EXPECT_NEAR(Percent(), 1.0f / 3, 0.01f);
    // A little more than the 20 s left, so frame rounding cannot leave a remainder. The exact zero
    // below also shows that the store does not go negative.
    Play(20.1f);
    EXPECT_FALSE(Energy().energyOn);
    EXPECT_EQ(Record().energyTimerNow, 0);
    EXPECT_EQ(Percent(), 0);
    EXPECT_GT(Energy().energyTimeAfterEnded, 0);
}

TEST_F(EnergyAndFrenzy, EnergyAtZeroSwitchesOffInTheNextFrameAndAboveTheMaximumIsCut) {
    Record().energyTimerNow = 0;
    // An empty store does not refuse the press; energy comes on and is switched off by the next
    // frame.
    Runner().ButtonEnergy();
    ASSERT_TRUE(Energy().energyOn);
    Play(kFrame);
    EXPECT_FALSE(Energy().energyOn);
    Record().energyTimerNow = 95; // research lowered the maximum
    Play(kFrame);
    EXPECT_FLOAT_EQ(Record().energyTimerNow, 60);
    EXPECT_FLOAT_EQ(Percent(), 1);
}

TEST_F(EnergyAndFrenzy, KillsRefillRestingEnergyAndAreCountedAsEnergyKillsWhileItWorks) {
    Place("samurai", 30).TakeDamage(Ability::katanaSlash, false);
    // The kill adds 2 s to the 30 stored. No time is played in this test, so the second reading of
    // 32 is not blurred by draining.
    EXPECT_FLOAT_EQ(Record().energyTimerNow, 32);
    Runner().ButtonEnergy();
    Place("samurai", 31).TakeDamage(Ability::katanaSlash, false);
    EXPECT_FLOAT_EQ(Record().energyTimerNow, 32) << "no refill while it drains";
    // Of the two kills only the second, made while energy was on, is counted.
    EXPECT_EQ(Record().energyEnemiesDestroyedLifetime, 1);
}

TEST_F(EnergyAndFrenzy, WhileOnTheRunnerCutsDownWhatComesInRangeByItself) {
    Runner().ButtonEnergy();
    // Held by handle because the enemy is destroyed during the run; the handle then tests false.
    const Handle<EnemyController> samurai(Place("samurai", RunOutputs::state().playerPosition.x + 4));
    Play(2);
    EXPECT_FALSE(samurai) << "energy slashed it without a press";
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 1);
    EXPECT_EQ(Record().energyEnemiesDestroyedLifetime, 1);
}

TEST_F(EnergyAndFrenzy, TheEffectiveStreakLastsWhileEnergyKeepsFindingEnemiesAndEndsWithEnergy) {
    Runner().ButtonEnergy();
    // Energy finds an enemy every second: the streak lives on.
    for (int second = 0; second < 4; ++second) {
        Play(1);
        // Reported once a second, inside the 1.5 s a streak survives without an enemy, so four
        // rounds make a streak of about 4 s.
        PlayerEvents::instance()->EnemyInRange();
    }
    EXPECT_TRUE(Energy().achieveEffectiveEnergyEarnable);
    EXPECT_NEAR(Record().energyEffectiveLongestStreakLifetime, 4, 0.1f);
    // Nothing for more than 1.5 s ends it; the longest streak stays.
    Play(1.6f);
    EXPECT_FALSE(Energy().achieveEffectiveEnergyEarnable);
    EXPECT_EQ(Energy().achieveEffectiveEnergyTimerNow, 0);
    // The 4 s so far plus the 1.5 s that pass before the streak is given up.
    EXPECT_NEAR(Record().energyEffectiveLongestStreakAscend, 5.5f, 0.1f);

    // A streak cannot outlast energy: switched off, it stops growing.
    Runner().ButtonEnergy();
    // The press before this one switched energy off and this one switches it on again. The next, a
    // second later, turns it off for good, so the ten idle seconds must leave the 5.5 s record
    // alone.
    Runner().ButtonEnergy();
    Play(1);
    Runner().ButtonEnergy();
    Play(10);
    EXPECT_FALSE(Energy().achieveEffectiveEnergyEarnable);
    EXPECT_NEAR(Record().energyEffectiveLongestStreakLifetime, 5.5f, 0.1f);
}

TEST_F(EnergyAndFrenzy, AnyPressShowsThePlayerIsThereAndAChallengeRestsEnergyUntilItEnds) {
    Runner().ButtonEnergy();
    ASSERT_TRUE(Energy().afk);
    HUDEvents::instance()->AnyAction();
    EXPECT_FALSE(Energy().afk);

    MainController::state().gameMode = MainController::GameMode::challenge;
    Play(kFrame);
    EXPECT_FALSE(Energy().energyOn);
    EXPECT_TRUE(Energy().turnOnAfterChallenge);
    // Read after the challenge has switched energy off, so any later change would mean that it
    // still drains or refills.
    const float stored = Record().energyTimerNow;
    // This press must not cancel the pending return either: energy still comes back on once the
    // mode is normal again.
    Runner().ButtonEnergy();
    EXPECT_FALSE(Energy().energyOn) << "the control does nothing in a challenge";
    Play(3);
    EXPECT_FLOAT_EQ(Record().energyTimerNow, stored);
    MainController::state().gameMode = MainController::GameMode::normal;
    Play(kFrame);
    EXPECT_TRUE(Energy().energyOn);
}

TEST_F(EnergyAndFrenzy, FrenzyRunsTenSecondsEveryTimeItIsStarted) {
    AbilityFrenzy& frenzy = *Controller().abilityFrenzy;
    // Three rounds show that each start gets the full time and not what an earlier one left over.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Controller().ActionFrenzy();
        EXPECT_TRUE(frenzy.frenzyEnabled);
        Controller().ActionFrenzy(); // a second start while it runs changes nothing
        // 9.8 s and then 0.6 s more, 10.4 s in all, bracket the end at ten seconds without
        // depending on the exact frame.
        Play(9.8f);
        EXPECT_TRUE(frenzy.frenzyEnabled);
        Play(0.6f);
        EXPECT_FALSE(frenzy.frenzyEnabled);
        EXPECT_EQ(Record().frenzyUsedLifetime, round);
    }
}

} // namespace
} // namespace vellomir
