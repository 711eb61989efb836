/*
 * Computes the speed bonus table and the step changes from the arguments alone, keeping no state.
 * `Raised` and `Lowered` both clamp their result with `Reachable`, and `Lowered` takes its loss
 * from `LossOnHit`.
 */
#include "runner/SpeedSteps.h"

#include "engine/ErrorLog.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

// Entry 0 stays 0 from the value initialisation, so step 1 gives 0.05 and step 2 gives 0.1.
SpeedSteps::Table SpeedSteps::SpeedIncreaseTable() {
    Table table{};
    for (int j = 1; j < speedStepMaxTotal; ++j) {
        table[j] = table[j - 1] + stepIncrease;
    }
    return table;
}

// A maximum of 0 or less becomes 1. This also keeps the upper bound of the callers' clamps from
// falling below their lower bound, which std::clamp requires.
int SpeedSteps::Reachable(int maxEffective) {
    return std::clamp(maxEffective, 1, lastStep);
}

int SpeedSteps::Raised(int now, int speedUpBy, int byHitMod, int maxEffective) {
    return std::clamp(now + speedUpBy + byHitMod, 1, Reachable(maxEffective));
}

int SpeedSteps::LossOnHit(int deteriorationLevel, int maxEffective) {
    switch (deteriorationLevel) {
    case 0:
        return maxEffective;
    case 1:
        // Half is rounded up: a maximum of 7 gives 3.5 and costs 4 steps.
        return static_cast<int>(std::ceil(static_cast<float>(maxEffective) * 0.5f));
    case 2:
        return 8;
    case 3:
        return 5;
    default:
        ErrorLog::Write("Exceeding max lose step level");
        return 10;
    }
}

int SpeedSteps::Lowered(int now, bool fullReset, int deteriorationLevel, int maxEffective) {
    if (fullReset) {
        return 1;
    }
    // With a maximum of 15, level 3 takes step 12 to 12 - 5 = 7, while level 2 takes step 6 to -2,
    // which is raised to 1.
    return std::clamp(now - LossOnHit(deteriorationLevel, maxEffective), 1, Reachable(maxEffective));
}

} // namespace vellomir
