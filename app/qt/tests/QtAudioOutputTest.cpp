#include "platform/QtAudioOutput.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Whatever the machine's sound (a device, a null sink, or none at all on a build server), the music
// channel keeps the state the game gave it: the audio manager restarts a theme only when none is started.
TEST(QtAudioOutput, EveryCallReturnsAtOnceAndTheMusicKeepsTheStateItWasGiven) {
    QtAudioOutput output;
    for (int i = 0; i < 40; ++i) {
        output.PlayEffect("audio/sfx/coin-coin-base.wav", 0.4f);
    }
    output.SetEffectsVolume(0.5f);
    output.PlayMusic("audio/music/zone-bamboo-grove.ogg");
    EXPECT_TRUE(output.MusicStarted());
    output.PauseMusic(true);
    EXPECT_TRUE(output.MusicStarted()) << "a held theme is still the one started";
    output.SetMusicVolume(0.3f);
    output.PauseMusic(false);
    output.StopMusic();
    EXPECT_FALSE(output.MusicStarted());
    output.PlayMusic("audio/music/music-challenge.ogg");
    EXPECT_TRUE(output.MusicStarted());
}

} // namespace
} // namespace vellomir
