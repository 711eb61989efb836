#include "audio/AudioManager.h"

#include "core/DataLocal.h"
#include "engine/ErrorLog.h"
#include "engine/Time.h"
#include "platform/AudioOutput.h"

#include <algorithm>

namespace vellomir {

namespace {

float Lerp(float from, float to, float share) {
    return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

AudioOutput& Output() {
    return AudioOutput::Active();
}

const PlayerDataLocal& Settings() {
    return DataLocal::dataLocal();
}

constexpr std::string_view coinCategory = "coin";

// The clip a pick-up of this currency ends on; nothing for a value outside the five currencies.
std::string_view CurrencyClip(CurrencyType type, std::string_view plainCoin) {
    switch (type) {
    case CurrencyType::coin:
        return plainCoin;
    case CurrencyType::emerald:
        return "coinEmerald";
    case CurrencyType::sapphire:
        return "coinSapphire";
    case CurrencyType::ruby:
        return "coinRuby";
    case CurrencyType::diamond:
        return "coinDiamond";
    }
    return {};
}

} // namespace

void AudioManager::Play(Sound sound) {
    if (!EffectsAudible()) {
        return;
    }
    if (soundsPlayed >= burstLimit) {
        return;
    }
    ++soundsPlayed;
    const SFXContainer* container = Clip(SoundClipName(sound), VocabularyName(sound));
    if (container == nullptr) {
        return;
    }
    if (sound == Sound::achievementEarn) {
        // The music ducks under the jingle and comes back once it has rung out.
        const float length = container->length;
        DipMusic(0.2f, length * 0.1f, length * 0.8f, false);
    }
    PlayClip(*container);
}

void AudioManager::Play(std::string_view soundName) {
    if (const auto sound = ParseVocabulary<Sound>(soundName)) {
        Play(*sound);
        return;
    }
    Clip("", soundName);
}

void AudioManager::PlayCoin(int coinQuantity, CurrencyType coinTypeMaxHad) {
    if (!EffectsAudible()) {
        return;
    }
    if (coinQuantity == 1) {
        const std::string_view clip = CurrencyClip(coinTypeMaxHad, "coinCoinBase");
        if (!clip.empty()) {
            if (const SFXContainer* container = Clip(clip, coinCategory)) {
                PlayClip(*container);
            }
        }
        return;
    }
    const int clinks = std::clamp(coinQuantity, 1, coinClinksMax);
    StartRoutine(CoinClinks(clinks, CurrencyClip(coinTypeMaxHad, "coinCoinEnd")));
}

Routine AudioManager::CoinClinks(int clinks, std::string_view closingClip) {
    for (int clink = 0; clink < clinks; ++clink) {
        if (const SFXContainer* container = Clip("coinCoinBase", coinCategory);
            container && EffectsAudible()) {
            PlayClip(*container);
        }
        co_await WaitForSeconds{coinClinkInterval};
    }
    if (closingClip.empty()) {
        co_return;
    }
    if (const SFXContainer* container = Clip(closingClip, coinCategory); container && EffectsAudible()) {
        PlayClip(*container);
    }
}

const std::string& AudioManager::ActiveMusic() const {
    if (menuMusic_) {
        return musicMenu;
    }
    return musicMode_ == GameMode::challenge ? musicChallenge : musicMainActive;
}

void AudioManager::PlayMusic() {
    if (Settings().volumeMusic <= 0) {
        return;
    }
    const std::string& theme = ActiveMusic();
    if (theme.empty()) {
        startWhenThemeKnown_ = true; // no zone has chosen its theme yet; it starts when one does
        return;
    }
    startWhenThemeKnown_ = false;
    const SFXContainer* container =
        Clip(theme, musicMode_ == GameMode::challenge ? "musicChallenge" : "musicMain");
    if (container == nullptr) {
        StopMusic(); // better silence than the last zone's theme in the wrong place
        return;
    }
    ApplyMusicVolume();
    Output().PlayMusic(container->sound);
    playingMusic_ = theme;
    if (pausedByMenu_ || SilencedInBackground()) {
        Output().PauseMusic(true);
    }
}

void AudioManager::StopMusic() {
    startWhenThemeKnown_ = false;
    Output().StopMusic();
    playingMusic_.clear();
}

void AudioManager::VolumeUpdateMusic() {
    ApplyMusicVolume();
    if (Settings().volumeMusic > 0 && !Output().MusicStarted() && !pausedByMenu_) {
        PlayMusic();
    }
}

void AudioManager::VolumeUpdateSfx() {
    Output().SetEffectsVolume(SilencedInBackground() ? 0.0f : std::clamp(Settings().volumeSfx, 0.0f, 1.0f));
}

void AudioManager::ApplyMusicVolume() {
    const float volume =
        std::clamp(volumeMusicDip, 0.0f, 1.0f) * std::clamp(Settings().volumeMusic, 0.0f, 1.0f);
    Output().SetMusicVolume(volume * musicVolumeLimiter);
}

void AudioManager::DipMusic(float dipTo, float timerOneWay, float waitTime, bool oneWayFade) {
    StartMusicFade(Dip(dipTo, timerOneWay, waitTime, oneWayFade));
}

Routine AudioManager::Dip(float dipTo, float timerOneWay, float waitTime, bool oneWayFade) {
    // Each step eases from where the factor is now, so a dip that replaced a fade starts where it was.
    if (oneWayFade) {
        volumeMusicDip = 0;
        ApplyMusicVolume();
    } else {
        for (float elapsed = 0; elapsed < timerOneWay;) {
            co_await NextFrame{};
            elapsed += Time::state().deltaTime;
            volumeMusicDip = Lerp(volumeMusicDip, dipTo, elapsed / timerOneWay);
            ApplyMusicVolume();
        }
        volumeMusicDip = dipTo;
        ApplyMusicVolume();
        if (waitTime > 0) {
            co_await WaitForSeconds{waitTime};
        }
    }
    for (float elapsed = 0; elapsed < timerOneWay;) {
        co_await NextFrame{};
        elapsed += Time::state().deltaTime;
        volumeMusicDip = Lerp(volumeMusicDip, 1.0f, elapsed / timerOneWay);
        ApplyMusicVolume();
    }
    volumeMusicDip = 1;
    ApplyMusicVolume();
}

void AudioManager::SwitchMusic(GameMode changeTo) {
    StopMusicFade();
    musicMode_ = changeTo;
    turnPending_ = true;
    pendingMusic_.clear();
    pendingZoneTheme_ = false;
    musicFade_ = StartRoutine(FadeTo(switchFadeRate));
}

void AudioManager::MenuMusic(bool menuOn) {
    if (menuOn == menuMusic_) {
        return;
    }
    menuMusic_ = menuOn;
    if (!Output().MusicStarted()) {
        if (startWhenThemeKnown_) {
            PlayMusic(); // music was asked for and now has a theme
        }
        return; // otherwise the next `PlayMusic` starts the right theme
    }
    if (volumeMusicDip < 0.05f) {
        PlayMusic(); // nothing audible to fade out: a rise that runs goes on with the new theme
        return;
    }
    StopMusicFade();
    turnPending_ = true;
    pendingMusic_.clear();
    pendingZoneTheme_ = false;
    musicFade_ = StartRoutine(FadeTo(switchFadeRate));
}

void AudioManager::ZoneMusicCrossfade(const std::string& newMusic) {
    if (musicMode_ != GameMode::normal || menuMusic_) {
        musicMainActive = newMusic; // heard when the challenge or the menu ends
        return;
    }
    StopMusicFade();
    turnPending_ = true;
    pendingMusic_ = newMusic;
    pendingZoneTheme_ = true;
    musicFade_ = StartRoutine(FadeTo(zoneFadeRate));
}

void AudioManager::SetMainMusic(const std::string& newMusic) {
    if (turnPending_ && pendingZoneTheme_) {
        pendingMusic_ = newMusic;
        return;
    }
    musicMainActive = newMusic;
    // The theme is heard at once when start-up already asked for music, or when another zone's
    // theme plays (a run set up again in another zone); the same theme goes on undisturbed.
    const bool staleTheme = !playingMusic_.empty() && playingMusic_ != newMusic;
    if (musicMode_ == GameMode::normal && !menuMusic_ && !turnPending_ &&
        (startWhenThemeKnown_ || staleTheme)) {
        PlayMusic();
    }
}

Routine AudioManager::FadeTo(float rate) {
    const float start = volumeMusicDip;
    for (float x = 0; x < 1;) {
        co_await NextFrame{};
        x += Time::state().deltaTime * rate;
        volumeMusicDip = Lerp(start, 0.0f, x);
        ApplyMusicVolume();
    }
    volumeMusicDip = 0;
    ApplyMusicVolume();
    MusicTurn();
    for (float x = 0; x < 1;) {
        co_await NextFrame{};
        x += Time::state().deltaTime * rate;
        volumeMusicDip = Lerp(0.0f, 1.0f, x);
        ApplyMusicVolume();
    }
    volumeMusicDip = 1;
    ApplyMusicVolume();
}

void AudioManager::MusicTurn() {
    if (!turnPending_) {
        return;
    }
    turnPending_ = false;
    if (pendingZoneTheme_) {
        musicMainActive = pendingMusic_;
        if (musicMode_ != GameMode::normal || menuMusic_) {
            return;
        }
    }
    PlayMusic();
}

void AudioManager::StartMusicFade(Routine fade) {
    StopMusicFade();
    musicFade_ = StartRoutine(std::move(fade));
}

void AudioManager::StopMusicFade() {
    if (IsRoutineRunning(musicFade_)) {
        StopRoutine(musicFade_);
    }
    musicFade_ = {};
    // A fade cut short still lands on its new theme; the next fade goes on from the volume it left.
    MusicTurn();
}

void AudioManager::PauseMusic(bool pauseOn) {
    pausedByMenu_ = pauseOn;
    Output().PauseMusic(pauseOn || SilencedInBackground());
    if (!pauseOn) {
        VolumeUpdateMusic(); // music switched on while the menu was open starts now
    }
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
    unfocused_ = !hasFocus;
    ApplyBackground();
}

void AudioManager::OnApplicationPause(bool paused) {
    suspended_ = paused;
    ApplyBackground();
}

void AudioManager::ApplyBackground() {
    inBackground_ = unfocused_ || suspended_;
    Output().PauseMusic(pausedByMenu_ || SilencedInBackground());
    VolumeUpdateSfx();
}

bool AudioManager::SilencedInBackground() const {
    return inBackground_ && !Settings().audioInBg;
}

bool AudioManager::EffectsAudible() const {
    return Settings().volumeSfx > 0 && !SilencedInBackground();
}

void AudioManager::Update() {
    // Real time, so that bursts are counted the same while the pause menu has stopped the game's clock.
    timer += Time::state().unscaledDeltaTime;
    if (timer >= burstWindow) {
        timer = 0;
        soundsPlayed = 0;
    }
}

void AudioManager::PlayClip(const SFXContainer& container) {
    Output().PlayEffect(container.sound, container.volume);
}

const SFXContainer* AudioManager::Clip(std::string_view containerName, std::string_view soundName) const {
    const SFXContainer* container = catalogue.Find(containerName);
    if (container == nullptr || container->sound.empty()) {
        ErrorLog::Write("Audio clip not found; name '" + std::string(containerName) + "'; category '" +
                        std::string(soundName) + "'");
        return nullptr;
    }
    return container;
}

} // namespace vellomir
