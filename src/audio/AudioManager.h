#pragma once

#include "audio/AudioCatalogue.h"
#include "audio/Sound.h"
#include "core/CurrencyType.h"
#include "core/GameMode.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

#include <string>
#include <string_view>

namespace vellomir {

class AudioOutput;

/// Plays every sound effect by name and the music: the zone's theme in the endless run, the challenge
/// theme in a challenge. Keeps bursts of effects from piling up, dips the music under the jingle,
/// fades between zones and modes and holds the music while the pause menu is open or the game is in
/// the background. Lives on the object that survives scene loads; the volumes are the device's
/// settings (`DataLocal::dataLocal()`).
class AudioManager : public Component, public SingleInstance<AudioManager> {
public:
    using Sound = vellomir::Sound;

    /// Music plays at this share of its volume setting so that it sits under the effects.
    static constexpr float musicVolumeLimiter = 0.6f;
    /// At most this many effects start in one window of `burstWindow` seconds (real time).
    static constexpr int burstLimit = 4;
    static constexpr float burstWindow = 0.1f;
    /// Seconds between the clinks of one coin pick-up, and the clinks before the closing clip.
    static constexpr float coinClinkInterval = 0.07f;
    static constexpr int coinClinksMax = 3;
    /// Speed of the two halves of a mode switch (0.6 s each) and of a zone cross-fade (4.5 s each).
    static constexpr float switchFadeRate = 1.6666666f;
    static constexpr float zoneFadeRate = 0.22222222f;

    AudioCatalogue catalogue;
    /// The theme of the endless run (the current zone's) and of the challenges, by container name.
    std::string musicMainActive;
    std::string musicChallenge = "musicChallenge";
    /// The theme of a menu that stands in front of the game (the first choice of a look).
    std::string musicMenu = "musicMenu";
    /// Real seconds in the current burst window and the effects started in it.
    float timer = 0;
    int soundsPlayed = 0;
    /// The music's current fade factor, 0 to 1.
    float volumeMusicDip = 1;

    /// One effect, unless effects are muted or the burst limit is reached.
    void Play(Sound sound);
    /// The same by written name ("katanaSlash"); an unknown name is logged as a missing clip.
    void Play(std::string_view soundName);
    /// The clinks of a coin pick-up: one clip for a single coin or gem, otherwise up to three clinks and
    /// a closing clip in the colour of the best currency. Not limited by the burst limit.
    void PlayCoin(int coinQuantity, CurrencyType coinTypeMaxHad);

    /// (Re)starts the theme of the current mode from its beginning, unless the music is switched off.
    void PlayMusic();
    void StopMusic();
    void VolumeUpdateMusic();
    void VolumeUpdateSfx();
    /// Dips the music to `dipTo` over `timerOneWay` seconds, holds it `waitTime`, then brings it back as
    /// fast; `oneWayFade` starts from silence and only rises. A new dip or fade replaces a running one.
    void DipMusic(float dipTo, float timerOneWay, float waitTime, bool oneWayFade);
    /// Fades out, changes to the theme of `changeTo` and fades in again.
    void SwitchMusic(GameMode changeTo);
    /// Fades the endless run's theme over to `newMusic` (a zone change).
    void ZoneMusicCrossfade(const std::string& newMusic);
    /// Makes `newMusic` the endless run's theme without a fade (the zone the game starts in).
    void SetMainMusic(const std::string& newMusic);
    /// The pause menu opens (true) or closes: the music holds or goes on. Effects keep playing so the
    /// menu's own buttons can be heard.
    void PauseMusic(bool pauseOn);
    /// A menu in front of the game opens (true) or closes: its own theme takes over, or the mode's
    /// theme comes back, with the fade of a mode switch. Asking again for the same changes nothing.
    void MenuMusic(bool menuOn);

    /// The theme that plays in the current mode.
    const std::string& ActiveMusic() const;
    bool musicPausedByMenu() const { return pausedByMenu_; }
    bool inBackground() const { return inBackground_; }
    bool fadeRunning() const { return IsRoutineRunning(musicFade_); }

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    Routine Dip(float dipTo, float timerOneWay, float waitTime, bool oneWayFade);
    Routine FadeTo(float rate);
    Routine CoinClinks(int clinks, std::string_view closingClip);
    /// Stops the running dip or fade; a fade stopped before its turn changes the theme at once.
    void StopMusicFade();
    void StartMusicFade(Routine fade);
    void MusicTurn();
    void ApplyMusicVolume();
    void ApplyBackground();
    void PlayClip(const SFXContainer& container);
    const SFXContainer* Clip(std::string_view containerName, std::string_view soundName) const;
    /// Effects are heard now: switched on, and the game in front (or allowed to sound behind).
    bool EffectsAudible() const;
    bool SilencedInBackground() const;

    GameMode musicMode_ = GameMode::normal;
    bool menuMusic_ = false;
    bool pausedByMenu_ = false;
    /// The window lost the focus, or the application was sent to the background.
    bool unfocused_ = false;
    bool suspended_ = false;
    bool inBackground_ = false;
    /// The container of the theme started last; empty while none plays.
    std::string playingMusic_;
    /// Music was asked for before any zone had named its theme.
    bool startWhenThemeKnown_ = false;
    RoutineHandle musicFade_;
    /// A running fade has not reached its turn yet; at the turn a zone fade makes `pendingMusic_`
    /// the run's theme, a mode switch plays the new mode's theme.
    bool turnPending_ = false;
    std::string pendingMusic_;
    bool pendingZoneTheme_ = false;
};

} // namespace vellomir
