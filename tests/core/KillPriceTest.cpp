/*
 * Prices kills with KillCoins and KillGold and shows that the two follow different multipliers:
 * extras, the event and a critical hit shape the coins, while the speed step and the ability shape
 * the gold.
 */
#include "core/KillPrice.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The gold is worked out for a fixed ten coins, not for the row's own coins, so the two results
// are checked independently.
struct PriceCase {
    const char* what;
    KillPrice kill;
    float coins;
    double goldForTenCoins;
};

TEST(KillPrice, CoinsAndGoldFollowKindExtrasEventCriticalSpeedStepAndAbility) {
    // Extras are added before anything multiplies: the hellhound's 5 + 1 coins times 4 make 24,
    // and the shield bearer's 21 times 4 times 3 make 252.
    const PriceCase cases[] = {
        {"a plain samurai", {EnemyType::samurai, 1, 0, false, 2, 1, 1, 1}, 1, 10},
        {"research extras add to the kind's coins",
         {EnemyType::spearman, 16, 2.5f, false, 2, 1, 1, 1},
         18.5f,
         10},
        {"the coin event multiplies coins and extras",
         {EnemyType::hellhound, 5, 1, false, 2, 4, 1, 1},
         24,
         10},
        {"a critical hit multiplies after the event",
         {EnemyType::shieldBearer, 21, 0, true, 3, 4, 1, 1},
         252,
         10},
        {"a miss of the critical leaves its multiplier out",
         {EnemyType::samurai, 1, 0, false, 3, 1, 1, 1},
         1,
         10},
        {"the speed step multiplies the gold, not the coins",
         {EnemyType::samurai, 1, 0, false, 2, 1, 7, 1},
         1,
         70},
        {"the ability multiplies on top of the step", {EnemyType::samurai, 1, 0, false, 2, 1, 3, 5}, 1, 150},
        {"a firefly's event drop", {EnemyType::firefly, 40, 0, true, 2, 1, 12, 1}, 80, 120},
    };
    for (const PriceCase& c : cases) {
        EXPECT_FLOAT_EQ(KillCoins(c.kill), c.coins) << c.what;
        EXPECT_DOUBLE_EQ(KillGold(c.kill, 10.0), c.goldForTenCoins) << c.what;
    }
}

TEST(KillPrice, AKillOfNoCoinsPaysNothingWhateverItsMultipliers) {
    const KillPrice nothing{EnemyType::firefly, 0, 0, true, 2, 4, 20, 5};
    EXPECT_EQ(KillCoins(nothing), 0.0f);
    EXPECT_EQ(KillGold(nothing, 0.0), 0.0);
}

} // namespace
} // namespace vellomir
