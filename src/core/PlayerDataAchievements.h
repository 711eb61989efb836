/*
 * Holds the achievement, holiday, challenge and star upgrade part of the player's record as plain
 * data. PlayerData inherits it and calls its VisitFields in turn with the other groups, so these
 * fields are stored alongside theirs.
 */
#pragma once

#include "core/Grid.h"
#include "engine/DateTime.h"

#include <array>
#include <vector>

namespace vellomir {

/// Achievements, holiday events, challenge progress and star upgrades.
struct PlayerDataAchievements {
    // These sizes shape the stored arrays. Reading pads a shorter array and cuts a longer one, so
    // raising a size keeps old progress while lowering it drops the tail.
    static constexpr std::size_t kAchievementLists = 60;
    static constexpr std::size_t kAchievementsPerList = 60;
    static constexpr std::size_t kHolidays = 12;
    static constexpr std::size_t kChallengePacks = 60;
    static constexpr std::size_t kChallengeLevels = 25;
    static constexpr std::size_t kStarUpgradeRows = 20;
    static constexpr std::size_t kStarUpgradesPerRow = 10;

    Grid<bool, kAchievementLists, kAchievementsPerList> achievements{}; ///< [list ID][ID]
    // Shares its indexes with achievements: [3][5] here dates the flag at [3][5] there.
    Grid<DateTime, kAchievementLists, kAchievementsPerList> achievementsDateDone{};
    bool hiddenAchievementFound = false;
    std::array<bool, kHolidays> holidayEventsCompleted{}; ///< by holiday index
    // A list of varying length, unlike the fixed arrays around it; it starts empty.
    std::vector<bool> achZoneAscension;                   ///< one flag per zone of the current streak
    Grid<int, kChallengePacks, kChallengeLevels> challengeProgress{}; ///< [pack][level]
    int challengeStars = 0;
    bool challengeWarningDisabledNew = false;
    bool challengeFirstFreeKeysGot = false;
    // Starts true, so a new record counts as already converted.
    bool oldChallengeStarsConverted = true;
    Grid<int, kStarUpgradeRows, kStarUpgradesPerRow> starUpgrades{}; ///< [row][ID]
    int starUpgradesTotal = 0;
    // PlayerData's star operations change only star and starMax, never this count.
    int starsSpent = 0;

    friend bool operator==(const PlayerDataAchievements&, const PlayerDataAchievements&) = default;

    // Self may be const or not, so one list serves both writing and reading.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("achievements", self.achievements);
        visit("achievementsDateDone", self.achievementsDateDone);
        visit("hiddenAchievementFound", self.hiddenAchievementFound);
        visit("holidayEventsCompleted", self.holidayEventsCompleted);
        visit("achZoneAscension", self.achZoneAscension);
        visit("challengeProgress", self.challengeProgress);
        visit("challengeStars", self.challengeStars);
        visit("challengeWarningDisabledNew", self.challengeWarningDisabledNew);
        visit("challengeFirstFreeKeysGot", self.challengeFirstFreeKeysGot);
        visit("oldChallengeStarsConverted", self.oldChallengeStarsConverted);
        visit("starUpgrades", self.starUpgrades);
        visit("starUpgradesTotal", self.starUpgradesTotal);
        visit("starsSpent", self.starsSpent);
    }
};

} // namespace vellomir
