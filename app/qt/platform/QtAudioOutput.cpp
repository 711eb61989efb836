/*
 * Plays short effects from a small pool of voices per clip and one looping music track, both on
 * the system's default output. FollowDefaultDevice runs at construction and at each change of
 * outputs; it sets hasDevice_, which gates every start of sound. The music calls record the wanted
 * clip and pause state first and leave the player to StartMusicOnDevice, so a request made without
 * a device is carried out when one appears.
 */
#include "platform/QtAudioOutput.h"

#include "core/AssetFile.h"
#include "engine/ErrorLog.h"

#include <QUrl>
#include <algorithm>

namespace vellomir {

QtAudioOutput::QtAudioOutput() {
    music_.setAudioOutput(&musicOutput_);
    music_.setLoops(QMediaPlayer::Infinite);
    connect(&devices_, &QMediaDevices::audioOutputsChanged, this, [this] { FollowDefaultDevice(); });
    connect(&music_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        // Once is enough to explain a silent theme; the game goes on without it.
        if (!musicErrorLogged_) {
            musicErrorLogged_ = true;
            ErrorLog::Write("Music cannot play: " + text.toStdString());
        }
    });
    // Run once by hand, since the signal reports only later changes.
    FollowDefaultDevice();
}

QtAudioOutput::~QtAudioOutput() {
    music_.stop();
}

void QtAudioOutput::FollowDefaultDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const bool hadDevice = hasDevice_;
    hasDevice_ = !device.isNull();
    if (!hasDevice_) {
        // The device went away: nothing sounds until one comes back.
        music_.pause();
        return;
    }
    // The same device coming back after a gap must pass this test, hence hadDevice: the paused
    // music has to be started again.
    if (device == device_ && hadDevice) {
        return;
    }
    device_ = device;
    musicOutput_.setDevice(device_);
    for (auto& [name, clip] : clips_) {
        for (const std::unique_ptr<QSoundEffect>& voice : clip.voices) {
            voice->setAudioDevice(device_);
        }
    }
    // Music already running moves over with setDevice; only a return from no device needs a start.
    if (!hadDevice) {
        StartMusicOnDevice();
    }
}

void QtAudioOutput::StartMusicOnDevice() {
    if (musicClip_.empty() || !hasDevice_) {
        return;
    }
    // The stream opens only once there is a device to play it on.
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(AssetPath(musicClip_)));
    // Setting the source again would lose the position, so a paused track resumes where it stood.
    if (music_.source() != source) {
        music_.setSource(source);
    }
    if (musicPaused_) {
        music_.pause();
    } else {
        music_.play();
    }
}

// Prefers a silent voice, then a new one while the pool has room, and only then interrupts one.
// With four voices sounding, the fifth request restarts voice 0 and the sixth, if all still sound,
// voice 1.
QSoundEffect& QtAudioOutput::FreeVoice(Clip& clip, const std::string& name) {
    for (const std::unique_ptr<QSoundEffect>& voice : clip.voices) {
        if (!voice->isPlaying()) {
            return *voice;
        }
    }
    if (clip.voices.size() < kVoicesPerClip) {
        // Owned by the unique_ptr as well as parented to this: clips_ is destroyed before the
        // QObject base, and a deleted child leaves its parent's list, so nothing is deleted twice.
        auto voice = std::make_unique<QSoundEffect>(device_, this);
        voice->setSource(QUrl::fromLocalFile(QString::fromStdString(AssetPath(name))));
        clip.voices.push_back(std::move(voice));
        return *clip.voices.back();
    }
    // Every voice sounds: the oldest one starts again.
    QSoundEffect& oldest = *clip.voices[clip.next];
    clip.next = (clip.next + 1) % clip.voices.size();
    return oldest;
}

void QtAudioOutput::PlayEffect(const std::string& clip, float loudness) {
    if (!hasDevice_) {
        return;
    }
    Clip& entry = clips_[clip];
    // Kept so that SetEffectsVolume can rescale voices already sounding: loudness 0.5 at effects
    // volume 0.8 gives 0.4.
    entry.loudness = loudness;
    QSoundEffect& voice = FreeVoice(entry, clip);
    voice.setVolume(std::clamp(loudness * effectsVolume_, 0.0f, 1.0f));
    voice.play(); // a voice still loading plays as soon as it has loaded
}

void QtAudioOutput::SetEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (auto& [name, clip] : clips_) {
        for (const std::unique_ptr<QSoundEffect>& voice : clip.voices) {
            voice->setVolume(std::clamp(clip.loudness * effectsVolume_, 0.0f, 1.0f));
        }
    }
}

void QtAudioOutput::PlayMusic(const std::string& clip) {
    // Recorded even without a device; FollowDefaultDevice starts the clip later.
    musicClip_ = clip;
    musicPaused_ = false;
    music_.stop(); // from the beginning, even when the clip is the one playing
    StartMusicOnDevice();
}

void QtAudioOutput::StopMusic() {
    musicClip_.clear();
    musicPaused_ = false;
    music_.stop();
}

void QtAudioOutput::PauseMusic(bool paused) {
    // Remembered without a device too, so music paused meanwhile stays paused when one returns.
    musicPaused_ = paused;
    if (!musicClip_.empty() && hasDevice_) {
        StartMusicOnDevice();
    }
}

void QtAudioOutput::SetMusicVolume(float volume) {
    musicOutput_.setVolume(std::clamp(volume, 0.0f, 1.0f));
}

} // namespace vellomir
