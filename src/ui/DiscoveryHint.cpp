/*
 * Asks the callback building by building from 1 and stops at the first one not shown.
 */
#include "ui/DiscoveryHint.h"

#include "progression/BuildingManager.h"

namespace vellomir {

std::optional<int> DiscoveryHintBuilding(const std::function<bool(int building)>& shown) {
    constexpr int lastFoundByOwning = BuildingManager::treasuryIndex - 1;
    for (int building = 1; building <= lastFoundByOwning; ++building) {
        if (!shown(building)) {
            // With 1 and 2 shown and 3 not, this is 2.
            return building - 1;
        }
    }
    return std::nullopt;
}

} // namespace vellomir
