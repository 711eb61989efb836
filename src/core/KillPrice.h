#pragma once

#include "core/EnemyType.h"

namespace vellomir {

/// Everything a kill's price depends on. The enemy fills in what it knows when it dies (its kind, its
/// coins and the research extras for it, a critical hit, the coin event running); the runner, which
/// pays, adds the speed step the kill pays at and its ability's gold multiplier.
struct KillPrice {
    EnemyType kind = EnemyType::none;
    /// The kind's coins (`coins` in enemies.json), or the drop of the firefly event the kill set off.
    float coins = 0;
    /// The research's extra coins for the kind.
    float extraCoins = 0;
    /// A critical hit multiplies the coins by `criticalMultiplier`.
    bool critical = false;
    float criticalMultiplier = 1;
    /// The running coin event's multiplier (coins ×4), or 1.
    float eventMultiplier = 1;
    /// The speed step the kill pays at; 1 when the step does not count.
    int speedStep = 1;
    /// The gold multiplier of the ability behind the kill (the vortex's, the rope hook's), or 1.
    int abilityMultiplier = 1;
};

/// Coins the kill drops, before the draw turns them into whole coins and gemstones.
float KillCoins(const KillPrice& kill);

/// Gold the kill pays for drawn coins worth `coinsValue`.
double KillGold(const KillPrice& kill, double coinsValue);

} // namespace vellomir
