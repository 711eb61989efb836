/*
 * Plays short stretches of the run and checks kills, pay, speed steps, collisions, rushes and
 * challenges against the player's record and the shared state. Tests that depend on reach or
 * timing place an enemy ahead and press the katana through PlayPressingKatana, while those about
 * bookkeeping call TakeDamage directly and need no frames. A Handle to the enemy turns empty once
 * its object is gone, which is how most tests see a kill. Shared state such as the step, its
 * maximum and the upgrades is set before the action that reads it.
 */
#include "RunFixture.h"
#include "abilities/AbilityController.h"
#include "core/AbilityEnergy.h"
#include "core/RunSeams.h"
#include "core/TagReferences.h"
#include "enemies/Coin.h"
#include "enemies/DamageDealerObject.h"
#include "enemies/LivingEnemies.h"
#include "enemies/Projectile.h"
#include "enemies/Shieldbearer.h"
#include "enemies/StopPlayerCollider.h"
#include "engine/Animator.h"
#include "engine/ErrorLog.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "progression/EconomySeams.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using RunScenario = RunFixture;

// Objects being destroyed stay in the runtime's list until the frame ends, so they are skipped to
// count what is really left.
int CountObjects(Runtime& runtime, const std::string& name) {
    int count = 0;
    for (const auto& object : runtime.objects()) {
        count += object->name == name && !object->isDestroying() ? 1 : 0;
    }
    return count;
}

// Compares the object itself and not its name, since several enemies of one kind may be listed.
bool Listed(const EnemyController* enemy) {
    for (const Handle<EnemyController>& listed : LivingEnemies::state().enemyList) {
        if (listed.Get() == enemy) {
            return true;
        }
    }
    return false;
}

TEST_F(RunScenario, TheRunnerRunsAtItsStepAndAPressedSlashCutsDownTheSamuraiAhead) {
    EnemyController& samurai = Place("samurai", 4);
    const Handle<EnemyController> target(samurai);
    Play(0.5f);
    // Step 1: 5 × 1.05 units a second.
    EXPECT_NEAR(RunOutputs::state().playerPosition.x, 5.25f * 0.5f, 0.11f);

    PlayPressingKatana(2, [&] { return !target; });
    ASSERT_FALSE(target) << "the samurai is gone";
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 1);
    EXPECT_EQ(Record().katanaSlashEnemiesDestroyedLifetime, 1);
    EXPECT_EQ(Record().enemiesDestroyedTotalLifetime, 1);
    // One coin worth 1, no speed-step multiplier before its research.
    EXPECT_EQ(Record().coinCollectedLifetime, 1);
    EXPECT_DOUBLE_EQ(Record().gold, 1.0);
    // The hit raised the step.
    EXPECT_EQ(PlayerController::state().speedStepNow, 2);
    EXPECT_EQ(CountObjects(runtime, "Coin"), 1);
    EXPECT_TRUE(LivingEnemies::state().enemyList.empty());
}

TEST_F(RunScenario, CoinsOfAKillFarDownTheStageComeToRestOnTheGround) {
    // Past the 400 units of ground laid at the start: the ground must have moved along.
    Play(45.0f);
    // 45 seconds at 5.25 units a second come to about 236 units.
    ASSERT_GT(RunOutputs::state().playerPosition.x, 200.0f);
    const Handle<EnemyController> target(Place("spearman", RunOutputs::state().playerPosition.x + 4));
    PlayPressingKatana(2, [&] { return !target; });
    // The coins are dropped by the kill; the two seconds that follow give them time to fall and
    // settle.
    ASSERT_FALSE(target);
    Play(2.0f);
    int resting = 0;
    for (const auto& object : runtime.objects()) {
        if (object->name == "Coin" && !object->isDestroying()) {
            ++resting;
            // A coin's box is its size tall, so its centre rests half of that above the ground.
            const float half = object->transform.lossyScale().y * 0.5f;
            EXPECT_NEAR(object->transform.position().y, kGround + half, 0.05f);
        }
    }
    EXPECT_EQ(resting, 5) << "16 coins show a burst of 5";
}

TEST_F(RunScenario, AKilledEnemyLeavesTheAbilitiesListAtOnce) {
    EnemyController& samurai = Place("samurai", 40);
    ASSERT_TRUE(Listed(&samurai));
    // No frame is played after this, so the dead enemy's reference can still be read below.
    samurai.TakeDamage(Ability::katanaSlash, false);
    // Still there until the frame ends, but no ability may aim at it any more.
    EXPECT_FALSE(samurai.alive);
    EXPECT_FALSE(Listed(&samurai));
}

TEST_F(RunScenario, AShieldbearerLosesHisShieldToTheFirstHitAndFallsToTheSecond) {
    EnemyController& bearer = Place("shieldbearer", 4);
    const Handle<EnemyController> target(bearer);
    int hits = 0;
    // The first hit leaves the bearer alive and his handle full, so the speed-up that each hit
    // brings is what tells the loop to stop.
    PlayerEvents::instance()->OnSpeedUp.Subscribe([&hits](int) { ++hits; });
    PlayPressingKatana(2, [&] { return hits >= 1; });
    ASSERT_TRUE(target);
    EXPECT_TRUE(bearer.alive);
    EXPECT_EQ(bearer.healthNow, 1);
    EXPECT_FALSE(bearer.stopPlayerCollider.Get()->colliderWorking) << "the runner passes him now";
    // The katana took the shield, which keeps the wrong-order achievement open; a rope hook as the
    // first hit closes it, as a later test shows.
    EXPECT_TRUE(bearer.shieldBearer->achieveWrongOrderEarnable);
    EXPECT_EQ(CountObjects(runtime, "Shield"), 1);

    PlayPressingKatana(2, [&] { return !target; });
    EXPECT_FALSE(target);
    EXPECT_EQ(Record().shieldbearerDestroyedLifetime, 1);
}

TEST_F(RunScenario, AHellhoundThatReachesTheRunnerResetsItsSpeedAndCanNoLongerBeHurt) {
    // The step must be above 1 for the collision to show the hit clip and the effect, and the
    // maximum of 4 leaves room for step 3.
    SpeedStepMax::state().speedStepMaxEffective = 4;
    PlayerController::state().speedStepNow = 3;
    EnemyController& hound = Place("hellhound", 8);
    const Handle<EnemyController> target(hound);
    const Handle<StopPlayerCollider> blockingBox = hound.stopPlayerCollider;
    int resets = 0;
    // A full reset would add 100, so a final count of 1 proves one single reset that was not a
    // full one.
    PlayerEvents::instance()->OnSpeedReset.Subscribe([&resets](bool full) { resets += full ? 100 : 1; });
    // Frame by frame instead of one Play, so that the loop stops on the frame of the reset, while
    // the hit clip is still running.
    for (float played = 0; played < 1.5f && resets == 0; played += kFrame) {
        runtime.Frame(kFrame);
    }
    EXPECT_EQ(Runner().animatorTop->currentClip(), "hit");
    EXPECT_EQ(CountObjects(runtime, "effect/speed-reset/0"), 1);
    // A further second beside the hound would bring a second reset if the collision could repeat.
    Play(1.0f);
    EXPECT_EQ(resets, 1);
    // Deterioration level 0 loses every step.
    EXPECT_EQ(PlayerController::state().speedStepNow, 1);
    EXPECT_FALSE(blockingBox) << "a hellhound is trampled";
    ASSERT_TRUE(target);
    hound.DisableDamaging(); // its box is gone: nothing left to switch off
    hound.TakeDamage(Ability::katanaSlash, false);
    EXPECT_TRUE(hound.alive) << "an enemy that stopped the runner cannot be hurt, its box gone or not";
}

TEST_F(RunScenario, AShieldbearerCaughtByTheRopeHookFallsASecondLaterAndOnlyTheWrongOrderEarnsTheProbe) {
    EnemyController& caught = Place("shieldbearer", 30);
    const Handle<EnemyController> hooked(caught);
    // Marks the coming hit as the hook's, so it must be set before the damage is dealt.
    caught.nextHitRopeHook = true;
    caught.TakeDamage(Ability::ropeHook, false);
    EXPECT_TRUE(caught.alive);
    EXPECT_FALSE(caught.shieldBearer->achieveWrongOrderEarnable);
    // Still there after 0.9 seconds and gone after 1.1: the delayed fall lies at about one second.
    Play(0.9f);
    EXPECT_TRUE(hooked) << "doomed, not yet down";
    Play(0.2f);
    EXPECT_FALSE(hooked);
    EXPECT_EQ(Record().ropeHookShieldbearerDestroyedLifetime, 1);
    EXPECT_EQ(Record().ropeHookShieldbearerDestroyedAscension, 1);
    EXPECT_FALSE(RunOutputs::state().achShieldbearerReversedEarned);

    EnemyController& slashed = Place("shieldbearer", 32);
    // Two hits without a frame between them: the first takes the shield, the second the bearer.
    // The lifetime count reaches 2 with the hooked one, while the rope hook's own count stays at
    // 1.
    slashed.TakeDamage(Ability::katanaSlash, false);
    slashed.TakeDamage(Ability::katanaSlash, false);
    EXPECT_FALSE(slashed.alive);
    EXPECT_EQ(Record().shieldbearerDestroyedLifetime, 2);
    EXPECT_EQ(Record().ropeHookShieldbearerDestroyedLifetime, 1);
    EXPECT_TRUE(RunOutputs::state().achShieldbearerReversedEarned) << "the katana took the shield first";
}

TEST_F(RunScenario, AnEnemyOfNoKindIsLoggedAndDropsNothing) {
    EnemyController& odd = Place("samurai", 30);
    // Spawned as a samurai and then stripped of its kind, so both setting up and dying have to
    // cope with a type they do not know. The kill pays nothing and is not booked as a samurai.
    odd.enemyType = EnemyType::none;
    odd.Setup(2);
    odd.TakeDamage(Ability::katanaSlash, false);
    EXPECT_TRUE(ErrorLog::Contains("Unknown enemy"));
    odd.TakeDamage(Ability::katanaSlash, false);
    EXPECT_FALSE(odd.alive);
    EXPECT_TRUE(ErrorLog::Contains("Bad enemy type"));
    EXPECT_EQ(Record().coinCollectedLifetime, 0);
    EXPECT_DOUBLE_EQ(Record().gold, 0.0);
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 0);
}

TEST_F(RunScenario, TimeAtEachStepIsCountedUntilEnergyOrADropStopsIt) {
    SpeedStepMax::state().speedStepMaxEffective = 3;
    PlayerController::state().speedStepNow = 3;
    Play(1.0f);
    EXPECT_NEAR(Record().timeSpeedStepMaxed, 1.0f, 0.02f);
    // Entry n counts the time spent at step n or above, so at step 3 the entries 1 and 3 both run
    // while entry 4 stays at 0.
    EXPECT_NEAR(PlayerController::state().speedStepActiveCounter[1], 1.0f, 0.02f);
    EXPECT_NEAR(PlayerController::state().speedStepActiveCounter[3], 1.0f, 0.02f);
    EXPECT_EQ(PlayerController::state().speedStepActiveCounter[4], 0.0f);
    // Dropping one step clears the entry for step 3, but entry 2 keeps its second and goes on
    // counting.
    PlayerController::state().speedStepNow = 2;
    Play(kFrame);
    EXPECT_EQ(PlayerController::state().speedStepActiveCounter[3], 0.0f);
    EXPECT_GT(PlayerController::state().speedStepActiveCounter[2], 1.0f);
    // Energy clears even entry 1, which no drop in step could do, since 1 is the lowest step.
    AbilityEnergy::state().energyOn = true;
    Play(kFrame);
    EXPECT_EQ(PlayerController::state().speedStepActiveCounter[1], 0.0f) << "energy's running does not count";
}

TEST_F(RunScenario, ASlashCutsAnEnemyProjectileOutOfTheAirAndSpeedsUp) {
    GameObject& thrown = Stage().CreateObject("Enemy shuriken");
    thrown.tag = "Enemy projectile";
    // Just ahead of the runner's start and at body height, so the first slash reaches it.
    thrown.transform.localPosition = {1.2f, kGround + 0.8f};
    thrown.AddComponent<Rigidbody2D>();
    thrown.AddComponent<BoxCollider2D>().size = {0.4f, 0.4f};
    thrown.AddComponent<Projectile>();
    const Handle<GameObject> projectile(thrown);
    Runner().ButtonKatanaSlash();
    Play(0.2f);
    EXPECT_FALSE(projectile);
    EXPECT_EQ(PlayerController::state().speedStepNow, 2);
    // A slash that lands cuts the cooldown to the after-hit value, and it has been running down
    // since, hence at most and not equal.
    EXPECT_LE(AbilityController::instance()->katanaSlashCooldownNow,
              AbilityController::katanaSlashCooldownAfterHit);
}

TEST_F(RunScenario, AShurikenMeantForAFireflyThatIsGoneHurtsNobodyElse) {
    GameObject& firefly = Stage().CreateObject("firefly centre");
    const Handle<EnemyController> samurai(Place("samurai", 30));
    GameObject& shuriken = Stage().CreateObject("Shuriken");
    shuriken.transform.localPosition = {29, kGround + 0.8f};
    shuriken.AddComponent<BoxCollider2D>().size = {0.4f, 0.4f};
    DamageDealerObject& dealer = shuriken.AddComponent<DamageDealerObject>();
    dealer.ability = Ability::shurikenThrow;
    // The target is set and then destroyed, so the handle is empty but not unset. The shuriken
    // must tell the two apart: a lost target means it hurts nobody, no target means anybody will
    // do.
    dealer.specificTarget = Handle<GameObject>(firefly);
    Destroy(firefly);
    Play(0.1f);
    // Moved by hand from 29 onto the samurai at 30, far ahead of the runner, so nothing else can
    // have caused a hit.
    shuriken.transform.localPosition = {30, kGround + 0.8f};
    Play(0.1f);
    EXPECT_TRUE(samurai);
    EXPECT_EQ(PlayerController::state().speedStepNow, 1);

    // The same throw with no target at all strikes the first enemy it meets.
    dealer.specificTarget.Reset();
    // Taken back out first, so that the shuriken comes upon the samurai anew instead of already
    // standing in him.
    shuriken.transform.localPosition = {29, kGround + 0.8f};
    Play(0.1f);
    shuriken.transform.localPosition = {30, kGround + 0.8f};
    Play(0.1f);
    EXPECT_FALSE(samurai);
}

TEST_F(RunScenario, AtStepOneACollisionShowsNoHitFeedback) {
    Place("samurai", 3);
    // In one second the runner would cover 5.25 units, enough to run into the samurai at 3. There
    // is no step to lose at step 1, so the hit clip is not shown.
    Play(1.0f);
    EXPECT_EQ(PlayerController::state().speedStepNow, 1);
    EXPECT_NE(Runner().animatorTop->currentClip(), "hit");
}

TEST_F(RunScenario, ACriticalSlashDoublesTheCoinsTintsTheSlashAndShowsTheSign) {
    // A chance of 1 makes the hit critical without any luck involved.
    Upgrade::state().upgrade.criticalChance = 1;
    Upgrade::state().upgrade.criticalMultiplier = 2;
    const Handle<EnemyController> target(Place("spearman", 4));
    SpriteRenderer* slash = nullptr;
    // The condition runs before each frame, so it also serves to catch the slash's renderer while
    // the slash is in the stage.
    PlayPressingKatana(2, [&] {
        if (GameObject* object = Stage().Find("KatanaSlash")) {
            slash = object->GetComponent<SpriteRenderer>();
        }
        return !target;
    });
    ASSERT_FALSE(target);
    EXPECT_EQ(Record().criticalTimesLifetime, 1);
    // 16 coins, doubled to 32; a burst of 6 shown, doubled to 12.
    EXPECT_EQ(Record().coinCollectedLifetime, 32);
    EXPECT_EQ(CountObjects(runtime, "Coin"), 12);
    ASSERT_NE(slash, nullptr);
    EXPECT_FLOAT_EQ(slash->color.g, 0.1f);
    EXPECT_EQ(CountObjects(runtime, "effect/critical-sign"), 1);
}

TEST_F(RunScenario, TheSmokePuffOfACriticalKillWearsTheCriticalTintAndIsBigger) {
    struct Case {
        float criticalChance;
        Color tint;
        float scale;
    };
    for (const Case& kill : {Case{0, Color::white(), 1.0f}, Case{1, TagReferences::criticalTint, 1.2f}}) {
        Upgrade::state().upgrade.criticalChance = kill.criticalChance;
        // Placed from where the runner is now, because he has run on since the first case.
        const Handle<EnemyController> target(Place("spearman", RunOutputs::state().playerPosition.x + 4));
        const GameObject* puff = nullptr;
        PlayPressingKatana(2, [&] {
            // The puff's object carries its sprite's name, which is how it is found. The loop ends
            // at the first sight of it, so tint and scale are read while it still exists.
            for (const auto& object : runtime.objects()) {
                if (object->name == RunContent::Shipped().enemies.smokePuff.sprite &&
                    !object->isDestroying()) {
                    puff = object.get();
                }
            }
            return puff != nullptr;
        });
        ASSERT_NE(puff, nullptr) << "critical chance " << kill.criticalChance;
        const Color color = puff->GetComponent<SpriteRenderer>()->color;
        EXPECT_EQ(color, kill.tint);
        EXPECT_FLOAT_EQ(puff->transform.localScale.x, kill.scale);
        EXPECT_FLOAT_EQ(puff->transform.localScale.y, kill.scale);
        Play(1.0f); // the puff clears before the next kill
    }
}

TEST_F(RunScenario, TwoPressesCloseTogetherSlashTwiceOnlyWhenTheFirstLanded) {
    AbilityController& abilities = *AbilityController::instance();
    // Nobody is in reach, so this slash misses and the press 0.2 seconds later goes unheeded: the
    // count stays at 1.
    Runner().ButtonKatanaSlash();
    Play(0.2f);
    Runner().ButtonKatanaSlash();
    Play(kFrame);
    EXPECT_EQ(Record().katanaSlashUsedLifetime, 1) << "a miss waits its whole cooldown";

    // Lets the rest of the miss's cooldown pass, so that the next press counts.
    Play(0.5f);
    Place("samurai", RunOutputs::state().playerPosition.x + 1.0f);
    Place("samurai", RunOutputs::state().playerPosition.x + 40.0f);
    Runner().ButtonKatanaSlash();
    Play(0.2f);
    EXPECT_LE(abilities.katanaSlashCooldownNow, AbilityController::katanaSlashCooldownAfterHit);
    Runner().ButtonKatanaSlash();
    Play(kFrame);
    // One miss and two slashes 0.2 seconds apart, the second allowed because the first landed: 1 +
    // 2 = 3.
    EXPECT_EQ(Record().katanaSlashUsedLifetime, 3);
}

TEST_F(RunScenario, ARushCutsThroughAGroupWithoutCooldownAndPaysTheRopeHookBonus) {
    Upgrade::state().upgrade.ropeHookGoldMultiplier = 5;
    for (float x : {3.0f, 5.0f, 7.0f}) {
        Place("samurai", x);
    }
    PlayerEvents::instance()->RushFromHook(10);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::rushing);
    Play(0.2f);
    // Almost three times the 5.25 of running at step 1.
    EXPECT_GT(Runner().rb->velocity().x, 15.0f);
    Play(1.0f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::normal);
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 3);
    EXPECT_EQ(Record().ropeHookEnemiesDestroyedLifetime, 3);
    // Three samurai at 1 coin each, times the hook's 5, make 15; the bonus holds for each kill of
    // the rush and not just the first.
    EXPECT_DOUBLE_EQ(Record().gold, 15.0);
}

TEST_F(RunScenario, ARushThatMeetsNobodyEndsAfterTenWaitsAndOneThatMayMeetOneEndsAtTheFirstCheckAfterIt) {
    PlayerEvents::instance()->RushFromHook(1);
    // Still rushing after 0.95 seconds and over by about 1.05, so ten waits come to roughly a
    // tenth of a second each.
    Play(0.95f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::rushing);
    Play(0.1f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::normal);

    Place("samurai", RunOutputs::state().playerPosition.x + 2.5f);
    PlayerEvents::instance()->RushFromHook(1);
    PlayerEvents::instance()->RushFromHook(1); // ignored: already rushing
    // Meeting the samurai ends this rush within 0.3 seconds, well short of the full second that
    // the empty one took.
    Play(0.3f);
    EXPECT_EQ(PlayerController::state().characterState, CharacterState::normal);
    EXPECT_GE(PlayerController::state().enemiesDestroyedInRush, 1);
}

TEST_F(RunScenario, AVortexKillKeepsTheRopeHookBonusForTheNextKill) {
    Upgrade::state().upgrade.shurikenVortexMultiplier = 5;
    Upgrade::state().upgrade.ropeHookGoldMultiplier = 3;
    Runner().nextCoinIncomeMultiplyByRopeHook = true;
    Place("samurai", 30).TakeDamage(Ability::shurikenVortex, false);
    // 1 coin × the vortex's 5; the waiting hook bonus of 3 is neither applied nor used up.
    EXPECT_DOUBLE_EQ(Record().gold, 5.0);
    EXPECT_TRUE(Runner().nextCoinIncomeMultiplyByRopeHook);
    Place("samurai", 31).TakeDamage(Ability::katanaSlash, false);
    // The next kill earns 1 × 3, so 5 + 3 = 8. It uses up the bonus and is credited to the rope
    // hook, although the katana dealt the blow.
    EXPECT_DOUBLE_EQ(Record().gold, 8.0);
    EXPECT_FALSE(Runner().nextCoinIncomeMultiplyByRopeHook);
    EXPECT_EQ(Record().shurikenVortexEnemiesDestroyedLifetime, 1);
    EXPECT_EQ(Record().ropeHookEnemiesDestroyedLifetime, 1);
    EXPECT_EQ(Record().katanaSlashEnemiesDestroyedLifetime, 0);
}

TEST_F(RunScenario, WithTheStepMultiplierAKillPaysByTheStep) {
    Upgrade::state().upgrade.speedStepCoinMultiplierUnlocked = true;
    SpeedStepMax::state().speedStepMaxEffective = 8;
    PlayerController::state().speedStepNow = 3;
    Place("samurai", 30).TakeDamage(Ability::katanaSlash, false);
    // 1 coin × step 3 = 3; without the unlocked multiplier the same kill pays 1, as in the first
    // test.
    EXPECT_DOUBLE_EQ(Record().gold, 3.0);
}

TEST_F(RunScenario, ASlashKillPaysAtTheStepBeforeItsHitRaisesIt) {
    Upgrade::state().upgrade.speedStepCoinMultiplierUnlocked = true;
    SpeedStepMax::state().speedStepMaxEffective = 8;
    PlayerController::state().speedStepNow = 3;
    const Handle<EnemyController> target(Place("samurai", 4));
    // A real slash instead of a direct TakeDamage, because the order of payment and speed-up is
    // decided where the slash meets the enemy. Paid after the raise, the kill would bring 4.
    PlayPressingKatana(2, [&] { return !target; });
    ASSERT_FALSE(target);
    // The damaging box hurts first and raises the step after: the kill is paid at step 3.
    EXPECT_DOUBLE_EQ(Record().gold, 3.0);
    EXPECT_EQ(PlayerController::state().speedStepNow, 4);
}

TEST_F(RunScenario, InAChallengeKillsAreBookedForTheEndAndTheStepNeverMoves) {
    MainController::state().gameMode = MainController::GameMode::challenge;
    RunInputs::state().challengeGoldEnabled = true;
    RunInputs::state().challengeSpeedStepMaxEffectiveSave = 6;
    Upgrade::state().upgrade.speedStepCoinMultiplierUnlocked = true;
    Upgrade::state().upgrade.challengesGoldMultiplier = 2;
    // The step of 2 differs from the saved challenge maximum of 6, so the result shows which of
    // them the pay uses.
    PlayerController::state().speedStepNow = 2;
    Place("samurai", 30).TakeDamage(Ability::katanaSlash, false);
    // Both events are ignored in a challenge, so the step stays at 2 through a rise and a reset.
    PlayerEvents::instance()->SpeedUp(1);
    PlayerEvents::instance()->SpeedReset(false);
    EXPECT_EQ(PlayerController::state().speedStepNow, 2);
    EXPECT_DOUBLE_EQ(Record().gold, 0.0);
    EXPECT_EQ(RunOutputs::state().enemiesDestroyed, 1);
    // 1 coin × the saved step maximum 6 × the challenge multiplier 2 = 12; the present step would
    // give 4. The sum is kept aside, and the player's own gold stays at 0.
    EXPECT_DOUBLE_EQ(RunOutputs::state().goldGotInChallenge, 12.0);
    EXPECT_EQ(CountObjects(runtime, "Coin"), 0) << "no coin burst in a challenge";
}

} // namespace
} // namespace vellomir
