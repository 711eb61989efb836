/*
 * Routes named sounds, coin sounds and zone music from the run, HUD and economy hooks to the
 * `AudioManager`. Each hook looks the manager up when it fires, not when it is installed, so
 * installing may come before the manager exists, and a sound asked for without one is dropped.
 */
#include "session/GameSounds.h"

#include "audio/AudioManager.h"
#include "core/RunSeams.h"
#include "progression/EconomySeams.h"
#include "ui/HUDHooks.h"

namespace vellomir {

namespace {

void Play(std::string_view sound) {
    if (AudioManager::instance() != nullptr) {
        AudioManager::instance()->Play(sound);
    }
}

} // namespace

void InstallGameSounds() {
    RunHooks::state().playSound = Play;
    HUDHooks::state().playSound = Play;
    RunHooks::state().playCoin = [](int quantity, CurrencyType currency) {
        if (AudioManager::instance() != nullptr) {
            AudioManager::instance()->PlayCoin(quantity, currency);
        }
    };
    RunHooks::state().zoneMusic = [](std::string_view music, bool transition) {
        if (AudioManager* audio = AudioManager::instance()) {
            if (transition) {
                audio->ZoneMusicCrossfade(std::string(music));
            } else {
                audio->SetMainMusic(std::string(music));
            }
        }
    };
    EconomyHooks::state().playSound = Play;
}

} // namespace vellomir
