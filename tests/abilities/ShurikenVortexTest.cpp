/*
 * Plays the shuriken vortex on a stage stepped by hand and checks its timing, its choice of
 * targets and the state it leaves behind. The fixture unlocks the ability and keeps fireflies out
 * until a test asks for one. Stage tests place enemies relative to the runner's x, press the
 * control, step time with Play and then read the character state, the projectiles in flight and
 * the lifetime record. The pace table needs no stage and is checked as a plain function of enemy
 * count and horde flag.
 */
#include "../fireflies/FireflyFixture.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityShurikenVortex.h"
#include "core/RunSeams.h"
#include "enemies/Projectile.h"
#include "enemies/StopPlayerCollider.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class ShurikenVortex : public FireflyFixture {
protected:
    void SetUp() override {
        FireflyFixture::SetUp();
        Upgrade::state().upgrade.shurikenVortexUnlocked = true;
        Upgrade::state().upgrade.shurikenVortexMultiplier = 5;
        // A stray firefly would be one more target and upset the counts, so the two tests that
        // need one turn this on again themselves.
        Upgrade::state().upgrade.fireflyUnlocked = false;
        Play(0.1f);
    }
    AbilityShurikenVortex& Vortex() { return *AbilityController::instance()->abilityShurikenVortex; }
    GameObject& Shadow() { return *Vortex().shurikenVortexNinja; }
    // Counts every projectile on the stage, whoever threw it. The tests that use it put the
    // enemies 30 units or more ahead, so that no shuriken has landed yet when it is counted.
    int ShurikensInFlight() { return static_cast<int>(Stage().FindObjectsOfType<Projectile>().size()); }
    float RunnerX() { return RunOutputs::state().playerPosition.x; }
    /// Presses the vortex control and plays until the runner is back.
    float PressAndPlayUntilBack(float most = 10) {
        Runner().ButtonShurikenVortex();
        float played = 0;
        // The limit keeps a runner who never returns from hanging the test. If the press leaves
        // the state normal, the loop is skipped and 0 comes back.
        while (PlayerController::state().characterState != CharacterState::normal && played < most) {
            Play(kFrame);
            played += kFrame;
        }
        return played;
    }
};

TEST(ShurikenVortexPace, MoreEnemiesOnTheStageMakeFasterThrowsAndAHordeLeavesNoPause) {
    struct Case {
        int enemies;
        bool horde;
        float delay, speed;
    };
    // The cases sit on both sides of each step: 4 and 5, 7 and 8, 11 and 12. The last one shows
    // that a horde overrides the count, since a single enemy gets no delay and the top speed.
    for (const Case& c :
         {Case{0, false, 0.2f, 18}, Case{4, false, 0.2f, 18}, Case{5, false, 0.15f, 20},
          Case{7, false, 0.15f, 20}, Case{8, false, 0.1f, 22.5f}, Case{11, false, 0.1f, 22.5f},
          Case{12, false, 0.05f, 25}, Case{40, false, 0.05f, 25}, Case{1, true, 0, 25}}) {
        SCOPED_TRACE(c.enemies);
        const AbilityShurikenVortex::Pace pace = AbilityShurikenVortex::PaceFor(c.enemies, c.horde);
        EXPECT_FLOAT_EQ(pace.delay, c.delay);
        EXPECT_FLOAT_EQ(pace.speed, c.speed);
    }
}

TEST_F(ShurikenVortex, WithNothingToThrowAtTheShadowStillShowsForHalfASecondAndTheRunnerComesBack) {
    EXPECT_FALSE(Shadow().activeSelf());
    Runner().ButtonShurikenVortex();
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::shurikenVortex);
    EXPECT_TRUE(Shadow().activeSelf());
    EXPECT_FALSE(Runner().bodyShown());
    EXPECT_TRUE(Runner().immune);
    // 0.45 s falls just short of the half second and 0.45 + 0.1 = 0.55 s just past it, which
    // leaves room for frame steps.
    Play(0.45f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::shurikenVortex);
    Play(0.1f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::normal);
    EXPECT_FALSE(Shadow().activeSelf());
    EXPECT_TRUE(Runner().bodyShown());
    EXPECT_FALSE(Runner().immune);
    EXPECT_EQ(AbilityShurikenVortex::state().enemiesDestroyedInOneAction, 0);
    EXPECT_EQ(Record().shurikenVortexUsedLifetime, 1);
    Runner().ButtonShurikenVortex();
    EXPECT_EQ(Record().shurikenVortexUsedLifetime, 1) << "the cooldown runs";
}

TEST_F(ShurikenVortex, EveryFireflyOnScreenAndEveryEnemyAheadFallsAndPaysTheVortexBonus) {
    const float x = RunnerX();
    std::vector<Handle<EnemyController>> ahead;
    for (float at : {6.0f, 9.0f, 12.0f}) {
        ahead.emplace_back(Place("samurai", x + at));
    }
    const Handle<EnemyController> behind(Place("samurai", x - 4));
    const Handle<EnemyController> justBehind(Place("samurai", x - 1.5f));
    // One swarm call left, with fireflies unlocked, brings exactly one firefly in the next frame.
    FireflySpawner::state().fireflySwarmCallsLeft = 1;
    Upgrade::state().upgrade.fireflyUnlocked = true;
    Play(kFrame);
    ASSERT_EQ(Alive().size(), 1u);
    Firefly& firefly = *Alive()[0];
    firefly.transform().localPosition = {2, 1}; // on screen
    // The firefly needs a frame at its new place before it marks itself as a target.
    Play(kFrame);
    ASSERT_TRUE(firefly.targetableByShurikenVortex);
    const Handle<Firefly> caught(firefly);

    PressAndPlayUntilBack();
    // The runner is back before the last shurikens arrive, so the counts are read only after this
    // extra time.
    Play(2); // the last shurikens land
    EXPECT_FALSE(caught);
    for (const Handle<EnemyController>& enemy : ahead) {
        EXPECT_FALSE(enemy);
    }
    EXPECT_FALSE(justBehind) << "enemies up to two units behind are still thrown at";
    ASSERT_TRUE(behind);
    EXPECT_FALSE(behind.Get()->stopPlayerCollider.Get()->colliderWorking) << "nobody blocks after a vortex";
    // Three samurai ahead, one just behind and the firefly make 5. The samurai count is 4, because
    // the firefly has a count of its own.
    EXPECT_EQ(AbilityShurikenVortex::state().enemiesDestroyedInOneAction, 5);
    EXPECT_EQ(Record().shurikenVortexEnemiesDestroyedLifetime, 5);
    EXPECT_EQ(Record().shurikenVortexFireflyDestroyedLifetime, 1);
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 4);
}

TEST_F(ShurikenVortex, ThrowsComeAtTheDelayOfThePaceOneATarget) {
    const float x = RunnerX();
    for (int i = 0; i < 3; ++i) {
        Place("samurai", x + 30 + static_cast<float>(i));
    }
    Runner().ButtonShurikenVortex();
    // Three enemies give the 0.2 s pace, with throws due at 0.2 s and 0.4 s. The looks at 0.15,
    // 0.25 and 0.45 s fall between them.
    Play(0.15f);
    EXPECT_EQ(ShurikensInFlight(), 0) << "the first waits 0.2 s";
    Play(0.1f);
    EXPECT_EQ(ShurikensInFlight(), 1);
    Play(0.2f);
    EXPECT_EQ(ShurikensInFlight(), 2);
}

TEST_F(ShurikenVortex, AHordeOnTheStageIsThrownAtAllAtOnce) {
    const float x = RunnerX();
    for (int i = 0; i < 4; ++i) {
        Place("samurai", x + 30 + static_cast<float>(i)).spawningMode = SpawningMode::samuraiHorde;
    }
    Runner().ButtonShurikenVortex();
    // Four enemies alone would mean 0.2 s between throws; horde mode drops the wait to zero, so a
    // single frame throws all four.
    Play(kFrame);
    EXPECT_EQ(ShurikensInFlight(), 4);
    EXPECT_TRUE(Vortex().enemyWithSamuraiHordeDetected);
}

TEST_F(ShurikenVortex, ATargetThatFallsDuringTheWaitIsSkippedAndTheRunnerStillComesBack) {
    const float x = RunnerX();
    Place("samurai", x + 30);
    EnemyController& second = Place("samurai", x + 31);
    Place("samurai", x + 32);
    Runner().ButtonShurikenVortex();
    Play(0.1f);
    second.TakeDamage(Ability::katanaSlash, false); // cut down while the first throw winds up
    Play(0.15f);
    EXPECT_EQ(ShurikensInFlight(), 1);
    Play(0.2f);
    // Had the fallen samurai cost a wait of its own, the third throw would come at about 0.6 s and
    // only one shuriken would be in flight here at 0.45 s.
    EXPECT_EQ(ShurikensInFlight(), 2) << "no wait was spent on the fallen one: the third is thrown next";
    const float played = PressAndPlayUntilBack();
    EXPECT_LT(played, 1.0f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::normal);
    EXPECT_TRUE(Runner().bodyShown());
    EXPECT_FALSE(Runner().immune);
    // All three targets count, including the one the katana took.
    EXPECT_EQ(AbilityShurikenVortex::state().enemiesDestroyedInOneAction, 3);
}

TEST_F(ShurikenVortex, AFireflyThatLeftTheScreenLongAgoIsLeftAlone) {
    Upgrade::state().upgrade.fireflyUnlocked = true;
    FireflySpawner::state().fireflySwarmCallsLeft = 1;
    Play(kFrame);
    ASSERT_EQ(Alive().size(), 1u);
    Firefly& firefly = *Alive()[0];
    // Sets by hand the state of a firefly that has been on screen and gone; without velocity it
    // cannot drift back into view.
    firefly.hasAppeared = true;
    firefly.targetableByShurikenVortex = false;
    firefly.velocityValue = {};
    const Handle<Firefly> left(firefly);
    PressAndPlayUntilBack();
    Play(1);
    EXPECT_TRUE(left);
    EXPECT_EQ(AbilityShurikenVortex::state().enemiesDestroyedInOneAction, 0);
}

} // namespace
} // namespace vellomir
