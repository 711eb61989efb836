/*
 * Scales the base value by the income share, then adds 1% per bonus level: base 2, income product
 * 0.5 and level 10 give 3, then 3.3.
 */
#include "progression/CoinValue.h"

#include "core/PlayerData.h"
#include "progression/Upgrades.h"

namespace vellomir {

double CoinValueEffective(const Upgrades& upgrades, const PlayerData& record) {
    double value = upgrades.coinBaseValue;
    value += value * (record.gpsFull * static_cast<double>(upgrades.coinValueAsGpsValuePercent));
    const float infiniteBonus = 1.0f + 0.01f * static_cast<float>(record.infiniteBonusCoinLevel);
    return value * static_cast<double>(infiniteBonus);
}

} // namespace vellomir
