#pragma once

#include "achievements/AchievementCounters.h"

namespace vellomir {

/// The achievement goals' figures as the running game has them now: the live record and the class-wide
/// state of the runner, abilities, fireflies, research, looks and menus.
AchievementCounters ReadLiveAchievementCounters();

} // namespace vellomir
