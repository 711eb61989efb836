#include "headless/Autoplayer.h"

#include "core/Data.h"
#include "progression/BuildingManager.h"
#include "progression/UpgradeManager.h"

namespace vellomir {

PacingTime Autoplayer::TimeOf(DateTime now) const {
    return {Data::data != nullptr ? static_cast<double>(Data::data->timeActivePlay) : 0.0, now.SecondsSince(start_)};
}

void Autoplayer::EverySecond(DateTime now) {
    BuildingManager* buildings = BuildingManager::instance;
    UpgradeManager* research = UpgradeManager::instance;
    if (Data::data == nullptr || buildings == nullptr || research == nullptr || !buildings->dataSet) {
        return;
    }
    timeline_.Observe(TimeOf(now), *buildings, *research);
    secondsSinceShopping_ += 1.0;
    if (secondsSinceShopping_ >= AutoplayCheckInSeconds(policy_)) {
        secondsSinceShopping_ = 0.0;
        shopper_.Shop(*buildings, *research);
    }
}

} // namespace vellomir
