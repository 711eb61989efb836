/*
 * Checks what happens between a pointer press on a firefly and its reward, along with the
 * untargeted shuriken throw and the energy control. A test hangs a firefly in the stage, queues a
 * press at its place on the screen and plays frames until the shuriken has had time to arrive. The
 * fixture answers the firefly hooks itself and counts their calls, so a test can see clicks,
 * destruction, coin sounds and toasts apart from the player's record.
 */
#include "RunFixture.h"
#include "abilities/AbilityController.h"
#include "core/AbilityEnergy.h"
#include "core/FireflyEvent.h"
#include "core/RunSeams.h"
#include "enemies/EnemyCatalogue.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "progression/EconomySeams.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Fireflies fly in from their own part of the game; here one hangs still over the stage.
class FireflyTap : public RunFixture {
protected:
    void SetUp() override {
        // The base comes first because it loads the scene that holds HUDEvents, to which the toast
        // handler below subscribes.
        RunFixture::SetUp();
        firefly = HangingFirefly();
        regularDrop.eventType = FireflyEventType::coinDropRegular;
        gift.name = "giftAmber";
        // The hooks hand out pointers to the fixture's own events, so a test may change an event
        // after this point and the game sees the change.
        RunHooks::state().fireflyRandomEvent = [this](bool) { return &regularDrop; };
        RunHooks::state().fireflyHolidayEvent = [this] { return &gift; };
        RunHooks::state().fireflyIsHoliday = [this](EnemyController&) { return holiday; };
        RunHooks::state().fireflyDestroyed = [this](EnemyController&) { ++destroyedCalls; };
        RunHooks::state().fireflyPlayerClick = [this](EnemyController&) { ++clicks; };
        RunHooks::state().playCoin = [this](int, CurrencyType) { ++coinSounds; };
        HUDEvents::instance()->OnToastEvent.Subscribe(
            [this](const std::string& text, bool) { toasts.push_back(text); });
        Upgrade::state().upgrade.fireflyCoinMultiplier = 1;
    }

    // Unlike Place, this does not add the enemy to the LivingEnemies list.
    EnemyController& Hang(Vector2 at) {
        const RunContent& content = RunContent::Shipped();
        EnemyController& enemy = SpawnEnemy(Stage(), firefly, content.enemies, nullptr, at);
        return enemy;
    }
    /// A finger's tap, or with `touch` false a mouse click.
    void Tap(Vector2 world, bool touch = true) {
        // The world point is converted with the camera as it stands now, so play the frames that
        // move the camera before calling this. Press and release are queued together, ahead of the
        // next frame.
        Input::QueuePointerDown(Camera::main()->WorldToScreenPoint(world), touch);
        Input::QueuePointerUp(Camera::main()->WorldToScreenPoint(world));
    }

    EnemyTemplate firefly;
    FireflyEvent regularDrop;
    FireflyEvent gift;
    bool holiday = false;
    int destroyedCalls = 0;
    int clicks = 0;
    int coinSounds = 0;
    std::vector<std::string> toasts;
};

TEST_F(FireflyTap, ATapThrowsAShurikenThatBringsTheFireflyDownAtTheTopStepsPay) {
    SpeedStepMax::state().speedStepMaxEffective = 8;
    Play(0.1f); // the camera settles on the runner
    const Vector2 at = RunOutputs::state().playerPosition + Vector2{6, 3};
    const Handle<EnemyController> target(Hang(at));
    Tap(at);
    Play(1.5f);
    EXPECT_EQ(clicks, 1);
    ASSERT_FALSE(target);
    EXPECT_EQ(destroyedCalls, 1);
    EXPECT_EQ(Record().fireflyDestroyedLifetime, 1);
    // 70 coins, paid at the top step 8 although the runner is at step 1.
    EXPECT_EQ(Record().coinCollectedLifetime, 70);
    // 70 coins × step 8 × 1 gold a coin = 560; at the runner's own step 1 it would be 70.
    EXPECT_DOUBLE_EQ(Record().gold, 560.0);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "+560.0 <sprite=9>");
    EXPECT_DOUBLE_EQ(Record().eventCoinValueGotLifetime, 560.0);
    EXPECT_EQ(PlayerController::state().speedStepNow, 2) << "the shuriken's hit speeds the runner up";
}

TEST_F(FireflyTap, AMouseClickOnAFireflyThrowsLikeATap) {
    Play(0.1f);
    const Vector2 at = RunOutputs::state().playerPosition + Vector2{6, 3};
    const Handle<EnemyController> target(Hang(at));
    Tap(at, false);
    Play(1.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(target);
}

TEST_F(FireflyTap, ATapBesideTheFireflyOrBehindAMenuThrowsNothing) {
    Play(0.1f);
    const Vector2 at = RunOutputs::state().playerPosition + Vector2{6, 3};
    Hang(at);
    // The firefly's box is 0.8 wide and so reaches 0.4 from its centre; 2 units aside is a clear
    // miss.
    Tap(at + Vector2{2, 0});
    Play(0.1f);
    RunHooks::state().pointerOverInterface = [] { return true; };
    // This tap is on the firefly itself, converted afresh for the camera's present place, so the
    // interface hook is what stops it.
    Tap(at);
    Play(0.1f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Stage().Find("Shuriken"), nullptr);
}

TEST_F(FireflyTap, AKatanaSlashPassesThroughAFirefly) {
    // The same spot at which a slash cuts down a projectile in the run scenarios, so reach is not
    // what spares the firefly.
    const Handle<EnemyController> target(Hang({1.2f, kGround + 0.8f}));
    Runner().ButtonKatanaSlash();
    Play(0.3f);
    EXPECT_TRUE(target);
    EXPECT_EQ(PlayerController::state().speedStepNow, 1) << "nothing at all happens";
}

TEST_F(FireflyTap, AHolidayFireflyBringsAmberOnlyWhileAHolidayRuns) {
    holiday = true;
    EconomyInputs::state().christmasActive = true;
    // Damaged directly, without a throw, so the reward can be checked before any frame is played.
    Hang({30, 0}).TakeDamage(Ability::shurikenThrow, false);
    EXPECT_EQ(Record().holidayFireflyDestroyedToday, 1);
    EXPECT_EQ(Record().coinCollectedLifetime, 0);
    EXPECT_EQ(coinSounds, 0) << "no coins, no coin sound";
    EXPECT_EQ(Record().amber, 3);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("<color=#00FFFF>"), std::string::npos);
    EXPECT_NE(toasts[0].find(" 1/3</color></size><br><color=#FF8000FF>+"), std::string::npos) << toasts[0];

    // `holiday` stays true, so this is still a holiday firefly; with the season over it brings
    // neither amber nor a toast.
    EconomyInputs::state().christmasActive = false;
    Hang({31, 0}).TakeDamage(Ability::shurikenThrow, false);
    EXPECT_EQ(Record().amber, 3);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(FireflyTap, AShurikenWithoutTargetFliesStraightAheadAndGoesThirtyUnitsOut) {
    Play(0.1f);
    AbilityController::instance()->ActionShurikenThrow(nullptr, true);
    GameObject* shuriken = Stage().Find("Shuriken");
    ASSERT_NE(shuriken, nullptr);
    const Handle<GameObject> thrown(shuriken);
    const Vector2 start = shuriken->transform.position();
    Play(0.5f);
    ASSERT_TRUE(thrown);
    // The handle was checked first because the raw pointer is good only while the object lives.
    EXPECT_NEAR(shuriken->transform.position().y, start.y, 1e-3f);
    // With the runner's speed added to its own 10 units a second.
    EXPECT_NEAR(shuriken->transform.position().x, start.x + (5.25f + 10.0f) * 0.5f, 0.3f);
    // Thirty units take 3 seconds at 10 a second, or about 2 at 15.25, so the shuriken is due to
    // be gone whether the distance counts from the runner or from the start.
    Play(6.0f);
    EXPECT_FALSE(thrown);
}

TEST_F(FireflyTap, TheEnergyControlSwitchesEnergyAndKeepsItsBookkeeping) {
    Upgrade::state().upgrade.energyUnlocked = true;
    AbilityEnergy::state().energyTimerPercent = 0.4f;
    Runner().ButtonEnergy();
    EXPECT_TRUE(AbilityEnergy::state().energyOn);
    EXPECT_TRUE(AbilityEnergy::state().afk);
    EXPECT_TRUE(AbilityEnergy::state().achieveEffectiveEnergyEarnable);
    EXPECT_FLOAT_EQ(AbilityEnergy::state().energyActivatedAtPercent, 0.4f);
    AbilityEnergy::state().firefliesDestroyedThisEnergyCycle = 2;
    // The second press switches off and clears the firefly count of the cycle; both presses add to
    // timesEnergyButtonPressed.
    Runner().ButtonEnergy();
    EXPECT_FALSE(AbilityEnergy::state().energyOn);
    EXPECT_EQ(AbilityEnergy::state().firefliesDestroyedThisEnergyCycle, 0);
    EXPECT_EQ(PlayerController::state().timesEnergyButtonPressed, 2);

    // Energy is off at this point, so a press that still worked would show as on.
    MainController::state().gameMode = MainController::GameMode::challenge;
    Runner().ButtonEnergy();
    EXPECT_FALSE(AbilityEnergy::state().energyOn) << "the control does nothing in a challenge";
}

} // namespace
} // namespace vellomir
