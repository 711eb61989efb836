#pragma once

#include "achievements/AchievementCounters.h"
#include "achievements/AchievementGoal.h"
#include "core/Progress.h"

namespace vellomir {

/// How far `goal` has come by the figures of `counters`: the current value and the target as the
/// detail popout shows them, and whether it is met. Reads nothing else and changes nothing, so the
/// same call serves the timed check and the display. `listID` and `ID` only name the entry in the
/// "Bad achievement" line an impossible goal writes (such a goal is never met).
Progress CheckProgress(const AchievementGoal& goal, const AchievementCounters& counters, int listID, int ID);

/// The goal is a combination that can be evaluated (a known type with one of its measurable sub-types);
/// the ranges of its targets are the catalogue reader's to check.
bool IsMeasurableGoal(const AchievementGoal& goal);

} // namespace vellomir
