#pragma once

#include "enemies/CoinDrop.h"

namespace vellomir {

class Upgrades;
struct PlayerData;

/// What one kill drops: how many coins, which of them turned out gemstones, and their gold value
/// before the runner's multipliers.
struct KillReward {
    int quantity = 0;
    CoinTally tally;
    double incomeBase = 0;

    /// Turns `coins` (base plus extras, after the event and critical multipliers) into coins and
    /// gemstones with the game's random source, each worth `coinValue` or its gemstone multiple.
    /// With `noCoins` (a holiday firefly) nothing drops and nothing is drawn.
    static KillReward Draw(float coins, bool noCoins, const Upgrades& upgrades, double coinValue);

    /// Adds the drop to the record's coin and gemstone counters.
    void Count(PlayerData& data) const;
};

} // namespace vellomir
