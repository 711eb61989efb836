/*
 * Drives the wardrobe inside a whole running game and compares three views of the same choice: the
 * saved record, the managers' trying state, and what the runner's body sprite and palette strip
 * show. Trying an item changes the look at once, while the choice is confirmed by
 * StartupButtonSelectCharacter. The restart tests quit and start a second session on the same
 * data, to see which of these states come back. The last test needs no session and checks the
 * strip that a Dye builds.
 */
#include "customization/CharacterCustomization.h"

#include "../core/SessionFixture.h"
#include "customization/CustomizationButton.h"
#include "customization/DyeManager.h"
#include "customization/SkinManager.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/SpriteRenderer.h"
#include "runner/PlayerController.h"
#include "session/MainController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class CharacterCustomizationTest : public SessionFixture {
protected:
    // Looked up afresh on each call, so a test that restarts the session does not hold on to the
    // record or wardrobe of the earlier one.
    static PlayerData& Record() { return *Data::data(); }
    static CharacterCustomization& Wardrobe() { return *CharacterCustomization::instance(); }

    /// The colour A the runner's cloth wears, read from the body's palette strip as the stage reads it.
    static Color WornColourA() {
        const SpriteRenderer* body = PlayerController::instance()->bodySprite;
        const Texture2D* palette =
            body->material != nullptr ? body->material->GetTexture(kPaletteSwapTexture) : nullptr;
        // A body without material or palette reads as clear, so a missing strip fails the
        // comparison with a dye instead of crashing the test.
        return palette != nullptr ? palette->GetPixel(0, 0) : Color::clear();
    }
    static const std::string& BodyFrame() { return PlayerController::instance()->bodySprite->sprite; }
    static Color DyeA(int index) { return Wardrobe().wardrobe.dyes[static_cast<std::size_t>(index)].colorA; }
};

TEST_F(CharacterCustomizationTest, TheFirstChoiceOffersTheStarterItemsAndDressesTheRunnerInWhatWasTried) {
    // The sizes are asserted first because the steps below index up to skin button 1 and dye
    // button 2.
    ASSERT_EQ(Wardrobe().startupSkinButtons.size(), 2u);
    ASSERT_EQ(Wardrobe().startupDyeButtons.size(), 3u);
    for (const CustomizationButton* button : Wardrobe().startupDyeButtons) {
        EXPECT_TRUE(button->unlocked);
    }
    EXPECT_TRUE(Wardrobe().startupDyeButtons[0]->selected);
    EXPECT_EQ(WornColourA(), DyeA(0)) << "the runner wears the first dye before anything is chosen";

    Wardrobe().startupSkinButtons[1]->ButtonActivate();
    Wardrobe().startupDyeButtons[2]->ButtonActivate();
    // rfind with start 0 can match only at the front, so this is a "starts with" test: the folder
    // counts, the frame that happens to show does not.
    EXPECT_EQ(BodyFrame().rfind("ninja/kasa/body/", 0), 0u) << BodyFrame();
    EXPECT_EQ(WornColourA(), DyeA(2));
    EXPECT_EQ(SkinManager::instance()->skinChoiceActive, "ninja/kasa/select");
    EXPECT_TRUE(Wardrobe().startupDyeButtons[2]->selected);
    EXPECT_FALSE(Wardrobe().startupDyeButtons[0]->selected);
    EXPECT_FALSE(Wardrobe().selectionLocked);
    Play(1.0);
    EXPECT_FALSE(MainController::state().bootupDone) << "trying items on does not start the run";

    Wardrobe().StartupButtonSelectCharacter();
    Play(0.5);
    EXPECT_TRUE(MainController::state().bootupDone);
    EXPECT_TRUE(Record().skinFirstChoiceDoneNew);
    EXPECT_EQ(Record().skinActiveNow, 1);
    EXPECT_EQ(Record().dyeActive, 2);
}

TEST_F(CharacterCustomizationTest, TheChosenLookIsWornAgainAfterARestart) {
    StartupButtonSelectCharacter(1, 1);
    Play(0.5);
    // ApplicationQuit has to run before StartSession, which destroys the session. The folder and
    // the preferences belong to the fixture and outlive it, so they carry the look over.
    session->ApplicationQuit();
    StartSession();
    EXPECT_EQ(Record().skinActiveNow, 1);
    EXPECT_EQ(BodyFrame().rfind("ninja/kasa/body/", 0), 0u) << BodyFrame();
    EXPECT_EQ(WornColourA(), DyeA(1));
}

TEST_F(CharacterCustomizationTest,
       AGameClosedDuringTheFirstChoiceOffersBothTheTriedNinjaAndTheTriedClothAgain) {
    Wardrobe().startupSkinButtons[1]->ButtonActivate();
    Wardrobe().startupDyeButtons[2]->ButtonActivate();
    Play(0.5);
    session->ApplicationQuit();
    StartSession();
    // With the first choice still open, what comes back below is the tried state, not a confirmed
    // one.
    ASSERT_FALSE(Record().skinFirstChoiceDoneNew);
    EXPECT_EQ(SkinManager::state().indexTrying, 1);
    EXPECT_EQ(SkinManager::instance()->skinChoiceActive, "ninja/kasa/select");
    EXPECT_EQ(BodyFrame().rfind("ninja/kasa/body/", 0), 0u) << BodyFrame();
    EXPECT_TRUE(Wardrobe().startupSkinButtons[1]->selected);
    EXPECT_EQ(DyeManager::state().indexTrying, 2);
    EXPECT_EQ(WornColourA(), DyeA(2));

    Wardrobe().StartupButtonSelectCharacter();
    // No frame is played after the confirming call, so the record must already hold both indices
    // when it returns.
    EXPECT_EQ(Record().skinActiveNow, 1);
    EXPECT_EQ(Record().dyeActive, 2);
}

TEST_F(CharacterCustomizationTest, ALookTheWardrobeDoesNotHaveFallsBackToTheFirst) {
    MakeFirstChoice();
    Play(0.5);
    Record().skinActiveNow = 24; // owned in a richer version of the game, or a damaged number
    // The skin is marked as owned so that its absence from the wardrobe, and not a lock, causes
    // the fallback.
    Record().skinUnlocked[24] = true;
    Record().dyeActive = 40;
    Wardrobe().Setup();
    EXPECT_EQ(Record().skinActiveNow, 0);
    EXPECT_EQ(Record().dyeActive, 0);
    EXPECT_EQ(BodyFrame().rfind("ninja/kage/body/", 0), 0u) << BodyFrame();
    EXPECT_EQ(WornColourA(), DyeA(0));
}

TEST_F(CharacterCustomizationTest, ALockedDyeCanBeTriedButIsNotWorn) {
    MakeFirstChoice();
    Play(0.5);
    // The new dye has to land at place 3, behind three others, to match the index tried next.
    // Nothing here unlocks it in the record, which is what keeps it from being worn.
    Wardrobe().wardrobe.dyes.push_back(Dye{3, Color::FromBytes(200, 40, 40)});
    DyeManager::state().indexTrying = 3;
    DyeManager::instance()->TryDye();
    // Preview and body must hold separate strips: the preview shows the tried red while the body
    // keeps dye 0.
    EXPECT_EQ(DyeManager::instance()->previewPalette->GetPixel(0, 0), Color::FromBytes(200, 40, 40));
    EXPECT_EQ(WornColourA(), DyeA(0));
    EXPECT_EQ(Record().dyeActive, 0);
    EXPECT_TRUE(Wardrobe().selectionLocked) << "the confirm control shows the cross";
}

TEST_F(CharacterCustomizationTest, AChangeOfSkinInPlayHidesBehindASmokePuffButWearingTheSameSkinDoesNot) {
    MakeFirstChoice();
    Play(0.5);
    const auto puffs = [this] {
        const std::string& puff = SkinManager::instance()->smokePuff.sprite;
        const auto& objects = session->runtime().objects();
        return std::count_if(objects.begin(), objects.end(),
                             [&](const auto& object) { return object != nullptr && object->name == puff; });
    };
    // Counting from a baseline makes puffs left by earlier steps harmless. MakeFirstChoice wears
    // skin 0, so trying 0 again is no change and trying 1 is.
    const auto before = puffs();
    SkinManager::state().indexTrying = 0;
    SkinManager::instance()->TrySkin();
    EXPECT_EQ(puffs(), before);
    SkinManager::state().indexTrying = 1;
    SkinManager::instance()->TrySkin();
    EXPECT_EQ(puffs(), before + 1);
}

TEST(DyeTexture, ShadesBToDAreNinetyEightyAndSeventyPercentOfA) {
    Dye dye{5, Color::FromBytes(200, 100, 50)};
    const std::shared_ptr<const Texture2D> strip = dye.GetTexture();
    ASSERT_EQ(strip->width, 4);
    ASSERT_EQ(strip->height, 1);
    EXPECT_EQ(strip->filterMode, Texture2D::FilterMode::point);
    // For red 200, pixel 1 holds 200 / 255 * 0.9, about 0.706. The tolerance absorbs float
    // rounding, while alpha must stay exactly 1.
    const float shares[] = {1.0f, 0.9f, 0.8f, 0.7f};
    for (int x = 0; x < 4; ++x) {
        const Color pixel = strip->GetPixel(x, 0);
        EXPECT_NEAR(pixel.r, 200 / 255.0f * shares[x], 1e-6f) << x;
        EXPECT_NEAR(pixel.g, 100 / 255.0f * shares[x], 1e-6f) << x;
        EXPECT_NEAR(pixel.b, 50 / 255.0f * shares[x], 1e-6f) << x;
        EXPECT_EQ(pixel.a, 1.0f);
    }
    // The first strip is still held here, so a new one cannot reuse its address and unequal
    // pointers prove a separate object.
    EXPECT_NE(dye.GetTexture(), strip) << "every call makes a new strip";
}

} // namespace
} // namespace vellomir
