/*
 * Prices a kill in two steps: `KillCoins` gives the coins to drop, then `KillGold` scales the
 * drawn coins' worth.
 */
#include "core/KillPrice.h"

namespace vellomir {

float KillCoins(const KillPrice& kill) {
    float coins = (kill.coins + kill.extraCoins) * kill.eventMultiplier;
    if (kill.critical) {
        coins *= kill.criticalMultiplier;
    }
    return coins;
}

double KillGold(const KillPrice& kill, double coinsValue) {
    double gold = coinsValue * kill.speedStep;
    gold *= kill.abilityMultiplier;
    return gold;
}

} // namespace vellomir
