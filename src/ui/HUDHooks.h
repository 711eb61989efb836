#pragma once

#include <functional>
#include <string_view>

namespace vellomir {

/// What the HUD and the menus ask of subsystems that join the game later. Each owner installs its
/// operation when it starts; an empty one is skipped.
struct HUDHooks {
    /// `AudioManager.Play` by sound name ("achievementEarn", "buttonDown", "buttonUp").
    static inline std::function<void(std::string_view)> playSound;
    /// `AdvertisementManager`: show a double-income advertisement; the service calls
    /// `HUDManager::IdleIncomeSuccesful` when it was watched. Without a service (the desktop game) the
    /// double-income button pays at once.
    static inline std::function<void()> requestDoubleIncomeAdvertisement;

    static void PlaySound(std::string_view sound) {
        if (playSound) {
            playSound(sound);
        }
    }
    static void Reset() {
        playSound = nullptr;
        requestDoubleIncomeAdvertisement = nullptr;
    }
};

} // namespace vellomir
