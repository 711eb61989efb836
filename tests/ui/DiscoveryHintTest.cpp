/*
 * Checks which building the discovery hint names, given a function that tells whether a building
 * is shown. The cases cover a plain run of shown buildings, the stop at the Treasury and a gap in
 * the run.
 */
#include "ui/DiscoveryHint.h"

#include "progression/BuildingManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace vellomir {
namespace {

struct HintCase {
    const char* what;
    int shownUpTo; // buildings 0..shownUpTo are shown, the rest are not
    // Empty when no building should be named.
    std::optional<int> named;
};

TEST(DiscoveryHint, NamesTheBuildingBeforeTheFirstOneNotShownButNeverLeadsToTheTreasury) {
    constexpr int treasury = BuildingManager::treasuryIndex;
    // With 0 to 2 shown, 3 is the first one hidden and 2 is named. With the run ending at treasury
    // - 1, the first hidden one is the Treasury itself, so nothing is named.
    const HintCase cases[] = {
        {"only the first building", 0, 0},
        {"three shown", 2, 2},
        {"all up to the one before the Treasury", treasury - 2, treasury - 2},
        {"all before the Treasury: the Treasury comes from research", treasury - 1, std::nullopt},
        {"the Treasury and after shown", treasury + 3, std::nullopt},
    };
    for (const HintCase& c : cases) {
        EXPECT_EQ(DiscoveryHintBuilding([&c](int building) { return building <= c.shownUpTo; }), c.named)
            << c.what;
    }
}

TEST(DiscoveryHint, AGapNamesTheBuildingBeforeTheGap) {
    // Buildings 5 and up are shown here, yet the search stops at 4 and names 3.
    EXPECT_EQ(DiscoveryHintBuilding([](int building) { return building != 4; }), 3);
}

} // namespace
} // namespace vellomir
