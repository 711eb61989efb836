/*
 * Finds the number of the one sub-type field that belongs to a goal's main type, so that code such
 * as AchievementDescriptionKey can build a text key without knowing each kind of goal.
 */
#include "achievements/AchievementGoal.h"

namespace vellomir {

// The result is the enumerator's numeric value and ends up in translation keys, so reordering a
// sub-type enum changes which text a goal picks. A new main type needs a case here, or its goals
// give 0, as none does.
int AchievementGoal::SubType() const {
    switch (achievementType) {
    case AchType::moneyCoins:
        return static_cast<int>(moneyCoins);
    case AchType::buildings:
        return static_cast<int>(buildings);
    case AchType::upgrades:
        return static_cast<int>(upgrades);
    case AchType::elixirAscension:
        return static_cast<int>(elixirAscension);
    case AchType::speedStep:
        return static_cast<int>(speedStep);
    case AchType::abilityKatanaSlash:
        return static_cast<int>(abilityKatanaSlash);
    case AchType::abilityRopeHook:
        return static_cast<int>(abilityRopeHook);
    case AchType::abilityShurikenVortex:
        return static_cast<int>(abilityShurikenVortex);
    case AchType::enemies:
        return static_cast<int>(enemies);
    case AchType::events:
        return static_cast<int>(events);
    case AchType::time:
        return static_cast<int>(time);
    case AchType::achievements:
        return static_cast<int>(achievements);
    case AchType::IRLHolidays:
        return static_cast<int>(IRLHolidays);
    case AchType::general:
        return static_cast<int>(general);
    case AchType::abilityEnergy:
        return static_cast<int>(abilityEnergy);
    case AchType::challenges:
        return static_cast<int>(challenges);
    case AchType::vipStore:
        return static_cast<int>(vipStore);
    case AchType::none:
        break;
    }
    return 0;
}

} // namespace vellomir
