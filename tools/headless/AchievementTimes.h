#pragma once

#include "engine/DateTime.h"

#include <nlohmann/json.hpp>

namespace vellomir {

struct AchievementCatalogue;
struct PlayerData;

/// Every achievement `record` has earned, in catalogue order, with its list's name and the seconds of
/// the device clock from `start` to when it was earned: when each ramp pays out over a long game.
nlohmann::ordered_json AchievementTimesJson(const AchievementCatalogue& catalogue, const PlayerData& record,
                                            DateTime start);

} // namespace vellomir
