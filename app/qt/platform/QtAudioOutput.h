#pragma once

#include "platform/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vellomir {

/// The device's sound through Qt Multimedia: effects as low-latency sound effects (a few voices per
/// clip, so that quick repeats overlap), music streamed by a media player. Follows the default output
/// device when it changes or goes away; with no device at all the game stays silent and carries on,
/// and the music starts once a device appears.
class QtAudioOutput final : public QObject, public AudioOutput {
public:
    /// Voices per clip: enough for a burst of coin clinks, few enough to keep streams cheap.
    static constexpr int kVoicesPerClip = 4;

    QtAudioOutput();
    ~QtAudioOutput() override;

    void PlayEffect(const std::string& clip, float loudness) override;
    void SetEffectsVolume(float volume) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override;
    void SetMusicVolume(float volume) override;
    bool MusicStarted() const override { return !musicClip_.empty(); }

    /// A device to play on exists now.
    bool HasDevice() const { return hasDevice_; }

private:
    struct Clip {
        float loudness = 1;
        std::vector<std::unique_ptr<QSoundEffect>> voices;
        std::size_t next = 0;
    };

    void FollowDefaultDevice();
    void StartMusicOnDevice();
    QSoundEffect& FreeVoice(Clip& clip, const std::string& name);

    QMediaDevices devices_;
    QAudioDevice device_;
    bool hasDevice_ = false;
    std::map<std::string, Clip> clips_;
    float effectsVolume_ = 1;

    QAudioOutput musicOutput_;
    QMediaPlayer music_;
    std::string musicClip_;
    bool musicPaused_ = false;
    bool musicErrorLogged_ = false;
};

} // namespace vellomir
