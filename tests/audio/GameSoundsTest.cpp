/*
 * Plays one scripted minute of a whole game into an audio output that counts clips and records the
 * state of the music, then compares those counts with what happened in the game. The fixture puts
 * the counting output in place around the session, and the test drives clock, session and hand
 * together frame by frame. The purchase, the toast and the pause are called directly between
 * stretches of play. Passing states are copied into locals on the way, and the totals are checked
 * at the end.
 */
#include "audio/AudioManager.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainController.h"
#include "core/SessionFixture.h"
#include "headless/RunPlay.h"
#include "platform/CountingAudioOutput.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

/// A whole game playing into the counting output.
class GameSoundsTest : public SessionFixture {
protected:
    void SetUp() override {
        // The output goes in before the session is set up, so sounds made during start-up reach it
        // too; TearDown undoes the two in reverse order.
        AudioOutput::SetActive(&output);
        SessionFixture::SetUp();
    }
    void TearDown() override {
        SessionFixture::TearDown();
        AudioOutput::SetActive(nullptr);
    }
    /// Plays as a player would: the katana whenever an enemy is in reach.
    void PlayWithTheHand(double seconds) {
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

TEST_F(GameSoundsTest, AScriptedMinuteSoundsTheRunThePurchasesTheToastAndThePause) {
    MakeFirstChoice();
    PlayWithTheHand(2.5);
    // Half-way through the five-second rise, so the volume must lie strictly between zero and the
    // limiter.
    const float risingVolume = output.musicVolume;
    // Thirty seconds in all, well past the rise, so a low volume read after the toast comes from
    // the jingle.
    PlayWithTheHand(27.5);
    Data::data->gold = 1e6;
    BuildingManager::instance->buildings[0]->ButtonBuy();
    HUDEvents::instance->ToastAchievement("First blood", nullptr);
    PlayWithTheHand(0.5);
    const float dipped = output.musicVolume;
    MainController::instance->ButtonOpenPauseMenu();
    const bool pausedInMenu = output.musicPaused;
    PlayWithTheHand(5);
    MainController::instance->ButtonOpenPauseMenu();
    PlayWithTheHand(24.5);

    EXPECT_EQ(output.musicClip, "audio/music/zone-bamboo-grove.ogg");
    EXPECT_EQ(output.musicStarts.size(), 1u) << "one theme, never restarted";
    EXPECT_GT(risingVolume, 0.0f) << "the theme rises from silence over five seconds";
    EXPECT_LT(risingVolume, AudioManager::musicVolumeLimiter);
    EXPECT_LT(dipped, 0.5f * AudioManager::musicVolumeLimiter) << "the achievement's jingle dips the theme";
    EXPECT_TRUE(pausedInMenu);
    EXPECT_FALSE(output.musicPaused);
    EXPECT_FLOAT_EQ(output.musicVolume, AudioManager::musicVolumeLimiter);

    const int kills = Data::data->samuraiDestroyedLifetime + Data::data->spearmanDestroyedLifetime +
                      Data::data->hellhoundDestroyedLifetime + Data::data->shieldbearerDestroyedLifetime;
    ASSERT_GT(kills, 5);
    EXPECT_EQ(Effects("enemy-destroyed"), kills);
    EXPECT_GE(Effects("ability-katana-slash"), kills);
    EXPECT_GE(Effects("coin-coin-base"), kills);
    EXPECT_EQ(Effects("ui-building-buy"), 1);
    EXPECT_EQ(Effects("ui-achievement-earn"), 1);
    EXPECT_EQ(ErrorLog::CountContaining("Audio clip not found"), 0u);
}

} // namespace
} // namespace vellomir
