/*
 * Plays a session up to one bought building, ascends, and reads the player record again to see
 * what was reset, kept or granted.
 */
#include "SessionFixture.h"
#include "progression/Ascending.h"
#include "progression/BuildingManager.h"
#include "progression/Upgrade.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class AscensionSession : public SessionFixture {};

TEST_F(AscensionSession, AnAscensionStartsTheRunAgainWithThePermanentResearchAndTheElixirBonus) {
    MakeFirstChoice();
    Play(1);
    // This reference is read again after the ascension, so ascending must reset the record in
    // place.
    PlayerData& record = *Data::data();
    record.GoldIncrease(1e9);
    Play(0.1); // the shop quotes the purchase in its next frame
    BuildingManager::instance()->BuyBuilding(0);
    record.upgrades[0][0] = 1; // swift feet, a permanent research step
    // Without a level bought here, the zero expected afterwards would prove nothing.
    ASSERT_GT(record.buildingLevel[0], 0);

    Ascending::instance()->Ascend(true);
    Play(1);

    EXPECT_EQ(record.buildingLevel[0], 0);
    EXPECT_EQ(record.GoldNow(), 0);
    EXPECT_NEAR(record.ElixirNow(), 9.12, 0.01);
    // The bonus is a hundredth of the elixir: 9.12 * 0.01 = 0.0912.
    EXPECT_NEAR(record.elixirBonusGps, 0.0912f, 1e-3);
    EXPECT_EQ(record.upgrades[0][0], 1) << "permanent research completes itself after the first ascension";
    EXPECT_TRUE(Upgrade::state().upgrade.speedStepUnlocked);
    EXPECT_EQ(record.ascendedTimesLifetime, 1);
    EXPECT_NEAR(Ascending::instance()->elixirGotThisAscension, 9.12, 0.01);
}

} // namespace
} // namespace vellomir
