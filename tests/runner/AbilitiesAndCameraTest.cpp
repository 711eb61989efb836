/*
 * Plays short stretches of a run and checks how the abilities, the camera and the runner's
 * after-images respond. Play() advances the game by some seconds, so cooldowns, sprites and
 * positions are read shortly before or after the moment they should change. Settings take effect
 * in two ways: some are written to shared state and picked up while playing, others are taken over
 * when an event is raised after the write.
 */
#include "RunFixture.h"
#include "abilities/AbilityController.h"
#include "core/AbilityEnergy.h"
#include "core/PlayerControls.h"
#include "customization/CharacterCustomization.h"
#include "customization/SkinManager.h"
#include "engine/Camera.h"
#include "engine/ErrorLog.h"
#include "engine/Material.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "progression/EconomySeams.h"
#include "runner/GhostTrail.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using AbilitiesAndCamera = RunFixture;

TEST_F(AbilitiesAndCamera, InAChallengeTheKatanaWaitsLongerAndIsNeverCritical) {
    MainController::state().gameMode = MainController::GameMode::challenge;
    // With a chance of 1 no roll could miss, so a count of 0 must come from the game mode.
    Upgrade::state().upgrade.criticalChance = 1;
    AbilityController& abilities = *AbilityController::instance();
    abilities.ActionKatanaSlashAttack(false);
    EXPECT_FLOAT_EQ(abilities.katanaSlashCooldown, 0.49f);
    EXPECT_EQ(Record().criticalTimesLifetime, 0);
    // This leaves 0.49 − 0.4 = 0.09 seconds, so the next call is refused, is not counted and does
    // not start the wait again.
    Play(0.4f);
    abilities.ActionKatanaSlashAttack(false);
    EXPECT_EQ(Record().katanaSlashUsedLifetime, 1);
    // Ready again in the first frame that finds no time left.
    Play(0.12f);
    abilities.ActionKatanaSlashAttack(false);
    EXPECT_EQ(Record().katanaSlashUsedLifetime, 2);
}

TEST_F(AbilitiesAndCamera, ASlashSweepsThroughItsFramesInItsLifetime) {
    AbilityController::instance()->ActionKatanaSlashAttack(false);
    Play(0.02f);
    GameObject* slash = Stage().Find("KatanaSlash");
    ASSERT_NE(slash, nullptr);
    const SpriteRenderer& picture = *slash->GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture.sprite, "effect/slash/0");
    Play(0.2f);
    EXPECT_EQ(picture.sprite, "effect/slash/2") << "the arc is open before the slash is gone";
}

TEST_F(AbilitiesAndCamera, ARaisedVortexCooldownLevelMakesTheVortexReadyAtOnce) {
    AbilityController& abilities = *AbilityController::instance();
    // CheckCooldown does more than ask: when the ability is ready it returns true and starts the
    // cooldown.
    ASSERT_TRUE(abilities.CheckCooldown(Ability::shurikenVortex));
    Play(0.1f);
    EXPECT_FALSE(abilities.shurikenVortexReady);
    // The value is the share still left, from 0 to 1: here 59.9 of 60 seconds.
    EXPECT_NEAR(AbilityController::state().shurikenVortexCooldownNowPercent, 59.9f / 60, 1e-3f);
    // The event after this write makes the controller take over the new level, which shortens the
    // cooldown from 60 to 45 seconds and ends the one in progress.
    Upgrade::state().upgrade.shurikenVortexCooldownLevel = 1;
    UpgradeEvents::instance()->UpgradeModifierRecalculate();
    EXPECT_TRUE(abilities.shurikenVortexReady);
    EXPECT_FLOAT_EQ(AbilityController::state().shurikenVortexCooldown, 45.0f);
    // The same level again changes nothing.
    ASSERT_TRUE(abilities.CheckCooldown(Ability::shurikenVortex));
    UpgradeEvents::instance()->UpgradeModifierRecalculate();
    EXPECT_FALSE(abilities.shurikenVortexReady);
}

TEST_F(AbilitiesAndCamera, AnAbilityOutsideTheVocabularyIsLoggedAndLetThrough) {
    // An unknown value passes as ready but is logged; the reset logs it too, which makes two
    // messages.
    EXPECT_TRUE(AbilityController::instance()->CheckCooldown(static_cast<Ability>(9)));
    AbilityController::instance()->ResetCooldownNew(static_cast<Ability>(9));
    EXPECT_EQ(ErrorLog::CountContaining("unknown ability"), 2u);
}

TEST_F(AbilitiesAndCamera, TheRopeHookCooldownComesFromTheUpgradesAndShinesWhenReady) {
    Upgrade::state().upgrade.ropeHookCooldown = 1;
    AbilityController& abilities = *AbilityController::instance();
    ASSERT_TRUE(abilities.CheckCooldown(Ability::ropeHook));
    Play(0.9f);
    EXPECT_FALSE(abilities.ropeHookReady);
    Play(0.2f);
    EXPECT_TRUE(abilities.ropeHookReady);
    Play(3.0f);
    // The timer runs while the hook is ready and unused, so the 3 seconds above carry it past 2.5.
    EXPECT_GT(AbilityController::state().achTimedRopeHook, 2.5f) << "ready and not used";
}

TEST_F(AbilitiesAndCamera, EnergyIsOffAgainWhenTheGameSceneIsBuiltAgain) {
    AbilityEnergy::state().energyOn = true;
    AbilityEnergy::state().firefliesDestroyedThisEnergyCycle = 4;
    // This state is shared and not part of the scene's objects, so building the scene has to clear
    // it.
    runtime.LoadScene("game");
    EXPECT_FALSE(AbilityEnergy::state().energyOn);
    EXPECT_EQ(AbilityEnergy::state().firefliesDestroyedThisEnergyCycle, 0);
}

TEST_F(AbilitiesAndCamera, ASkinChangeMovesTheRopeHookToTheNewSkinsHand) {
    AbilityController& abilities = *AbilityController::instance();
    SkinManager& skins = *SkinManager::instance();
    // The index is set before the event, because the change applies to the skin it points to.
    SkinManager::state().indexTrying = 1;
    CustomizationEvents::instance()->SkinChange();
    const Vector2 hand = skins.Find(1)->ropeHookSpawnPoint;
    EXPECT_FLOAT_EQ(abilities.spawnPointRopeHook->transform.localPosition.x, hand.x);
    EXPECT_FLOAT_EQ(abilities.spawnPointRopeHook->transform.localPosition.y, hand.y);
}

TEST_F(AbilitiesAndCamera, TheCameraKeepsTheRunnerNearTheLeftEdgeInEitherOrientation) {
    Play(0.2f);
    const Camera& camera = *Camera::main();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
    // max(8.89 × 0.8, 8.89 − 3) = 7.11 units ahead of the runner, at height 0.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    EXPECT_NEAR(camera.transform().position().x - Runner().transform().position().x, halfWidth * 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.transform().position().y, 0.0f);

    // The new size is written before the event, so that the camera is fitted to the portrait
    // screen.
    Screen::state().width = 720;
    Screen::state().height = 1280;
    HUDEvents::instance()->OrientationChange();
    Play(0.2f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.5f);
    const float portraitHalf = 7.5f * 720.0f / 1280.0f;
    // Half the width is now 4.22, so the first term wins: max(3.375, 1.22) = 3.375 units.
    EXPECT_NEAR(camera.transform().position().x - Runner().transform().position().x,
                std::max(portraitHalf * 0.8f, portraitHalf - 3), 1e-3f);
    EXPECT_FLOAT_EQ(camera.transform().position().y, 1.5f);
    // The checks above are EXPECTs, which do not end the test, so the screen returns to its
    // defaults even when one fails.
    Screen::state() = {};
}

TEST_F(AbilitiesAndCamera, AWindowTurnedWithoutAnOrientationEventIsMeasuredAnew) {
    Play(0.2f);
    Screen::state().width = 720; // a desktop window dragged into portrait: only its size changes
    Screen::state().height = 1280;
    Play(0.2f);
    const Camera& camera = *Camera::main();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.5f);
    const float portraitHalf = 7.5f * 720.0f / 1280.0f;
    // The landscape offset of 7.11 exceeds the portrait half width of 4.22, so keeping it would
    // put the runner beyond the left edge.
    EXPECT_LT(camera.transform().position().x - Runner().transform().position().x, portraitHalf)
        << "the runner stays on screen";
    Screen::state() = {};
}

TEST_F(AbilitiesAndCamera, AfterImagesFollowTheRunnerFromStepFourFadingRed) {
    CharacterCustomization::instance()->Setup(); // the runner wears its dye
    // Lists the live after-images. Objects marked for destruction can still be in the runtime's
    // list, so they are skipped. Images expire during play, so the pointers are used only before
    // the next Play() and the list is then built anew.
    auto images = [this] {
        std::vector<GhostTrail*> found;
        for (const auto& object : runtime.objects()) {
            if (GhostTrail* trail = object->GetComponent<GhostTrail>();
                trail != nullptr && !object->isDestroying()) {
                found.push_back(trail);
            }
        }
        return found;
    };
    PlayerController::state().speedStepNow = 3;
    Play(1.0f);
    EXPECT_TRUE(images().empty());
    // Step 21 of at most 21 is the top speed, where the green part of the tint is down to 0.1.
    SpeedStepMax::state().speedStepMaxEffective = 21;
    PlayerController::state().speedStepNow = 21;
    Play(0.21f);
    const std::vector<GhostTrail*> shown = images();
    ASSERT_EQ(shown.size(), 2u) << "one of the body, one of the legs";
    const Color color = shown[0]->spriteRenderer->color;
    EXPECT_NEAR(color.g, 0.1f, 1e-4f);
    EXPECT_LT(color.a, 0.6f) << "already fading";
    EXPECT_EQ(shown[0]->spriteRenderer->sprite.rfind("ninja/kage/", 0), 0u);
    for (const GhostTrail* image : shown) {
        const Material* material = image->spriteRenderer->material.get();
        ASSERT_NE(material, nullptr);
        EXPECT_NE(material->GetTexture(kPaletteSwapTexture), nullptr)
            << "an after-image wears the runner's dye";
    }
    // Longer than an image lasts, so the first pair is gone, and the limit of 6 allows three newer
    // pairs.
    Play(0.6f);
    EXPECT_LE(images().size(), 6u) << "each lasts half a second";

    PlayerControls::Live().lowPower = true;
    // The images made before the switch run out within these 0.6 seconds, so one that is left
    // would be new.
    Play(0.6f);
    EXPECT_TRUE(images().empty()) << "none in low power";
}

} // namespace
} // namespace vellomir
