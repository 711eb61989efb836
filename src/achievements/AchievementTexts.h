#pragma once

#include "achievements/Achievement.h"
#include "core/Progress.h"
#include "engine/Color.h"
#include "engine/DateTime.h"

#include <string>

namespace vellomir {

/// The translation key of an achievement's title: "ACHIEVEMENT.NAME." with the list and the position in
/// two digits each; the per-building level lists share one title per list ("…NAME.2500"), filled with the
/// level.
std::string AchievementTitleKey(const Achievement& achievement);
/// The translated title, with a per-building title filled with its level.
std::string AchievementTitle(const Achievement& achievement);

/// The translation key of a category's name ("ACHIEVEMENT.CATEGORY.GOLD").
std::string CategoryNameKey(AchieveCategory category);

/// The key of the goal's description template ("ACHIEVEMENT.DESCRIPTION.MONEY.01").
std::string AchievementDescriptionKey(const AchievementGoal& goal);
/// The popout's description: the template with the target in "{0}" (and, for a target of two parts
/// "a|b", the second in "{1}"), and, until earned, the current figure in brackets below it.
std::string AchievementDescription(const std::string& descriptionTemplate, const Progress& progress,
                                   bool earned);

/// The day it was earned as the popout shows it ("26.12.2026"); empty for a date that was never set.
std::string EarnedDateText(DateTime earned);

/// "12 / 340 (+6 % gold per second)" — the completion bar's text.
std::string CompletionBarText(int done, int total, double incomeBonus);
/// Share earned, 0 for an empty category (never NaN).
double CompletedShare(int done, int total);
/// The completion bar's colour for a share earned: grey, white, green, blue, purple, orange, red when all.
Color CompletionBarColor(double share);
/// A category's bar: green, then blue from 0.45, orange from 0.85.
Color CategoryBarColor(double share);
/// The rarity marker's colour (rarity 1..6); transparent for none.
Color RarityColor(int rarity);
/// The icon colour of an earned achievement: white, or a belt colour along the achievement-count list.
Color EarnedIconColor(const Achievement& achievement);

} // namespace vellomir
