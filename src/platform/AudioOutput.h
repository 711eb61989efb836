#pragma once

#include <string>

namespace vellomir {

/// The device's sound: a channel of one-shot effects and a channel of looped music. Clips are named
/// by their path under the assets folder ("audio/sfx/katana-slash.ogg"). Every operation returns at
/// once; a device that is missing or goes away makes the game silent, never slow or broken.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Plays `clip` once at `loudness` (0 to 1, times the channel's volume), over what already sounds.
    virtual void PlayEffect(const std::string& clip, float loudness) = 0;
    /// Volume of the effects channel, 0 to 1; it applies to effects already sounding too.
    virtual void SetEffectsVolume(float volume) = 0;

    /// Starts `clip` from its beginning, looped, in place of what the music channel played.
    virtual void PlayMusic(const std::string& clip) = 0;
    /// Ends the music; `MusicStarted` is false afterwards.
    virtual void StopMusic() = 0;
    /// Holds the music where it is, or goes on from there.
    virtual void PauseMusic(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// A clip was started and not stopped since; a paused clip counts as started.
    virtual bool MusicStarted() const = 0;

    /// The output the game plays through; by default a silent one that counts what it is asked to play.
    static AudioOutput& Active();
    /// Replaces the output; nullptr restores the default. The caller keeps ownership.
    static void SetActive(AudioOutput* output);
};

} // namespace vellomir
