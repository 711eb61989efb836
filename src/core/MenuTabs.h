#pragma once

namespace vellomir {

/// The tabs of the side menu (`HUDSideMenu::MenuTabs`).
enum class MenuTabs {
    buildings = 0,
    upgrades = 1,
    ascension = 2,
    achievements = 3,
    quests = 4, ///< the challenges
    amberStore = 5,
    settings = 6,
};

} // namespace vellomir
