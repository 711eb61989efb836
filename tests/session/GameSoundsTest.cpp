/*
 * Plays a real session into an output that counts effects and records the music, then compares
 * what was heard with what happened in the game. The sounds come from two directions: from
 * ordinary play, purchases, toasts and pausing, and from direct calls to the hooks through which
 * the run, the HUD and the economy ask for sound. The output must be active before the session
 * starts, since the menu theme already plays during set-up.
 */
#include "audio/AudioManager.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/RunSeams.h"
#include "core/SessionFixture.h"
#include "headless/RunPlay.h"
#include "platform/CountingAudioOutput.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "session/MainController.h"
#include "ui/HUDHooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ::testing::ElementsAre;

/// A whole game playing into the counting output.
class GameSoundsTest : public SessionFixture {
protected:
    void SetUp() override {
        AudioOutput::SetActive(&output);
        SessionFixture::SetUp();
    }
    // The reverse of SetUp: the session ends while the output is still in place, and only then is
    // the pointer to this fixture's member withdrawn.
    void TearDown() override {
        SessionFixture::TearDown();
        AudioOutput::SetActive(nullptr);
    }
    /// Plays as a player would: the katana whenever an enemy is in reach.
    void PlayWithTheHand(double seconds) {
        // Each step wraps one game frame between the two halves of the hand, with the clock moved
        // on by the same amount as the session.
        for (double played = 0; played < seconds; played += kFrame) {
            hand.BeforeFrame(session->runtime());
            clock.AdvanceSeconds(kFrame);
            session->Frame(kFrame);
            hand.AfterFrame();
        }
    }
    int Effects(const char* clip) const {
        return output.EffectsOf(std::string("audio/sfx/") + clip + ".wav");
    }

    CountingAudioOutput output;
    RunPlay hand;
};

// The stretches add up to a minute: 30 + 0.5 + 5 + 24.5 seconds, five of them in the pause menu.
TEST_F(GameSoundsTest, AScriptedMinuteSoundsTheRunThePurchasesTheToastAndThePause) {
    const std::string themeOfTheFirstChoice = output.musicClip;
    MakeFirstChoice();
    PlayWithTheHand(30);
    // Enough gold for the purchase, whatever the first half minute earned.
    Data::data()->gold = 1e6;
    BuildingManager::instance()->buildings[0]->ButtonBuy();
    HUDEvents::instance()->ToastAchievement("First blood", nullptr);
    PlayWithTheHand(0.5);
    // Read half a second after the toast, while the theme is still turned down; by the end of the
    // minute it must be back at the limiter.
    const float dipped = output.musicVolume;
    MainController::instance()->ButtonOpenPauseMenu();
    const bool pausedInMenu = output.musicPaused;
    PlayWithTheHand(5);
    // The same button closes the menu again and lets the music go on.
    MainController::instance()->ButtonOpenPauseMenu();
    PlayWithTheHand(24.5);

    EXPECT_EQ(themeOfTheFirstChoice, "audio/music/music-menu.ogg");
    EXPECT_EQ(output.musicClip, "audio/music/zone-bamboo-grove.ogg");
    EXPECT_THAT(output.musicStarts,
                ElementsAre("audio/music/music-menu.ogg", "audio/music/zone-bamboo-grove.ogg"))
        << "each theme started once, never restarted";
    EXPECT_LT(dipped, 0.5f * AudioManager::musicVolumeLimiter) << "the achievement's jingle dips the theme";
    EXPECT_TRUE(pausedInMenu);
    EXPECT_FALSE(output.musicPaused);
    EXPECT_FLOAT_EQ(output.musicVolume, AudioManager::musicVolumeLimiter);

    const int kills = Data::data()->samuraiDestroyedLifetime + Data::data()->spearmanDestroyedLifetime +
                      Data::data()->hellhoundDestroyedLifetime + Data::data()->shieldbearerDestroyedLifetime;
    // Without this floor the comparisons below would also hold for a run with no kills at all.
    ASSERT_GT(kills, 5);
    EXPECT_EQ(Effects("enemy-destroyed"), kills);
    EXPECT_GE(Effects("ability-katana-slash"), kills);
    EXPECT_GE(Effects("coin-coin-base"), kills);
    EXPECT_EQ(Effects("ui-building-buy"), 1);
    EXPECT_EQ(Effects("ui-achievement-earn"), 1);
    EXPECT_EQ(ErrorLog::CountContaining("Audio clip not found"), 0u);
}

TEST_F(GameSoundsTest, EverySoundSeamOfTheGameSceneReachesTheAudioManager) {
    MakeFirstChoice();
    RunHooks::PlaySound("ropeHookLand");
    HUDHooks::PlaySound("buttonDown");
    EconomyHooks::PlaySound("ascend");
    // Coins have a hook of their own, where the currency chooses the clip.
    RunHooks::state().playCoin(1, CurrencyType::diamond);
    EXPECT_EQ(Effects("ability-rope-hook-land"), 1);
    EXPECT_EQ(Effects("ui-button-down"), 1);
    EXPECT_EQ(Effects("ui-ascend"), 1);
    EXPECT_EQ(Effects("coin-diamond"), 1);
    RunHooks::state().zoneMusic("zoneMistyMarsh", true);
    // The theme is checked after ten seconds of frames, so the change need not be immediate.
    PlayWithTheHand(10);
    EXPECT_EQ(output.musicClip, "audio/music/zone-misty-marsh.ogg");
}

} // namespace
} // namespace vellomir
