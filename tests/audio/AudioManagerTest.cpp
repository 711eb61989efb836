/*
 * Drives an AudioManager through its public calls and reads the outcome from the counting output,
 * which records started effects, music starts, volumes and pauses. Time moves only when a test
 * runs frames, so a check right after a call sees its immediate effect, and the waits are set just
 * before or after the edge of a fade. Volume settings live in the shared DataLocal, which the
 * fixture resets around each test; tests that stop the clock set timeScale back to 1 themselves.
 */
#include "audio/AudioFixture.h"
#include "engine/ErrorLog.h"
#include "engine/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace vellomir {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class AudioManagerTest : public AudioFixture {
protected:
    // Lists the started effects in the order the output recorded them, without the four characters
    // of ".ogg", so tests can compare against container names.
    std::vector<std::string> Effects() const {
        std::vector<std::string> clips;
        for (const CountingAudioOutput::Effect& effect : output.recentEffects) {
            clips.push_back(effect.clip.substr(0, effect.clip.size() - 4));
        }
        return clips;
    }
    void PlayTen() {
        for (int i = 0; i < 10; ++i) {
            audio.Play(Sound::katanaSlash);
        }
    }
    /// The endless run starts in zone A and asks for its music.
    void RunTheme() {
        // The theme is named before it is requested; TheStartingZoneThemeStartsOnceTheZoneIsKnown
        // covers the opposite order.
        audio.SetMainMusic("zoneA");
        audio.PlayMusic();
    }
};

TEST_F(AudioManagerTest, TenEffectsInOneFrameStartFourAndTheNextFourAfterATenthOfASecond) {
    PlayTen();
    EXPECT_EQ(output.effectsStarted, 4);
    Frames(1, 0.05f);
    PlayTen();
    EXPECT_EQ(output.effectsStarted, 4) << "still the same window";
    // The two frames add up to 0.1 s, which opens a new window, so the next ten calls add four
    // more: 4 + 4 = 8.
    Frames(1, 0.05f);
    PlayTen();
    EXPECT_EQ(output.effectsStarted, 8);
}

TEST_F(AudioManagerTest, TheBurstWindowRunsOnRealTimeSoThePauseMenuKeepsClicking) {
    Time::state().timeScale = 0; // the pause menu has stopped the game's clock
    for (int window = 0; window < 3; ++window) {
        audio.Play(Sound::buttonDown);
        audio.Play(Sound::buttonUp);
        // Seven frames are about 0.117 s, just past the 0.1 s window. Six clicks are asked for in
        // all; if the window stood still with timeScale at 0, only four would start.
        Frames(7);
    }
    Time::state().timeScale = 1;
    EXPECT_EQ(output.EffectsOf("uiButtonDown.ogg"), 3);
    EXPECT_EQ(output.EffectsOf("uiButtonUp.ogg"), 3);
}

TEST_F(AudioManagerTest, EffectsPlayOnceAtTheirOwnLoudnessByNameOrValue) {
    audio.Play(Sound::katanaSlash);
    audio.Play("buildingBuy");
    ASSERT_THAT(Effects(), ElementsAre("abilityKatanaSlash", "uiBuildingBuy"));
    EXPECT_FLOAT_EQ(output.recentEffects[0].loudness, 0.5f);
}

TEST_F(AudioManagerTest, WithEffectsMutedNeitherEffectsNorCoinsStart) {
    DataLocal::dataLocal().volumeSfx = 0;
    audio.Play(Sound::katanaSlash);
    audio.PlayCoin(1, CurrencyType::diamond);
    audio.PlayCoin(5, CurrencyType::coin);
    // Clinks after the first are started by later frames, so the test waits a second to catch a
    // late one too.
    Seconds(1);
    EXPECT_EQ(output.effectsStarted, 0);
}

TEST_F(AudioManagerTest, EffectsChannelFollowsTheSfxVolume) {
    DataLocal::dataLocal().volumeSfx = 0.25f;
    // A changed setting reaches the effects channel through this call; the effect played next
    // records the channel volume it started under.
    audio.VolumeUpdateSfx();
    audio.Play(Sound::upgradeBuy);
    EXPECT_FLOAT_EQ(output.recentEffects.back().channelVolume, 0.25f);
}

struct CoinCase {
    int quantity;
    CurrencyType best;
    std::vector<std::string> clips;
};

// A single pick-up plays one clip for its currency and no clinks before it. Other quantities give
// between one and three clinks and then the closing clip: 2 with ruby gives two clinks and
// coinRuby, 5 gives three, and 0 still gives one. A currency value outside the known ones has no
// closing clip, so 9 leaves three bare clinks and 1 leaves silence.
TEST_F(AudioManagerTest, CoinPickUpsClinkUpToThreeTimesAndCloseInTheBestCurrency) {
    const std::vector<CoinCase> cases = {
        {1, CurrencyType::coin, {"coinCoinBase"}},
        {1, CurrencyType::diamond, {"coinDiamond"}},
        {2, CurrencyType::ruby, {"coinCoinBase", "coinCoinBase", "coinRuby"}},
        {5, CurrencyType::coin, {"coinCoinBase", "coinCoinBase", "coinCoinBase", "coinCoinEnd"}},
        {0, CurrencyType::coin, {"coinCoinBase", "coinCoinEnd"}},
        {9, static_cast<CurrencyType>(7), {"coinCoinBase", "coinCoinBase", "coinCoinBase"}},
        {1, static_cast<CurrencyType>(7), {}},
    };
    for (const CoinCase& coin : cases) {
        output.recentEffects.clear();
        audio.PlayCoin(coin.quantity, coin.best);
        // The longest row needs about 0.21 s (three gaps of 70 ms), so a full second also keeps
        // its clips from spilling into the next row.
        Seconds(1);
        EXPECT_THAT(Effects(), ElementsAreArray(coin.clips)) << coin.quantity << " coins";
    }
}

TEST_F(AudioManagerTest, CoinClinksAreSeventyMillisecondsApartAndPassTheBurstLimit) {
    PlayTen(); // the window is full
    audio.PlayCoin(3, CurrencyType::sapphire);
    EXPECT_EQ(output.EffectsOf("coinCoinBase.ogg"), 1);
    // At 0.05 s the second clink is not yet due; the 0.03 s that follow bring the total to 0.08 s,
    // past the 70 ms gap.
    Frames(1, 0.05f);
    EXPECT_EQ(output.EffectsOf("coinCoinBase.ogg"), 1);
    Frames(1, 0.03f);
    EXPECT_EQ(output.EffectsOf("coinCoinBase.ogg"), 2);
    // Three frames of 0.07 s leave room for the third clink and, one gap later, the closing
    // sapphire.
    Frames(3, 0.07f);
    EXPECT_EQ(output.EffectsOf("coinCoinBase.ogg"), 3);
    EXPECT_EQ(output.EffectsOf("coinSapphire.ogg"), 1);
}

TEST_F(AudioManagerTest, MusicVolumeIsTheDipTimesTheSettingTimesTheLimiter) {
    DataLocal::dataLocal().volumeMusic = 0.5f;
    RunTheme();
    EXPECT_EQ(Music(), "zoneA");
    // No dip is running, so its factor is 1 and the volume is 0.5 × 0.6 = 0.3.
    EXPECT_FLOAT_EQ(output.musicVolume, 0.5f * 0.6f);
}

TEST_F(AudioManagerTest, StartUpFadeRisesFromSilenceOverFiveSeconds) {
    // The fade is requested before any music plays and must still apply to the theme that starts
    // next, which therefore begins at zero volume.
    audio.DipMusic(0, 5, 0, true);
    RunTheme();
    EXPECT_FLOAT_EQ(MusicShare(), 0.0f);
    Seconds(2.5f);
    const float halfway = MusicShare();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 1.0f);
    // Brings the total to 5.1 s, just past the end of the five-second rise.
    Seconds(2.6f);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    EXPECT_FALSE(audio.fadeRunning());
}

TEST_F(AudioManagerTest, TheJingleDipsTheMusicToAFifthAndBringsItBackAfterTheHold) {
    RunTheme();
    audio.Play(Sound::achievementEarn);
    // The jingle lasts 2 s, so the way down takes 0.2 s and the hold runs to 1.8 s. The checks
    // fall at 0.25 s, at 1.75 s shortly before the hold ends, and at 2.25 s after the rise is
    // over.
    Seconds(0.25f); // down over a tenth of the jingle
    EXPECT_FLOAT_EQ(MusicShare(), 0.2f);
    Seconds(1.5f); // held for eight tenths
    EXPECT_FLOAT_EQ(MusicShare(), 0.2f);
    Seconds(0.5f); // and back over a tenth
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    EXPECT_EQ(output.EffectsOf("uiAchievementEarn.ogg"), 1);
}

TEST_F(AudioManagerTest, AMissingJingleIsLoggedAndDipsNothing) {
    Build({"uiAchievementEarn"});
    RunTheme();
    audio.Play(Sound::achievementEarn);
    EXPECT_TRUE(
        ErrorLog::Contains("Audio clip not found; name 'uiAchievementEarn'; category 'achievementEarn'"));
    EXPECT_FALSE(audio.fadeRunning());
    // Longer than the 0.2 s a dip needs to reach its floor, so one started by mistake would show
    // in the share.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    EXPECT_EQ(output.effectsStarted, 0);
}

TEST_F(AudioManagerTest, MissingClipsAndUnknownNamesAreLoggedAndPlayNothing) {
    Build({"abilityShurikenThrow", "zoneB"});
    audio.Play(Sound::shurikenThrow);
    audio.Play("thunder");
    audio.Play(Sound::musicMain);
    // Logs under the same category as the Sound::musicMain call above; the clip name in the
    // message tells the two apart.
    audio.SetMainMusic("zoneB");
    audio.PlayMusic();
    EXPECT_TRUE(
        ErrorLog::Contains("Audio clip not found; name 'abilityShurikenThrow'; category 'shurikenThrow'"));
    EXPECT_TRUE(ErrorLog::Contains("Audio clip not found; name ''; category 'thunder'"));
    EXPECT_TRUE(ErrorLog::Contains("Audio clip not found; name ''; category 'musicMain'"));
    EXPECT_TRUE(ErrorLog::Contains("Audio clip not found; name 'zoneB'; category 'musicMain'"));
    EXPECT_EQ(output.effectsStarted, 0);
    EXPECT_FALSE(output.MusicStarted());
}

TEST_F(AudioManagerTest, StopMusicStopsTheMusicAndLeavesTheEffectsPlaying) {
    RunTheme();
    audio.StopMusic();
    audio.Play(Sound::buttonUp);
    EXPECT_FALSE(output.MusicStarted());
    EXPECT_EQ(output.musicStops, 1);
    EXPECT_EQ(output.EffectsOf("uiButtonUp.ogg"), 1);
    EXPECT_FLOAT_EQ(output.effectsVolume, 1.0f);
}

TEST_F(AudioManagerTest, MutedMusicDoesNotStartAndRestartsWhenTheVolumeComesBack) {
    DataLocal::dataLocal().volumeMusic = 0;
    RunTheme();
    EXPECT_FALSE(output.MusicStarted());
    DataLocal::dataLocal().volumeMusic = 0.8f;
    // The request made while muted is remembered, so updating the volume is enough to start zone
    // A, without another PlayMusic call.
    audio.VolumeUpdateMusic();
    EXPECT_EQ(Music(), "zoneA");
    EXPECT_FLOAT_EQ(output.musicVolume, 0.8f * 0.6f);
}

TEST_F(AudioManagerTest, AZoneChangeCrossFadesOverFourAndAHalfSecondsEachWay) {
    RunTheme();
    audio.ZoneMusicCrossfade("zoneB");
    // Half of the 4.5 s way out, so zone A still plays at about half volume.
    Seconds(2.25f);
    EXPECT_EQ(Music(), "zoneA");
    EXPECT_NEAR(MusicShare(), 0.5f, 0.02f);
    // At 4.55 s the themes have just changed over: zone B is 0.05 s into its rise, roughly 1 % of
    // full volume.
    Seconds(2.3f);
    EXPECT_EQ(Music(), "zoneB");
    EXPECT_EQ(audio.musicMainActive, "zoneB");
    EXPECT_LT(MusicShare(), 0.05f);
    // Reaches 9.15 s, past both halves of 4.5 s.
    Seconds(4.6f);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    EXPECT_THAT(output.musicStarts, ElementsAre("zoneA.ogg", "zoneB.ogg"));
}

TEST_F(AudioManagerTest, AModeSwitchFadesOutAndInWithinSixTenthsEachAndBackToTheZone) {
    RunTheme();
    audio.SwitchMusic(GameMode::challenge);
    Seconds(0.3f);
    EXPECT_NEAR(MusicShare(), 0.5f, 0.03f);
    Seconds(0.35f);
    EXPECT_EQ(Music(), "musicChallenge");
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    audio.ZoneMusicCrossfade("zoneB"); // the zone moves on unheard during the challenge
    EXPECT_EQ(Music(), "musicChallenge");
    audio.SwitchMusic(GameMode::normal);
    // Two halves of 0.6 s take 1.2 s. The way back leads to zone B, because the crossfade call
    // changed the remembered zone theme while the challenge music kept playing.
    Seconds(1.3f);
    EXPECT_EQ(Music(), "zoneB");
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
}

TEST_F(AudioManagerTest, ANewDipOrFadeReplacesTheRunningOneAndKeepsItsNewTheme) {
    RunTheme();
    audio.ZoneMusicCrossfade("zoneB");
    Seconds(2.0f); // half-way out of zone A
    audio.Play(Sound::achievementEarn);
    EXPECT_EQ(Music(), "zoneB") << "the cut-short fade lands on its theme at once";
    // The dip lasts 2 s. The old fade would by now be 4.5 s old and at its quietest, so full
    // volume shows that it no longer runs.
    Seconds(2.5f); // the dip has run its course: nothing of the old fade is left to move the volume
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    EXPECT_FALSE(audio.fadeRunning());
    audio.DipMusic(0.2f, 1, 10, false);
    Seconds(1.1f);
    // Replaces a dip that has only begun its ten-second hold at 0.2. The new one rises from
    // silence in 1 s, so full volume after 1.1 s means the hold is gone.
    audio.DipMusic(0, 1, 0, true);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f) << "the long hold of the first dip was cancelled";
    EXPECT_THAT(output.musicStarts, ElementsAre("zoneA.ogg", "zoneB.ogg"));
}

TEST_F(AudioManagerTest, ThePauseMenuHoldsTheMusicWhileItsButtonsStillClick) {
    RunTheme();
    audio.PauseMusic(true);
    Time::state().timeScale = 0;
    audio.Play(Sound::buttonDown);
    EXPECT_TRUE(output.musicPaused);
    EXPECT_EQ(output.EffectsOf("uiButtonDown.ogg"), 1);
    Time::state().timeScale = 1;
    audio.PauseMusic(false);
    EXPECT_FALSE(output.musicPaused);
    EXPECT_EQ(Music(), "zoneA");
    EXPECT_THAT(output.musicStarts, ElementsAre("zoneA.ogg")) << "resumed, not restarted";
}

TEST_F(AudioManagerTest, MusicSwitchedOnDuringThePauseStartsWhenThePauseEnds) {
    DataLocal::dataLocal().volumeMusic = 0;
    RunTheme();
    audio.PauseMusic(true);
    DataLocal::dataLocal().volumeMusic = 1;
    audio.VolumeUpdateMusic();
    // The volume is back but the pause still holds, so the start is put off until
    // PauseMusic(false).
    EXPECT_FALSE(output.MusicStarted());
    audio.PauseMusic(false);
    EXPECT_EQ(Music(), "zoneA");
}

TEST_F(AudioManagerTest, InTheBackgroundTheGameIsSilentUnlessAllowedToSound) {
    RunTheme();
    runtime.ApplicationFocus(false);
    audio.Play(Sound::katanaSlash);
    audio.PlayCoin(1, CurrencyType::coin);
    EXPECT_TRUE(output.musicPaused);
    EXPECT_FLOAT_EQ(output.effectsVolume, 0.0f);
    EXPECT_EQ(output.effectsStarted, 0);
    runtime.ApplicationFocus(true);
    EXPECT_FALSE(output.musicPaused);
    EXPECT_FLOAT_EQ(output.effectsVolume, 1.0f);

    // With this setting on, going to the background neither pauses the music nor blocks effects.
    // The count of 1 below is the first effect of the whole test, as the earlier calls started
    // none.
    DataLocal::dataLocal().audioInBg = true;
    runtime.ApplicationPause(true);
    audio.Play(Sound::katanaSlash);
    EXPECT_FALSE(output.musicPaused);
    EXPECT_EQ(output.effectsStarted, 1);
}

TEST_F(AudioManagerTest, ComingBackFromTheBackgroundKeepsThePauseMenusHold) {
    RunTheme();
    audio.PauseMusic(true);
    runtime.ApplicationFocus(false);
    runtime.ApplicationFocus(true);
    // The menu and the background hold the music independently: regaining focus lifts only the
    // background's hold, and the menu's lasts until PauseMusic(false).
    EXPECT_TRUE(output.musicPaused);
    audio.PauseMusic(false);
    EXPECT_FALSE(output.musicPaused);
}

TEST_F(AudioManagerTest, TheStartingZoneThemeStartsOnceTheZoneIsKnown) {
    // The request is kept rather than reported as a missing clip, which is why the log must still
    // be empty at the end.
    audio.PlayMusic(); // start-up asks for music before the stage has chosen its zone
    EXPECT_FALSE(output.MusicStarted());
    audio.SetMainMusic("zoneB");
    EXPECT_EQ(Music(), "zoneB");
    audio.SetMainMusic("zoneB"); // a rebuilt scene names the same zone: no restart
    audio.SetMainMusic("zoneA"); // a run set up again in another zone
    EXPECT_THAT(output.musicStarts, ElementsAre("zoneB.ogg", "zoneA.ogg"));
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

TEST_F(AudioManagerTest, AMenuInFrontOfTheGameHasItsOwnThemeAndGivesTheZoneBackWithAFade) {
    Build({});
    testing::WriteWholeFile(assets / "musicMenu.ogg", "clip");
    // Replaces the fixture's catalogue, which has no musicMenu container. Only the two themes used
    // here are left in it.
    audio.catalogue = AudioCatalogue::Parse(
        R"({"clips": {"musicMenu": {"file": "musicMenu.ogg", "length": 30},
                      "zoneA": {"file": "zoneA.ogg", "length": 40}}})",
        "audio.json");
    audio.DipMusic(0, 5, 0, true); // the game starts with the menu in front of it
    audio.PlayMusic();
    audio.MenuMusic(true);
    audio.SetMainMusic("zoneA");
    EXPECT_EQ(Music(), "musicMenu") << "the zone's theme waits behind the menu";
    // Asking for the menu theme again must not restart it; the list of starts at the end holds
    // musicMenu.ogg once.
    audio.MenuMusic(true);
    Seconds(6);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    audio.MenuMusic(false);
    // Long enough for the menu theme to fade out and zone A to take over; the second wait of the
    // same length covers the rise.
    Seconds(0.65f);
    EXPECT_EQ(Music(), "zoneA");
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(MusicShare(), 1.0f);
    EXPECT_THAT(output.musicStarts, ElementsAre("musicMenu.ogg", "zoneA.ogg"));
}

} // namespace
} // namespace vellomir
