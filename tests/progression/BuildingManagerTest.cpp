/*
 * Plays the building economy through BuildingManager and its rows: discovery, income, quotes,
 * purchases, held buttons and auto-buy. A test writes levels, gold and bonuses straight into the
 * shared record and state objects, calls Setup, runs frames, and then reads the results back from
 * the same places. The order matters, because Setup takes the starting levels into account and a
 * purchase relies on the quote made by an earlier frame. Amounts of gold are often chosen to sit
 * exactly on a price, so a small change in pricing or income shows up.
 */
#include "localization/SettingsManager.h"
#include "progression/Building.h"
#include "progression/EconomyFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vellomir {
namespace {

// Sum of the prices of `count` levels of a building from `level` on, each at its own level.
double PriceOfLevels(double priceBase, int level, int count) {
    double total = 0.0;
    for (int k = 0; k < count; ++k) {
        // For example, two levels of the Farm from level 0 cost 4 + 4.76 = 8.76.
        total += priceBase * std::pow(1.19, level + k);
    }
    return total;
}

// Fixture with the shipped catalogue loaded and the rows created. Setup is left to each test, so
// that it runs after the test has placed its levels and gold.
class Buildings : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Fixed words for the labels, so that texts such as "Level 10/25" and "Buy x10" can be
        // compared whole.
        SettingsManager::state().levelTranslation = "Level";
        SettingsManager::state().buyTranslation = "Buy";
        manager.UseCatalogue(BuildingCatalogue::Load(BuildingCatalogue::DefaultPath()));
        manager.CreateRows();
        UpgradeManager::RecalculateModifiers();
    }

    /// One frame of play.
    void Frame(float deltaTime = 0.02f) {
        // The manager and then every row get the same time step, so income and held buttons
        // advance together.
        manager.FrameUpdate(deltaTime);
        for (Building* row : manager.buildings) {
            row->FrameUpdate(deltaTime);
        }
    }
    /// A frame that recomputes every income.
    void ForcedFrame() {
        // The flag asks for the incomes at once instead of at the five-second mark. With a step of
        // zero no gold is paid out, so only the rates change.
        BuildingManager::state().incomeRecalculateForce = true;
        Frame(0.0f);
    }
    void SetLevel(int id, int level) {
        // Writes the level without paying for it or touching any total. Levels are stored in 16
        // bits, so a value outside 0 to 65535 would wrap.
        record().buildingLevel[static_cast<std::size_t>(id)] = static_cast<std::uint16_t>(level);
    }
    int Level(int id) { return record().buildingLevel[static_cast<std::size_t>(id)]; }
    Building& Row(int id) { return *manager.buildings[static_cast<std::size_t>(id)]; }

    BuildingManager manager;
};

TEST_F(Buildings, FreshGameShowsOnlyTheFarmAndTheNextBuildingOnceTheFarmIsOwned) {
    manager.Setup();
    // With the upgrades tab open, the row that appears later cannot be due to the player looking
    // at the building list.
    EconomyInputs::state().activeMenuTab = MenuTabs::upgrades;
    Frame();
    EXPECT_TRUE(Row(0).shown);
    EXPECT_FALSE(Row(1).shown);
    EXPECT_FLOAT_EQ(manager.imageButtonSideMenuAlpha, BuildingManager::hiddenSideMenuAlpha);

    // Exactly the Farm's base price: having just enough already counts as affordable.
    record().GoldIncrease(4.0);
    Frame();
    EXPECT_EQ(manager.sideMenuUnlockAnimationsPlayed, 1); // the first building became affordable
    EXPECT_FLOAT_EQ(manager.imageButtonSideMenuAlpha, 1.0f);
    manager.BuyBuilding(0);
    ASSERT_EQ(Level(0), 1);
    EXPECT_TRUE(manager.buttonUpgradesShown);
    Frame(); // the purchase forced a recomputation: discovery runs on any tab
    EXPECT_TRUE(Row(1).shown);
    EXPECT_TRUE(record().buildingDiscovered[1]);
    EXPECT_FALSE(Row(2).shown);
}

TEST_F(Buildings, TreasuryStaysHiddenUntilResearchUnlocksIt) {
    // Buildings 0 to 14 are owned and discovered, which leaves the research as the one thing that
    // keeps building 15 hidden.
    for (int id = 0; id < 15; ++id) {
        SetLevel(id, 300);
        record().buildingDiscovered[static_cast<std::size_t>(id)] = true;
    }
    manager.Setup();
    ForcedFrame();
    EXPECT_FALSE(Row(15).shown);
    EXPECT_EQ(BuildingManager::state().buildingsDiscovered, 15);

    Upgrade::state().upgrade.Apply(UpgradeTypeBuilding::BuildingTreasuryUnlock);
    ForcedFrame();
    EXPECT_TRUE(Row(15).shown);
    EXPECT_EQ(BuildingManager::state().buildingsDiscovered, 16);
}

struct IncomeCase {
    int level;
    double gpsRaw;
};

TEST_F(Buildings, MilestonesDoubleTheIncomeAtTheirLevels) {
    // The farm earns 0.1 per level, doubled at 10, 25, 50, 100 and every 50 levels after.
    const IncomeCase cases[] = {{1, 0.1},   {9, 0.9},   {10, 2.0},    {24, 4.8},    {25, 10.0},
                                {50, 40.0}, {99, 79.2}, {100, 160.0}, {149, 238.4}, {150, 480.0}};
    manager.Setup();
    // The cases sit on both sides of a milestone. Level 149 gives 149 × 0.1 × 16 = 238.4, and
    // level 150, one doubling further, gives 150 × 0.1 × 32 = 480.
    for (const IncomeCase& c : cases) {
        SetLevel(0, c.level);
        ForcedFrame();
        EXPECT_NEAR(record().gpsRaw, c.gpsRaw, 1e-9) << "level " << c.level;
        // No temporary boost is active here, so the full income equals the raw one.
        EXPECT_NEAR(record().gpsFull, c.gpsRaw, 1e-9) << "level " << c.level;
    }
}

TEST_F(Buildings, ReachingAMilestonePlaysTheDoublingButTheFirstLevelDoesNot) {
    record().GoldIncrease(1e6);
    manager.Setup();
    Frame();
    manager.BuyBuilding(0); // 0 -> 1
    EXPECT_EQ(Row(0).profitBoostAnimationsPlayed, 0);
    EXPECT_EQ(Row(0).levelUpAnimationsPlayed, 1);
    SetLevel(0, 9);
    // Level 9 was written directly into the record, so Setup and a frame bring the manager and the
    // row up to date before the next purchase.
    manager.Setup();
    Frame();
    manager.BuyBuilding(0); // 9 -> 10
    // The counter runs over the whole test: a value of 1 means the step from 9 to 10 played the
    // animation and the step from 0 to 1 did not.
    EXPECT_EQ(Row(0).profitBoostAnimationsPlayed, 1);
    EXPECT_EQ(Row(0).textLevel, "Level 10/25");
}

TEST_F(Buildings, IncomeMultipliesEveryBonusInTurn) {
    SetLevel(1, 10); // lumberyard: 1 per level, doubled at 10 -> 20
    record().elixirBonusGps = 0.5f;
    record().infiniteBonusGpsLevel = 5;
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 1.0f, {0, 0, UpgradeList::Source::upgrade}); // x2
    Upgrade::state().upgrade.Apply(UpgradeTypeBuilding::BuildingGpsForEveryBuildingLevelMultiplier,
                                   0.01f); // 10 levels: x1.1
    Upgrade::state().upgrade.Apply(UpgradeTypeBuilding::BuildingGpsForEveryBuildingMilestoneMultiplier,
                                   0.5f);                                           // 1 milestone: x1.5
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsExtraForAchievements, 0.02f); // 5 achievements: x1.1
    Upgrade::state().upgrade.Apply(UpgradeTypeElixir::MpsBonusUnlocked);            // elixir: x1.5
    EconomyInputs::state().achievementsDone = 5;
    EconomyInputs::state().increaseMpSByEffective = 1.0f;  // firefly event: x2, only in the full income
    EconomyInputs::state().shopGpsBoostByEffective = 3.0f; // store boost: x3
    EconomyInputs::state().christmasActive = true;
    EconomyInputs::state().snowStormGpsBoostByEffective = 0.5f; // x1.5
    // Has to follow the Apply calls, so that the modifiers are worked out with all of them in
    // place.
    UpgradeManager::RecalculateModifiers();
    manager.Setup();
    ForcedFrame();
    // Comes to 119.79 gold per second. The event, the store boost and the snow storm then multiply
    // it by 2 × 3 × 1.5 = 9, which gives a full income of 1078.11.
    const double raw = 20.0 * 2.0 * 1.1 * 1.5 * 1.1 * 1.5 * 1.1; // the last: 5 levels of the income skill
    // The tolerance is relative because several bonuses are single precision and their rounding
    // grows with the income.
    EXPECT_NEAR(record().gpsRaw, raw, raw * 1e-6);
    EXPECT_NEAR(record().gpsFull, raw * 2.0 * 3.0 * 1.5, raw * 1e-5);
    EXPECT_NEAR(BuildingManager::state().moneyPerSecond, record().gpsFull, 1e-9);
}

TEST_F(Buildings, IncomeBonusesPastTheLargestFloatKeepTheIncomeAndTheGoldFinite) {
    SetLevel(1, 10);                        // lumberyard: 20 gold per second before bonuses
    for (int tier = 0; tier < 40; ++tier) { // 10^40 as one product
        // Each pass uses another tier, so the forty bonuses of x10 stand side by side and
        // multiply.
        Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 9.0f, {tier, 0, UpgradeList::Source::upgrade});
    }
    UpgradeManager::RecalculateModifiers();
    manager.Setup();
    ForcedFrame();
    // The forced frame paid nothing, having no length. This one lasts a second, so the huge income
    // really reaches the gold.
    Frame(1.0f);
    // The combined bonus is held at the largest float, about 3.4e38. Multiplied by 20 in double
    // precision it is about 6.8e39, which a float could not hold.
    const double held = 20.0 * static_cast<double>(std::numeric_limits<float>::max());
    EXPECT_NEAR(record().gpsRaw, held, held * 1e-6);
    EXPECT_TRUE(std::isfinite(record().gpsFull));
    EXPECT_TRUE(std::isfinite(record().GoldNow()));
    EXPECT_GT(record().GoldNow(), 0.0);
}

TEST_F(Buildings, GoldFlowsEveryFrameWhileIncomesAreRecomputedEveryFiveSeconds) {
    SetLevel(0, 10); // 2 gold per second
    manager.Setup();
    // The first frame computes the income and pays for its own half second: 0.5 × 2 = 1.
    Frame(0.5f);
    EXPECT_NEAR(record().GoldNow(), 1.0, 1e-9);
    // A bonus that arrives without a recomputation request waits for the five-second mark.
    Upgrade::state().upgrade.Apply(UpgradeTypeGps::GpsMod, 1.0f, {0, 0, UpgradeList::Source::upgrade});
    // Set by hand so that the doubled modifier is in place without a request to recompute the
    // incomes.
    Upgrade::state().upgrade.gpsMod = 2.0f;
    Frame(1.0f);
    EXPECT_NEAR(record().GoldNow(), 3.0, 1e-9);
    // Only 4.75 seconds have passed since the recomputation, so this frame still pays the old rate
    // of 2. The steps used here are exact in binary, so the sum meets five seconds without
    // rounding error.
    Frame(3.75f);
    EXPECT_NEAR(record().gpsRaw, 2.0, 1e-9);
    Frame(0.25f); // five seconds since the recomputation of the first frame
    EXPECT_NEAR(record().gpsRaw, 4.0, 1e-9);
    // The last quarter second is paid at 4, not 2: in the frame that reaches the mark, the incomes
    // are recomputed before the gold is added. The total is 3 + 7.5 + 1 = 11.5.
    EXPECT_NEAR(record().GoldNow(), 3.0 + 3.75 * 2.0 + 0.25 * 4.0, 1e-9);
    EXPECT_NEAR(record().gpsFullMaxLifetime, 4.0, 1e-9);
    EXPECT_NEAR(record().goldMaxAscension, record().GoldNow(), 1e-9);
}

TEST_F(Buildings, UnaffordableQuoteIgnoresPresses) {
    record().GoldIncrease(3.99);
    manager.Setup();
    Frame();
    EXPECT_FALSE(Row(0).buyButtonAffordable);
    manager.BuyBuilding(0);
    EXPECT_EQ(Level(0), 0);
    EXPECT_NEAR(record().GoldNow(), 3.99, 1e-9);
    // A refused press changes nothing, so it asks for no save either.
    EXPECT_FALSE(SaveRequested());
}

TEST_F(Buildings, EveryLevelIsPaidAtItsOwnPrice) {
    // Chosen before the frame runs, since that frame makes the quote which the purchase uses.
    UIButtonBuyQuantity::state().buyQuantity = BuyQuantity::x10;
    // About 98.84 gold, the ten prices from 4 up to about 19.14. Ten times the first price would
    // be only 40, so a purchase at one flat price would leave gold over.
    record().GoldIncrease(PriceOfLevels(4.0, 0, 10));
    manager.Setup();
    Frame(0.0f);
    EXPECT_TRUE(Row(0).buyButtonAffordable);
    EXPECT_EQ(Row(0).textBuyQuantity, "Buy x10");
    manager.BuyBuilding(0);
    EXPECT_EQ(Level(0), 10);
    EXPECT_NEAR(record().GoldNow(), 0.0, 1e-9);
    EXPECT_EQ(BuildingManager::runState().highestQuantityBought, 10);
    EXPECT_EQ(record().buildingsOwnedLifetime, 10);
    EXPECT_EQ(record().buildingsOwnedAscension, 10);
}

TEST_F(Buildings, PurchaseThatRunsShortPartWayKeepsEveryTotal) {
    UIButtonBuyQuantity::state().buyQuantity = BuyQuantity::x10;
    record().GoldIncrease(PriceOfLevels(4.0, 0, 10));
    manager.Setup();
    Frame(0.0f);
    ASSERT_TRUE(manager.Quote(0).affordable);
    // Gold spent elsewhere between the quote and the press: nine levels are still paid for.
    record().GoldDecrease(1.0);
    manager.BuyBuilding(0);
    EXPECT_EQ(Level(0), 9);
    EXPECT_NEAR(record().GoldNow(), PriceOfLevels(4.0, 9, 1) - 1.0, 1e-9);
    // All the totals count the nine levels paid for, not the ten that were quoted.
    EXPECT_EQ(BuildingManager::state().buildingsTotal, 9);
    EXPECT_EQ(record().buildingsOwnedLifetime, 9);
    EXPECT_EQ(record().buildingLevelMaxHad[0], 9);
    EXPECT_EQ(BuildingManager::runState().highestQuantityBought, 9);
    EXPECT_EQ(Row(0).textLevel, "Level 9/10");
    EXPECT_TRUE(SaveRequested());
    // Still set because no frame has run since the purchase; the next one will use it.
    EXPECT_TRUE(BuildingManager::state().incomeRecalculateForce);
    EXPECT_FALSE(manager.Quote(0).affordable); // re-quoted at once
}

TEST_F(Buildings, NextMilestoneFromLevel37BuysThirteenLevels) {
    SetLevel(3, 37);
    UIButtonBuyQuantity::state().buyQuantity = BuyQuantity::xNext;
    record().GoldIncrease(PriceOfLevels(29800.0, 37, 13));
    manager.Setup();
    // Building 3 already earns at level 37. A step of zero adds no income, so the gold stays at
    // exactly the price of thirteen levels.
    Frame(0.0f);
    EXPECT_EQ(manager.quantityToBuy[3], 13);
    manager.BuyBuilding(3);
    EXPECT_EQ(Level(3), 50);
}

TEST_F(Buildings, SixCostReductionsLeaveFortyPercentOfEveryPrice) {
    for (int level = 0; level < 6; ++level) {
        Upgrade::state().upgrade.Apply(UpgradeTypeBuilding::BuildingCostDecreaseLevel);
    }
    // One building above level 0 shows that the reduction applies to the grown price as well as to
    // the base price.
    SetLevel(5, 12);
    for (int id = 0; id < BuildingManager::buildingCount; ++id) {
        const double full = BuildingManager::state().buildingPriceBase[static_cast<std::size_t>(id)] *
                            std::pow(1.19, Level(id));
        // The reduction factor is single precision, so the ratio misses 0.4 by a few
        // hundred-millionths.
        EXPECT_NEAR(manager.ReturnBuildingCost(id, 0) / full, 0.4, 1e-7) << id;
    }
}

TEST_F(Buildings, SelectorUnlocksOnThePurchaseReachingThirtyLevels) {
    SetLevel(0, 29);
    record().GoldIncrease(1e9);
    manager.Setup();
    EXPECT_TRUE(UIButtonBuyQuantity::state().unlocked); // more than 25 levels at set-up
    EXPECT_FALSE(UIButtonBuyQuantity::state().unlockAnimated);

    // Locked again by hand, because Setup has already opened the selector and the purchase would
    // have nothing left to unlock. The animation flag tells the two ways apart: Setup unlocks
    // silently, a purchase does not.
    UIButtonBuyQuantity::state().unlocked = false;
    Frame();
    manager.BuyBuilding(0);
    EXPECT_TRUE(UIButtonBuyQuantity::state().unlocked);
    EXPECT_TRUE(UIButtonBuyQuantity::state().unlockAnimated);
}

TEST_F(Buildings, SelectorIsUnlockedAtSetUpAfterAnyAscensionOrWithMoreThan25Levels) {
    // Pairs of Farm level and lifetime ascensions. Level 25 is not enough and 26 is, while a
    // single ascension suffices without any level.
    const std::pair<int, int> cases[] = {{25, 0}, {26, 0}, {0, 1}};
    const bool unlocked[] = {false, true, true};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Cleared on each pass, or the unlock from the second case would still stand in the third
        // and hide a failure.
        UIButtonBuyQuantity::state().unlocked = false;
        SetLevel(0, cases[i].first);
        record().ascendedTimesLifetime = cases[i].second;
        manager.Setup();
        EXPECT_EQ(UIButtonBuyQuantity::state().unlocked, unlocked[i]) << i;
    }
}

TEST_F(Buildings, NewMilestoneTellsTheResearchToRecheck) {
    int rechecks = 0;
    upgradeEvents.OnUpgradeModifierRecalculate.Subscribe([&] { ++rechecks; });
    SetLevel(0, 8);
    record().GoldIncrease(1e6);
    manager.Setup();
    Frame();
    manager.BuyBuilding(0); // 9: no milestone
    EXPECT_EQ(rechecks, 0);
    Frame();
    manager.BuyBuilding(0); // 10: the first milestone
    EXPECT_EQ(rechecks, 1);
    EXPECT_EQ(BuildingManager::state().buildingMilestonesTotal, 1);
}

TEST_F(Buildings, IndexOutsideTheBuildingsIsRefusedWithALogLine) {
    manager.Setup();
    // The valid indices are 0 to 15, so these are the nearest wrong ones on either side.
    manager.BuyBuilding(16);
    manager.BuyBuilding(-1);
    EXPECT_EQ(manager.CalculateIncome(25, true, false), 0.0);
    // A refused index gets the same answers as a bad catalogue entry: no income and a price that
    // cannot be paid.
    EXPECT_TRUE(std::isinf(manager.ReturnBuildingCost(99, 0)));
    // Two purchases, one income and one price: each refused call writes exactly one line.
    EXPECT_EQ(ErrorLog::CountContaining("Bad building index ("), 4u);
}

TEST_F(Buildings, TapBuysOnReleaseAndHoldBuysTwiceAfterHalfASecondThenEveryTenth) {
    record().GoldIncrease(1e9);
    manager.Setup();
    Frame();
    Row(0).ButtonActive(true);
    Frame(0.1f);
    Row(0).ButtonActive(false);
    EXPECT_EQ(Level(0), 1);

    Row(0).ButtonActive(true);
    Frame(0.3f);
    EXPECT_EQ(Level(0), 1);
    Frame(0.25f); // 0.55 s held
    // Passing half a second buys two levels at once, from 1 to 3. From then on each further tenth
    // of a second buys one.
    EXPECT_EQ(Level(0), 3);
    Frame(0.1f);
    EXPECT_EQ(Level(0), 4);
    Frame(0.1f);
    EXPECT_EQ(Level(0), 5);
    // Letting go after a hold is not a tap: it buys no extra level, and the repeat stops.
    Row(0).ButtonActive(false);
    Frame(0.5f);
    EXPECT_EQ(Level(0), 5);
}

TEST_F(Buildings, ScrollingTheListWhileHoldingBuysNothing) {
    record().GoldIncrease(1e9);
    manager.Setup();
    Frame();
    Row(0).ButtonActive(true);
    // The row has moved since the press began. The 0.6 seconds that follow would otherwise be long
    // enough to count as a hold and buy.
    Row(0).yCoordinate = 60.0f;
    Frame(0.6f);
    Row(0).ButtonActive(false);
    EXPECT_EQ(Level(0), 0);
}

TEST_F(Buildings, ListThatStartsToScrollUnderAPressBuysNothingEvenOnRelease) {
    record().GoldIncrease(1e9);
    manager.Setup();
    Frame();
    Row(0).ButtonActive(true);
    Row(0).ButtonSlide(); // the front end's list took the gesture over, however little it moved
    Frame(0.1f);
    Row(0).ButtonActive(false);
    EXPECT_EQ(Level(0), 0);
    // The slide spoils only the press during which it happened.
    Row(0).ButtonActive(true);
    Frame(0.1f);
    Row(0).ButtonActive(false);
    EXPECT_EQ(Level(0), 1); // the next press is a press again
}

TEST_F(Buildings, AutoBuyRestoresTheHighestLevelsAndThenTurnsItselfOff) {
    // Auto-buy aims for the highest level each building has ever had. Buildings with a record of 0
    // have nothing to restore.
    record().buildingLevelMaxHad[0] = 12;
    record().buildingLevelMaxHad[1] = 3;
    record().GoldIncrease(1e9);
    record().autoBuyBuildings = true;
    manager.Setup();
    // A single frame makes all fifteen purchases, twelve for building 0 and three for building 1.
    Frame();
    EXPECT_EQ(Level(0), 12);
    EXPECT_EQ(Level(1), 3);
    // This frame starts with nothing left to restore, and after it the option must be off.
    Frame();
    EXPECT_FALSE(record().autoBuyBuildings);
    EXPECT_TRUE(ErrorLog::Contains("Auto buy Buildings turned off; All buildings to max level had"));
}

} // namespace
} // namespace vellomir
