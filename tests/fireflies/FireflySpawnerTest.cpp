/*
 * Follows fireflies from release to escape or capture in a played scene. The spawner counts down
 * the record's fireflySpawnTimer, releases a firefly at zero, and sets the timer again; swarm
 * calls and holiday fireflies come on top of that. Tests therefore set the record, the upgrades or
 * the timer first and then play just past the expected moment. Results are read from the live
 * fireflies and from the counters in the record, which later releases depend on as well.
 */
#include "FireflyFixture.h"
#include "progression/EconomySeams.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class FireflySpawning : public FireflyFixture {};

TEST_F(FireflySpawning, TheFirstFireflyOfANewSaveComesFiveSecondsInFromTheLeftAtTheMiddlingSpeed) {
    Play(4.9f);
    EXPECT_TRUE(Alive().empty()) << "a saved timer of 0 is raised to 5 s at the start";
    Play(0.2f);
    ASSERT_EQ(Alive().size(), 1u);
    Firefly& firefly = *Alive()[0];
    EXPECT_LT(firefly.transform().localPosition.x, -Camera::main()->HalfWidth()) << "from spawn point A";
    EXPECT_GE(firefly.transform().localPosition.y, -0.25f);
    EXPECT_LE(firefly.transform().localPosition.y, 2.75f);
    // The base speed of 2.55 varies by a tenth either way, and a positive value flies to the
    // right.
    EXPECT_GE(firefly.velocityValue.x, 0.9f * 2.55f);
    EXPECT_LE(firefly.velocityValue.x, 1.1f * 2.55f);
    EXPECT_EQ(firefly.velocityValue.y, 0);
    EXPECT_FLOAT_EQ(firefly.transform().localScale.x, 1.0f);
    EXPECT_FALSE(firefly.spriteRenderer->flipX);
    EXPECT_FALSE(firefly.rainbow || firefly.holiday());
    // A firefly counts as missed from its release; the count goes back to 0 once a catch starts an
    // event.
    EXPECT_EQ(Record().fireflyMissedInRow, 1);
    // The timer was set again at the release and has run for at most 0.2 s since, so it may lie
    // that much below the shortest interval of 45 s.
    EXPECT_GE(Record().fireflySpawnTimer, 45 - 0.2f);
    EXPECT_LE(Record().fireflySpawnTimer, 105.0f);
}

TEST_F(FireflySpawning, AFireflyFliesWithTheScreenAndIsTargetableUntilTwoSecondsAfterItLeftThenEscapes) {
    Play(5.1f);
    ASSERT_EQ(Alive().size(), 1u);
    // A handle instead of a pointer, because the firefly is destroyed during the flight and the
    // handle then tests false.
    const Handle<Firefly> firefly(*Alive()[0]);
    EXPECT_FALSE(firefly.Get()->targetableByShurikenVortex) << "not yet on screen";
    const float startX = firefly.Get()->transform().localPosition.x;
    Play(2.0f);
    EXPECT_TRUE(firefly.Get()->hasAppeared);
    EXPECT_TRUE(firefly.Get()->targetableByShurikenVortex);
    EXPECT_GT(firefly.Get()->hasAppearedTimer, 0);
    // Its place on screen does not depend on the runner's speed: it flies relative to the camera.
    EXPECT_NEAR(firefly.Get()->transform().localPosition.x - startX, firefly.Get()->velocityValue.x * 2.0f,
                0.1f);
    bool leftScreen = false;
    bool untargetedWhileAlive = false;
    // The limit keeps a firefly that never escapes from hanging the test; normally the loop ends
    // when the handle goes empty.
    for (int frame = 0; frame < 60 * 20 && firefly; ++frame) {
        Play(kFrame);
        // The frame just played may have destroyed the firefly, so the handle is tested again
        // before use.
        if (firefly && firefly.Get()->hasDisappeared) {
            leftScreen = true;
            untargetedWhileAlive = untargetedWhileAlive || !firefly.Get()->targetableByShurikenVortex;
            // Stops short of the full two seconds, so that the frame in which the switch happens
            // is not judged.
            if (firefly.Get()->hasDissapearedTimer < 1.9f) {
                EXPECT_TRUE(firefly.Get()->targetableByShurikenVortex) << "within the grace after leaving";
            }
        }
    }
    EXPECT_TRUE(leftScreen);
    EXPECT_TRUE(untargetedWhileAlive) << "two seconds after leaving the vortex lets it be";
    EXPECT_FALSE(firefly) << "30 units from the follow point it has escaped";
    Play(kFrame);
    EXPECT_TRUE(FireflySpawner::state().fireflyList.empty());
}

TEST_F(FireflySpawning, APlayerWhoKeepsMissingGetsLargerSlowerFireflies) {
    Record().fireflyMissedInRow = 7;
    Record().fireflyDestroyedLifetime = 3;
    Upgrade::state().upgrade.fireflySizeLevel = 1;
    Upgrade::state().upgrade.fireflySpeedLevel = 1;
    Play(5.1f);
    ASSERT_EQ(Alive().size(), 1u);
    const Firefly& firefly = *Alive()[0];
    // Seven misses reach the limit: size 1.0 grows to 1.1, and speed 2.55 falls to 2.295, which
    // the usual tenth spreads from about 2.07 to 2.52.
    EXPECT_FLOAT_EQ(firefly.transform().localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(Spawner().safetyMultiplier, 0.9f);
    // After a first catch fireflies may come from either side, so only the amount of the speed is
    // compared.
    EXPECT_LE(std::abs(firefly.velocityValue.x), 1.1f * 0.9f * 2.55f + 1e-4f);
    EXPECT_GE(std::abs(firefly.velocityValue.x), 0.9f * 0.9f * 2.55f - 1e-4f);
}

TEST_F(FireflySpawning, OnceOneIsCaughtFirefliesComeFromBothSidesAtTheResearchedSizeAndSpeed) {
    Record().fireflyDestroyedLifetime = 1;
    Upgrade::state().upgrade.fireflySizeLevel = 3;
    Upgrade::state().upgrade.fireflySpeedLevel = 3;
    FireflySpawner::state().fireflySwarmCallsLeft = 40;
    Play(1.0f);
    ASSERT_EQ(Alive().size(), 40u) << "a swarm releases one firefly a frame";
    EXPECT_EQ(FireflySpawner::state().fireflySwarmCallsLeft, 0);
    int fromRight = 0;
    for (const Firefly* firefly : Alive()) {
        EXPECT_NEAR(std::abs(firefly->velocityValue.x), 1.2f, 0.12f + 1e-4f);
        EXPECT_GE(firefly->transform().localScale.x, 1.5f);
        EXPECT_LE(firefly->transform().localScale.x, 1.65f + 1e-4f)
            << "1.5, grown by the misses the swarm counts";
        // A negative speed means flying left from the right-hand side, with the sprite mirrored to
        // match.
        if (firefly->velocityValue.x < 0) {
            ++fromRight;
            EXPECT_TRUE(firefly->spriteRenderer->flipX);
        }
    }
    // The side is left to chance, so the bounds are wide: of 40 fireflies, 6 to 34 may come from
    // the right.
    EXPECT_GT(fromRight, 5);
    EXPECT_LT(fromRight, 35);
}

TEST_F(FireflySpawning, HolidayFirefliesComeEveryMinuteOnlyAfterAFirstCatchAndAtMostThreeADay) {
    EconomyInputs::state().christmasActive = true;
    EconomyInputs::state().springFestivalActive = true;
    // Keeps the ordinary firefly away for 70 s, so that whatever appears in the first minute can
    // only be a holiday one.
    Record().fireflySpawnTimer = 70;
    Play(61);
    EXPECT_TRUE(Alive().empty()) << "no holiday firefly before the first firefly was caught";

    Record().fireflyDestroyedLifetime = 1;
    Record().fireflySpawnTimer = 70;
    Play(60.1f);
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_TRUE(Alive()[0]->gift) << "with both holidays on, the winter gift comes";

    // Removes the firefly of the previous part, so that the next count of one is a new arrival.
    Spawner().ResetFireflies();
    EconomyInputs::state().christmasActive = false;
    Record().fireflySpawnTimer = 70;
    Play(60.1f);
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_TRUE(Alive()[0]->cherryBlossom);

    Spawner().ResetFireflies();
    Record().holidayFireflyDestroyedToday = 3;
    Record().fireflySpawnTimer = 70;
    Play(61);
    EXPECT_TRUE(Alive().empty()) << "three holiday fireflies a day at most";
}

TEST_F(FireflySpawning, AChallengeClearsTheFirefliesAndStopsTheirClock) {
    FireflySpawner::state().fireflySwarmCallsLeft = 2;
    Play(0.1f);
    ASSERT_EQ(Alive().size(), 2u);
    // Read after the swarm is out and before the challenge begins, since this is the value that
    // must stand still.
    const float timer = Record().fireflySpawnTimer;
    MainController::state().gameMode = MainController::GameMode::challenge;
    Play(10);
    EXPECT_TRUE(Alive().empty());
    EXPECT_FLOAT_EQ(Record().fireflySpawnTimer, timer);
    MainController::state().gameMode = MainController::GameMode::normal;
    // The clock resumes from the time left and does not start a new interval, so the next firefly
    // is due exactly then.
    Play(timer + 0.1f);
    EXPECT_EQ(Alive().size(), 1u);
}

TEST_F(FireflySpawning, AnAscensionClearsTheFireflies) {
    FireflySpawner::state().fireflySwarmCallsLeft = 3;
    Play(0.1f);
    ASSERT_EQ(Alive().size(), 3u);
    UpgradeEvents::instance()->Ascending();
    Play(kFrame);
    EXPECT_TRUE(Alive().empty());
}

TEST_F(FireflySpawning, TappingAFlyingFireflyBringsItDownWithTheFirstCatchsRegularDrop) {
    SpeedStepMax::state().speedStepMaxEffective = 4;
    // Five seconds until the release and two more to fly into view, where it can be targeted.
    Play(7.0f);
    ASSERT_EQ(Alive().size(), 1u);
    const Handle<Firefly> firefly(*Alive()[0]);
    ASSERT_TRUE(firefly.Get()->targetableByShurikenVortex);
    Tap(firefly.Get()->transform().position());
    // One frame takes in the queued tap. It is counted at once, while the firefly falls only
    // during the play that follows.
    Play(kFrame);
    ASSERT_TRUE(firefly);
    EXPECT_EQ(firefly.Get()->playerClicksOnThisEnemy, 1);
    EXPECT_EQ(Record().highestPlayerClicksOnOneFireflyLifetime, 1);
    Play(1.5f);
    EXPECT_FALSE(firefly);
    EXPECT_EQ(Record().fireflyDestroyedLifetime, 1);
    EXPECT_EQ(Record().fireflyMissedInRow, 0) << "an event started";
    EXPECT_EQ(Record().eventCountCoinDropRegularLifetime, 1);
    EXPECT_EQ(Record().coinCollectedLifetime, 70);
    EXPECT_DOUBLE_EQ(Record().gold, 280.0) << "70 coins at the top step 4";
    EXPECT_TRUE(FireflySpawner::state().fireflyList.empty());
}

} // namespace
} // namespace vellomir
