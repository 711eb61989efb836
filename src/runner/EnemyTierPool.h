#pragma once

#include "runner/RandomDraws.h"

#include <cmath>
#include <vector>

namespace vellomir {

/// The enemy sections the normal waves draw from. Tier 0 always starts the pool; every unlocked
/// research tier that brings enemies first displaces 60 % of the pool (chosen at random, rounded
/// up) and then joins it in full, so the newest enemies are always there and the old ones thin out.
struct EnemyTierPool {
    static constexpr float displacedShare = 0.6f;

    template <class Section>
    static std::vector<Section> Build(const std::vector<std::vector<Section>>& tiers, int tierEnemiesUnlocked,
                                      const RandomDraws& random) {
        std::vector<Section> pool;
        if (tiers.empty()) {
            return pool;
        }
        pool = tiers.front();
        const int tierCount = static_cast<int>(tiers.size());
        for (int tier = 1; tier <= tierEnemiesUnlocked && tier < tierCount; ++tier) {
            const int displaced =
                static_cast<int>(std::ceil(displacedShare * static_cast<float>(pool.size())));
            for (int removed = 0; removed < displaced && !pool.empty(); ++removed) {
                pool.erase(pool.begin() + random.below(static_cast<int>(pool.size())));
            }
            pool.insert(pool.end(), tiers[static_cast<std::size_t>(tier)].begin(),
                        tiers[static_cast<std::size_t>(tier)].end());
        }
        return pool;
    }
};

} // namespace vellomir
