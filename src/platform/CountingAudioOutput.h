#pragma once

#include "platform/AudioOutput.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace vellomir {

/// Plays nothing and remembers what it was asked to play: the output of the headless driver and of
/// the tests, which read which sounds a stretch of play would make and how loud the channels are.
class CountingAudioOutput final : public AudioOutput {
public:
    /// The most recent effects are kept in order; a long headless run keeps counting beyond them.
    static constexpr std::size_t kRecentEffectsKept = 4096;

    struct Effect {
        std::string clip;
        float loudness = 0;
        float channelVolume = 0; ///< the effects channel's volume when it started
    };

    void PlayEffect(const std::string& clip, float loudness) override;
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override { musicPaused = paused; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool MusicStarted() const override { return !musicClip.empty(); }

    /// Effects started, by clip.
    int EffectsOf(const std::string& clip) const;

    std::deque<Effect> recentEffects;
    std::map<std::string, int> effectsByClip;
    int effectsStarted = 0;
    float effectsVolume = 1;

    /// The music clip started last and not stopped; empty while no music plays.
    std::string musicClip;
    /// Every music start, oldest first (one per zone change or mode switch).
    std::deque<std::string> musicStarts;
    int musicStops = 0;
    bool musicPaused = false;
    float musicVolume = 1;
};

} // namespace vellomir
