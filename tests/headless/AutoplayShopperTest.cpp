#include "headless/Autoplayer.h"
#include "progression/Building.h"
#include "progression/EconomyFixture.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeTier.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The shipped buildings with rows of their own, and one research tier of a single income step whose
// price the test sets (tier 0 honours a hand-set price).
class AutoplayShopping : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        buildings.UseCatalogue(BuildingCatalogue::Load(BuildingCatalogue::DefaultPath()));
        buildings.CreateRows();
    }
    void Build(double stepPrice) {
        ResearchUpgradeEntry step;
        step.maxStep = 1;
        step.priceBase = stepPrice;
        step.upgradeVariable.upgradeType = UpgradeType::gps;
        step.upgradeVariable.SetSubType(1);
        step.upgradeVariable.incrementBy = 0.1f;
        ResearchTierEntry tier;
        tier.basePriceNotation = 1;
        tier.pricePowerBy = 1.5f;
        tier.upgrades = {step};
        ResearchCatalogue catalogue;
        catalogue.tiers = {tier};
        research.UseCatalogue(catalogue);
        research.OnEnable();
        research.Setup();
        buildings.Setup();
        BuildingManager::state().incomeRecalculateForce = true;
        buildings.FrameUpdate(0.0f);
    }
    // Seconds of play (one call a second, as a session makes them) until the first Farm is bought.
    int SecondsUntilTheFirstFarm(AutoplayPolicy policy) {
        Autoplayer autoplayer(policy, clock.Now());
        int seconds = 0;
        while (FarmLevel() == 0 && seconds < 4000) {
            ++seconds;
            autoplayer.EverySecond(clock.Now());
        }
        return seconds;
    }
    bool StepBought() { return research.tiers[0]->upgrades[0]->upgradeDone; }
    int FarmLevel() { return record().buildingLevel[0]; }

    BuildingManager buildings;
    UpgradeManager research;
};

// 100 gold, the Farm at 4 and rising 19 % a level, an income step at 50: the greedy player buys Farm
// levels from the cheapest up and never reaches the step; best-payback takes the step (worth twenty
// levels) first and spends the rest on Farms. Either visit ends when the gold covers nothing more.
TEST_F(AutoplayShopping, GreedyBuysFarmsFromTheCheapestUpAndMissesTheStep) {
    Build(50.0);
    record().GoldIncrease(100.0);
    const int presses = AutoplayShopper(AutoplayPolicy::greedyCheapest).Shop(buildings, research, 1.0);
    EXPECT_FALSE(StepBought());
    EXPECT_EQ(presses, FarmLevel());
    EXPECT_EQ(FarmLevel(), 10) << "ten levels cost 4 × (1.19^10 − 1) / 0.19 = 98.8 gold";
    EXPECT_FALSE(AutoplayShopper::AnythingAffordable(buildings, research));
}

TEST_F(AutoplayShopping, BestPaybackTakesTheStepWorthTwentyLevelsFirst) {
    Build(50.0);
    record().GoldIncrease(100.0);
    const int presses = AutoplayShopper(AutoplayPolicy::bestPayback).Shop(buildings, research, 1.0);
    EXPECT_TRUE(StepBought());
    EXPECT_EQ(FarmLevel(), 6) << "the 50 gold left buy six levels, 4 × (1.19^6 − 1) / 0.19 = 38.7 gold";
    EXPECT_EQ(presses, 7);
    EXPECT_FALSE(AutoplayShopper::AnythingAffordable(buildings, research));
}

// A Farm at level 60 pays its price back only in days; the Blacksmith, just discovered, would pay back
// within hours but needs more than two hours of saving first. Waiting that long buys nothing meanwhile,
// so the player takes the Farm level the gold covers now.
TEST_F(AutoplayShopping, BestPaybackDoesNotSitOnGoldForALevelFarOutOfReach) {
    record().buildingLevel[0] = 60;
    Build(1e30);
    for (int id = 1; id < BuildingManager::buildingCount; ++id) {
        record().buildingDiscovered[static_cast<std::size_t>(id)] = id == 4;
    }
    const double farmPrice = buildings.ReturnBuildingCost(0, 0);
    ASSERT_LT(farmPrice, buildings.ReturnBuildingCost(4, 0));
    record().GoldIncrease(farmPrice);
    const double incomePerSecond = 100.0;
    ASSERT_GT((buildings.ReturnBuildingCost(4, 0) - farmPrice) / incomePerSecond, 7200.0);
    EXPECT_EQ(AutoplayShopper(AutoplayPolicy::bestPayback).Shop(buildings, research, incomePerSecond), 1);
    EXPECT_EQ(FarmLevel(), 61);
}

TEST_F(AutoplayShopping, NothingIsBoughtWithoutTheGold) {
    Build(50.0);
    record().GoldIncrease(3.9);
    EXPECT_FALSE(AutoplayShopper::AnythingAffordable(buildings, research));
    EXPECT_EQ(AutoplayShopper(AutoplayPolicy::greedyCheapest).Shop(buildings, research, 1.0), 0);
    EXPECT_DOUBLE_EQ(record().gold, 3.9);
    record().GoldIncrease(0.1);
    EXPECT_TRUE(AutoplayShopper::AnythingAffordable(buildings, research)) << "the Farm at exactly 4";
}

TEST_F(AutoplayShopping, TheKeenPlayerShopsAtTheFirstSecond) {
    Build(1e9);
    record().GoldIncrease(10.0);
    EXPECT_EQ(SecondsUntilTheFirstFarm(AutoplayPolicy::bestPayback), 1);
}

TEST_F(AutoplayShopping, TheIdlePlayerShopsOnlyOnceAnHourHasPassed) {
    Build(1e9);
    record().GoldIncrease(10.0);
    EXPECT_EQ(SecondsUntilTheFirstFarm(AutoplayPolicy::idleHourly), 3600);
}

} // namespace
} // namespace vellomir
