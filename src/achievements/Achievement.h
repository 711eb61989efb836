#pragma once

#include "achievements/AchievementGoal.h"
#include "core/AchieveCategory.h"
#include "core/Vocabulary.h"

#include <string>

namespace vellomir {

VELLOMIR_VOCABULARY(AchieveCategory, "general", "gold", "coins", "buildings", "buildingLevel", "upgrades",
                    "ascension", "speedStep", "katanaSlash", "energy", "ropeHook", "shurikenVortex",
                    "enemies", "fireflies", "challenges");

/// One achievement of the catalogue as authored. Whether it is earned, and when, is the record's
/// (`PlayerData::achievements`, `achievementsDateDone`), never copied here.
class Achievement {
public:
    static constexpr int maxRarity = 6;
    static constexpr int tierMarkers = 5;

    /// Its position in its list and the list's index: its place in the saved 60 × 60 grid.
    int ID = 0;
    int listID = 0;
    /// The sprite shown once earned (an id of assets/art; a padlock until then).
    std::string icon;
    /// 0 none, 1..6 grey, white, green, blue, purple, orange.
    int rarity = 0;
    /// 0 none, else 1..5: which tier marker it wears.
    int tier = 0;
    AchieveCategory category = AchieveCategory::general;
    AchievementGoal achievementGoal;
};

} // namespace vellomir
