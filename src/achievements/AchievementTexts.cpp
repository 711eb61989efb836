/*
 * Turns achievements, goals and progress into what the views display: translation keys, filled-in
 * texts, dates and colours. The functions keep no state, and the keys they build have to match
 * those in the translation data. Titles are looked up here through LanguageManager, whereas
 * AchievementDescription expects a template that is already translated. CompletedShare gives the 0
 * to 1 fraction that the bar colour functions work on.
 */
#include "achievements/AchievementTexts.h"

#include "achievements/AchievementCatalogue.h"
#include "core/NumberFormatting.h"
#include "core/TagReferences.h"
#include "core/TextFormat.h"
#include "localization/LanguageManager.h"

#include <array>
#include <cstdio>

namespace vellomir {

namespace {

// Pads to at least two digits without cutting longer numbers: 7 gives "07" and 123 stays "123".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

bool IsBuildingLevelGoal(const AchievementGoal& goal) {
    return goal.achievementType == AchType::buildings &&
           goal.buildings == AchBuildings::levelBuildingInduvidualINT;
}

// Indexed by the numeric value of AchType, so the order has to follow that enum and a new type
// needs its group at the same position.
constexpr std::array<const char*, 18> kDescriptionGroups = {
    "",        "MONEY",  "BUILDINGS",  "UPGRADES", "ELIXIR", "SPEEDSTEP",    "SLASH",
    "HOOK",    "VORTEX", "ENEMIES",    "EVENTS",   "TIME",   "ACHIEVEMENTS", "HOLIDAYS",
    "GENERAL", "ENERGY", "CHALLENGES", "VIP",
};

// Indexed by the numeric value of AchieveCategory, under the same rule. A negative value becomes
// very large when cast to size_t, so it fails the range check in CategoryNameKey as well.
constexpr std::array<const char*, 15> kCategoryNames = {
    "GENERAL", "GOLD",   "COINS", "BUILDINGS", "BUILDINGLEVEL", "UPGRADES",  "ASCENSION",  "SPEEDSTEP",
    "SLASH",   "ENERGY", "HOOK",  "VORTEX",    "ENEMIES",       "FIREFLIES", "CHALLENGES",
};

} // namespace

std::string CategoryNameKey(AchieveCategory category) {
    const auto index = static_cast<std::size_t>(category);
    // A value past the known ones keeps the bare prefix.
    return "ACHIEVEMENT.CATEGORY." + std::string(index < kCategoryNames.size() ? kCategoryNames[index] : "");
}

// List 3 with ID 12 gives the ending "0312". Building-level goals in that list all use "0300", so
// one translated title serves them and AchievementTitle fills in the level.
std::string AchievementTitleKey(const Achievement& achievement) {
    const std::string list = TwoDigits(achievement.listID);
    if (IsBuildingLevelGoal(achievement.achievementGoal)) {
        return "ACHIEVEMENT.NAME." + list + "00";
    }
    return "ACHIEVEMENT.NAME." + list + TwoDigits(achievement.ID);
}

std::string AchievementTitle(const Achievement& achievement) {
    const std::string title = LanguageManager::GetTranslation(AchievementTitleKey(achievement));
    if (IsBuildingLevelGoal(achievement.achievementGoal)) {
        return FilledOrAsWritten(title, {std::to_string(achievement.achievementGoal.buildingInt)});
    }
    return title;
}

// Most goals end in the two-digit sub-type, but three kinds need a finer choice. Building levels
// go by building, so index 4 ends in "INDUVIDUAL.04"; random drops add their target, so 5 ends in
// "06.5"; holidays use their holiday ID, with 12 for the other holiday sub-types.
std::string AchievementDescriptionKey(const AchievementGoal& goal) {
    const auto type = static_cast<std::size_t>(goal.achievementType);
    const std::string group = type < kDescriptionGroups.size() ? kDescriptionGroups[type] : "";
    const std::string prefix = "ACHIEVEMENT.DESCRIPTION." + group + ".";
    if (IsBuildingLevelGoal(goal)) {
        return "ACHIEVEMENT.DESCRIPTION.BUILDINGS.INDUVIDUAL." + TwoDigits(goal.buildingIndex);
    }
    if (goal.achievementType == AchType::enemies && goal.enemies == AchEnemies::enemyRandomDropINT) {
        return prefix + "06." + std::to_string(goal.enemiesInt);
    }
    if (goal.achievementType == AchType::IRLHolidays) {
        return prefix + TwoDigits(goal.IRLHolidays == AchIRLHolidays::holiday ? goal.IRLHolidayID : 12);
    }
    return prefix + TwoDigits(goal.SubType());
}

// A template without a first place is returned untouched, so it gets no progress line either.
std::string AchievementDescription(const std::string& descriptionTemplate, const Progress& progress,
                                   bool earned) {
    if (!HasFirstPlace(descriptionTemplate)) {
        return descriptionTemplate;
    }
    std::string description;
    if (descriptionTemplate.find("{1}") != std::string::npos) {
        // For two places, progressMax carries both values split by a bar: "10|50" fills in "10"
        // and "50". Without a bar the whole text goes to the first place and the second is empty.
        const std::size_t bar = progress.progressMax.find('|');
        const std::string first = progress.progressMax.substr(0, bar);
        const std::string second = bar == std::string::npos ? "" : progress.progressMax.substr(bar + 1);
        description = FilledOrAsWritten(descriptionTemplate, {first, second});
    } else {
        description = FilledOrAsWritten(descriptionTemplate, {progress.progressMax});
    }
    const std::string& now = progress.progressNow;
    // Zero is recognised by its text, so only "0" and "0.0" are left out; "7" adds a blank line
    // and "(7)".
    if (!earned && !now.empty() && now != "0" && now != "0.0") {
        description += "\n\n(" + now + ")";
    }
    return description;
}

// Years up to 1000 count as no date set and give an empty text; otherwise the form is like
// 2024-03-05.
std::string EarnedDateText(DateTime earned) {
    const DateTime::Civil civil = earned.ToCivil();
    if (civil.year <= 1000) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
    return text;
}

// The bonus comes in as a fraction, so 0.25 reaches the number formatter as 25.
std::string CompletionBarText(int done, int total, double incomeBonus) {
    return std::to_string(done) + " / " + std::to_string(total) + " <size=70%>(" +
           NumberFormatting::GetNormalFormatting(incomeBonus * 100.0) + "% <sprite=10>)";
}

// The casts avoid integer division, which would turn 3 of 10 into 0. An empty total gives 0
// instead of dividing by zero.
double CompletedShare(int done, int total) {
    return total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
}

// Each limit belongs to the colour above it, so exactly 0.5 is blue. Red needs a full share: 29 of
// 30 is still orange.
Color CompletionBarColor(double share) {
    if (share < 0.1) {
        return TagReferences::rarityGrey;
    }
    if (share < 0.25) {
        return TagReferences::rarityWhite;
    }
    if (share < 0.5) {
        return TagReferences::rarityGreen;
    }
    if (share < 0.75) {
        return TagReferences::rarityBlue;
    }
    if (share < 0.9) {
        return TagReferences::rarityPurple;
    }
    return share < 1 ? TagReferences::rarityOrange : TagReferences::rarityRed;
}

// Here the limits belong to the lower colour, unlike in CompletionBarColor: exactly 0.45 is still
// green and exactly 0.85 still blue.
Color CategoryBarColor(double share) {
    if (share <= 0.45) {
        return TagReferences::rarityGreen;
    }
    return share <= 0.85 ? TagReferences::rarityBlue : TagReferences::rarityOrange;
}

// Rarities 1 to 6 run from grey to orange; 0 and values outside the table are transparent.
Color RarityColor(int rarity) {
    static constexpr std::array<Color, 7> colors = {Color::clear(),
                                                    TagReferences::rarityGrey,
                                                    TagReferences::rarityWhite,
                                                    TagReferences::rarityGreen,
                                                    TagReferences::rarityBlue,
                                                    TagReferences::rarityPurple,
                                                    TagReferences::rarityOrange};
    return rarity >= 0 && rarity < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(rarity)]
                                                                   : Color::clear();
}

Color EarnedIconColor(const Achievement& achievement) {
    if (achievement.listID != AchievementCatalogue::unlockedTotalList || achievement.ID == 0) {
        return Color::white();
    }
    static constexpr std::array<Color, 6> belts = {
        TagReferences::achievBelt1Orange, TagReferences::achievBelt2Yellow, TagReferences::achievBelt3Green,
        TagReferences::achievBelt4Blue,   TagReferences::achievBelt5Brown,  TagReferences::achievBelt6Black};
    // IDs 1 to 6 map to places 0 to 5. Higher IDs are capped, so ID 9 also gets the black belt and
    // the index stays inside the table.
    return belts[static_cast<std::size_t>(std::min(achievement.ID, 6) - 1)];
}

} // namespace vellomir
