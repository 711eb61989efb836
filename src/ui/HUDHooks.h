#pragma once

#include "engine/ClassStates.h"

#include <functional>
#include <string_view>

namespace vellomir {

/// What the HUD and the menus ask of subsystems that join the game later. Each owner installs its
/// operation when it starts; an empty one is skipped.
struct HUDHooks {
    /// Owned by the live runtime (`state()`): a fresh game starts with none installed.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// `AudioManager.Play` by sound name ("achievementEarn", "buttonDown", "buttonUp").
        std::function<void(std::string_view)> playSound;
        /// `AdvertisementManager`: show a double-income advertisement; the service calls
        /// `HUDManager::IdleIncomeSuccesful` when it was watched. Without a service (the desktop game) the
        /// double-income button pays at once.
        std::function<void()> requestDoubleIncomeAdvertisement;
    };
    static State& state();

    static void PlaySound(std::string_view sound);
};

} // namespace vellomir
