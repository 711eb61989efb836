#pragma once

#include "achievements/Achievement.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// One named list of achievements; its index is every entry's `listID`.
struct AchievementList {
    std::string name;
    AchieveCategory category = AchieveCategory::general;
    /// By `ID`, ascending; an ID may be missing (logged at set-up).
    std::vector<Achievement> entries;
};

/// The achievements of the game (`assets/data/achievements.json`, written by
/// tools/achievements/make_achievement_catalogue.py): 45 lists in a fixed order, at most 60 entries
/// each, so that every entry has its own place in the saved 60 × 60 grid.
struct AchievementCatalogue {
    static constexpr int listCount = 45;
    static constexpr int maxPerList = 60;
    /// The list whose icons wear the belt colours: at least this many entries.
    static constexpr int unlockedTotalList = 21;
    static constexpr int unlockedTotalMinimum = 6;
    static constexpr int holidayList = 24;
    /// The names of the lists, by `listID`.
    static const std::array<std::string_view, listCount> listNames;

    std::array<AchievementList, listCount> lists;

    const Achievement* Find(int listID, int ID) const;
    int Total() const;

    /// Reads and checks the catalogue: every problem is logged as "Bad achievement entry (...)" or
    /// "Bad achievement catalogue (...)" and the bad entry is left out; an unreadable file gives none.
    static AchievementCatalogue Load(const std::string& path);
    static AchievementCatalogue Parse(std::string_view text, std::string_view fileName);
    static std::string DefaultPath();
};

} // namespace vellomir
