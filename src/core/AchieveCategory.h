#pragma once

namespace vellomir {

/// The pages of the achievement menu (`AchievementManager::AchieveCategory`).
enum class AchieveCategory {
    general = 0,
    gold = 1,
    coins = 2,
    buildings = 3,
    buildingLevel = 4,
    upgrades = 5,
    ascension = 6,
    speedStep = 7,
    katanaSlash = 8,
    energy = 9,
    ropeHook = 10,
    shurikenVortex = 11,
    enemies = 12,
    fireflies = 13,
    challenges = 14,
};

} // namespace vellomir
