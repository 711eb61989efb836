/*
 * Shuffles a section's indices, then spends a running balance, one unit per enemy, to decide how
 * many stay.
 */
#include "runner/WaveDensity.h"

#include <algorithm>
#include <numeric>

namespace vellomir {

WaveDensity::Result WaveDensity::Thin(int enemyCount, float density, float& enemiesToSpawn,
                                      const RandomDraws& random) {
    Result result;
    result.order.resize(static_cast<std::size_t>(std::max(enemyCount, 0)));
    std::iota(result.order.begin(), result.order.end(), 0);
    for (int i = 0; i + 1 < enemyCount; ++i) {
        const int j = i + random.below(enemyCount - i);
        std::swap(result.order[static_cast<std::size_t>(i)], result.order[static_cast<std::size_t>(j)]);
    }
    enemiesToSpawn += density * static_cast<float>(enemyCount);
    enemiesToSpawn += random.range(0.0f, balanceJitter);
    // With at least one enemy, this floor makes the loop run once; it also cancels any larger
    // debt.
    enemiesToSpawn = std::max(enemiesToSpawn, 1.0f);
    // A balance of 2.8 with five enemies keeps three and carries -0.2 into the next section.
    for (int i = 0; i < enemyCount && enemiesToSpawn > 0; ++i) {
        ++result.kept;
        enemiesToSpawn -= 1;
    }
    return result;
}

} // namespace vellomir
