/*
 * Derives a building's milestone band, the level of its next milestone and its income multiplier
 * from the level alone. SetMilestone recomputes all three together, so its calls may come in any
 * order and may skip levels. The two query methods read the stored band, so they are right only
 * after SetMilestone has run for the current level.
 */
#include "progression/BuildingMilestone.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace vellomir {

namespace {

int PowerOfTwoSaturating(int exponent) {
    if (exponent <= 0) {
        return 1;
    }
    // Shifting a 1 into bit 31 does not fit an int, so the result stays at the maximum from here
    // on.
    if (exponent >= 31) {
        return std::numeric_limits<int>::max();
    }
    return 1 << exponent;
}

// The first milestones fall at these levels; from the last of them on, one every 50 levels.
constexpr int kFirstMilestoneLevels[] = {10, 25, 50, 100};
constexpr int kFirstMilestones = static_cast<int>(std::size(kFirstMilestoneLevels));
constexpr int kLastIrregularMilestone = kFirstMilestoneLevels[kFirstMilestones - 1];
constexpr int kMilestoneStep = 50;

// The level of milestone `index` (the first is 1); 0 before the first.
int MilestoneLevel(int index) {
    if (index <= 0) {
        return 0;
    }
    if (index <= kFirstMilestones) {
        return kFirstMilestoneLevels[index - 1];
    }
    return kLastIrregularMilestone + kMilestoneStep * (index - kFirstMilestones);
}

} // namespace

void BuildingMilestone::SetMilestone(int buildingLevel) {
    if (buildingLevel <= 0) {
        index = 0;
    } else if (buildingLevel < kLastIrregularMilestone) {
        // Level 30 has reached 10 and 25, so the index is 3, the next milestone 50 and the
        // multiplier 4.
        index = 1 + static_cast<int>(
                        std::count_if(std::begin(kFirstMilestoneLevels), std::end(kFirstMilestoneLevels),
                                      [buildingLevel](int level) { return level <= buildingLevel; }));
    } else {
        // Level 100 gives index 5 and next milestone 150; level 150 gives index 6 and 200.
        index = kFirstMilestones + 1 + (buildingLevel - kLastIrregularMilestone) / kMilestoneStep;
    }
    nextMilestoneLevel = MilestoneLevel(index);
    multiplier = PowerOfTwoSaturating(index - 1);
}

float BuildingMilestone::ProgressToNext(int buildingLevel) const {
    if (nextMilestoneLevel <= 0) {
        return 0.0f;
    }
    // Index 1 makes this 0, so level 5 on the way to 10 reads 0.5.
    const int previous = MilestoneLevel(index - 1);
    const float progress =
        static_cast<float>(buildingLevel - previous) / static_cast<float>(nextMilestoneLevel - previous);
    return std::clamp(progress, 0.0f, 1.0f);
}

int BuildingMilestone::MilestonesPassed() const {
    return std::max(index - 1, 0);
}

} // namespace vellomir
