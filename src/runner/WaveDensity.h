#pragma once

#include "runner/RandomDraws.h"

#include <vector>

namespace vellomir {

/// Thins a placed enemy section out to the current wave density. The owed balance carries over
/// from section to section, fractions and debts included, and every thinned section keeps at
/// least one enemy.
struct WaveDensity {
    /// Random extra added to the balance of every section.
    static constexpr float balanceJitter = 0.2f;

    struct Result {
        /// Indices into the section's enemies, in the shuffled order: the first `kept` stay.
        std::vector<int> order;
        int kept = 0;
    };

    /// Shuffles `enemyCount` enemies and decides how many of them stay; updates `enemiesToSpawn`.
    static Result Thin(int enemyCount, float density, float& enemiesToSpawn, const RandomDraws& random);
};

} // namespace vellomir
