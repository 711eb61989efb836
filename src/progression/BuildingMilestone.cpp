#include "progression/BuildingMilestone.h"

#include <algorithm>
#include <limits>

namespace vellomir {

namespace {

int PowerOfTwoSaturating(int exponent) {
    if (exponent <= 0) {
        return 1;
    }
    if (exponent >= 31) {
        return std::numeric_limits<int>::max();
    }
    return 1 << exponent;
}

} // namespace

void BuildingMilestone::SetMilestone(int buildingLevel) {
    if (buildingLevel <= 0) {
        nextMilestoneLevel = 0;
        index = 0;
    } else if (buildingLevel < 10) {
        nextMilestoneLevel = 10;
        index = 1;
    } else if (buildingLevel < 25) {
        nextMilestoneLevel = 25;
        index = 2;
    } else if (buildingLevel < 50) {
        nextMilestoneLevel = 50;
        index = 3;
    } else if (buildingLevel < 100) {
        nextMilestoneLevel = 100;
        index = 4;
    } else {
        // From level 100 on, every 50 levels are one more band.
        const int bandsPast100 = (buildingLevel - 100) / 50;
        nextMilestoneLevel = 150 + 50 * bandsPast100;
        index = 5 + bandsPast100;
    }
    multiplier = PowerOfTwoSaturating(index - 1);
}

float BuildingMilestone::ProgressToNext(int buildingLevel) const {
    if (nextMilestoneLevel <= 0) {
        return 0.0f;
    }
    int previous = nextMilestoneLevel - 50;
    switch (nextMilestoneLevel) {
    case 10:
        previous = 0;
        break;
    case 25:
        previous = 10;
        break;
    case 50:
        previous = 25;
        break;
    default:
        break;
    }
    const float progress =
        static_cast<float>(buildingLevel - previous) / static_cast<float>(nextMilestoneLevel - previous);
    return std::clamp(progress, 0.0f, 1.0f);
}

int BuildingMilestone::MilestonesPassed() const {
    return std::max(index - 1, 0);
}

} // namespace vellomir
