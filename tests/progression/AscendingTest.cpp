/*
 * Plays ascensions and purchases against a small skill tree and a real save folder. Gold put into
 * the record becomes elixir through Ascend, which also raises the production bonus and, for a
 * regular ascension, resets the run and saves. Elixir, keys and stars then open skills and
 * elements, which are bought by selecting one and pressing the buy button. Setup must run after
 * the catalogue is in place, because it replays what the record already owns into the shared
 * upgrade lists that Contribution reads.
 */
#include "progression/Ascending.h"

#include "persistence/SaveFileLoader.h"
#include "progression/EconomyFixture.h"
#include "progression/ElixirMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vellomir {
namespace {

// A small tree: 0 leads to 1 and 2, both lead to 3 (two prerequisites); 4 and 5 are the repeatable
// skills, in rows 4 and 2.
constexpr const char* kTree = R"({
 "skills": [
  {"id": 0, "row": 0, "debugTitle": "Root", "icon": "sprite-10",
   "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 0.5},
   "unlocks": [{"to": 1}, {"to": 2}]},
  {"id": 1, "row": 1, "debugTitle": "Left", "icon": "sprite-0",
   "upgradeVariable": {"upgradeType": "coin", "upgradeCoin": "CoinBaseValue", "incrementBy": 0.5},
   "unlocks": [{"to": 3}]},
  {"id": 2, "row": 1, "debugTitle": "Right", "icon": "sprite-10",
   "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1.0},
   "unlocks": [{"to": 3}]},
  {"id": 3, "row": 2, "debugTitle": "Join", "icon": "sprite-10",
   "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 2.0}},
  {"id": 4, "row": 4, "debugTitle": "Endless gold", "icon": "sprite-10",
   "upgradeVariable": {"upgradeType": "elixir", "upgradeElixir": "InfiniteBonusGps", "incrementBy": 0.02}},
  {"id": 5, "row": 2, "debugTitle": "Endless coin", "icon": "sprite-0",
   "upgradeVariable": {"upgradeType": "elixir", "upgradeElixir": "InfiniteBonusCoin", "incrementBy": 0.01}}
 ],
 "elements": [
  {"type": "aether", "icon": "sprite-6", "priceMultiplier": 1.5, "priceSecondLevel": 12000,
   "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1.0}},
  {"type": "wind", "icon": "sprite-11",
   "upgradeVariable": {"upgradeType": "coin", "upgradeCoin": "CoinBaseValue", "incrementBy": 0.25}},
  {"type": "fire", "icon": "sprite-12",
   "upgradeVariable": {"upgradeType": "critical", "upgradeCritical": "CriticalMultiplier", "incrementBy": 0.25}},
  {"type": "water", "icon": "sprite-6",
   "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1.0}}
 ]
})";

/// The gold that makes exactly this much elixir in one ascension.
double GoldFor(double elixir) {
    // Inverts the yield formula: elixir is the gold divided by elixirGoldDividedBy, raised to
    // elixirPowerBy, so the root is taken first and then multiplied back.
    return ElixirMath::elixirGoldDividedBy *
           std::pow(elixir, 1.0 / static_cast<double>(ElixirMath::elixirPowerBy));
}

class AscendingTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The catalogue goes in before Setup, which compares its skill count with the record and
        // replays purchases from it.
        ascending.UseCatalogue(SkillCatalogue::Parse(kTree, "tree.json"));
        // These callbacks only count calls, so a test can tell a regular ascension, which fires
        // each once, from a store ascension, which fires none.
        ascending.refreshRun = [this] { ++refreshes; };
        ascending.newZone = [this] { ++newZones; };
        upgradeEvents.OnAscending.Subscribe([this] { ++ascendingEvents; });
        ascending.Setup();
    }

    // The result is dereferenced at once, so the id has to be one of those in kTree, 0 to 5.
    const SkillEntry& Skill(int id) { return *ascending.Catalogue().Skill(id); }
    // ButtonBuySkill acts on the current selection, so the skill is selected first. A locked,
    // bought or too dear skill is refused silently, and tests look at the record to see what
    // happened.
    void Buy(int id) {
        ascending.UpdateUpgradeText(id, std::nullopt);
        ascending.ButtonBuySkill();
    }
    void BuyElement(ElementType type) {
        ascending.UpdateUpgradeText(std::nullopt, type);
        ascending.ButtonBuySkill();
    }
    /// The list contribution of a skill (tier −1) or element (tier −2), or 0.
    static float Contribution(const std::vector<UpgradeList>& list, int tier, int index) {
        // The first match is returned and nothing is summed, so a missing entry and one worth 0
        // look the same.
        for (const UpgradeList& entry : list) {
            if (entry.tier == tier && entry.index == index) {
                return entry.modifierFloat;
            }
        }
        return 0;
    }

    // The fixture's manager has no save key, so it never writes; this one does.
    SaveLoadManager saves{folder.Path(), files, clock, [] {
                              SaveLoadOptions options;
                              options.saveKey = "test key";
                              options.versionText = "1.0.0";
                              return options;
                          }()};
    Ascending ascending;
    int refreshes = 0;
    int newZones = 0;
    int ascendingEvents = 0;
};

TEST_F(AscendingTest, ABillionGoldShowsNineElixirAndPaysTheUnroundedAmount) {
    record().GoldIncrease(1e9);
    ascending.UpdateElixirToGet();
    // The amount is kept unrounded; nine is only what a player would be shown. The bonus is one
    // percent for each elixir, so 9.1201 gives 0.091201.
    EXPECT_NEAR(ascending.elixirToGet, 9.1201, 1e-4);
    EXPECT_NEAR(ascending.elixirBonusMPSToGet, 0.091201f, 1e-6);
    ascending.Ascend(true);
    EXPECT_NEAR(record().ElixirNow(), 9.1201, 1e-4);
    EXPECT_NEAR(record().elixirBonusGps, 0.091201f, 1e-6);
    EXPECT_NEAR(ascending.elixirGotThisAscension, 9.1201, 1e-4);
}

// The bonus follows the best single ascension and not the last one or the sum. A yield of 20 sets
// 0.20, 15 is lower and changes nothing, and 30 raises it to 0.30.
TEST_F(AscendingTest, YieldsOfTwentyFifteenAndThirtyLeaveTheBonusAtTwentyTwentyAndThirtyPercent) {
    const float bonusAfter[] = {0.20f, 0.20f, 0.30f};
    const double yields[] = {20, 15, 30};
    for (int i = 0; i < 3; ++i) {
        record().GoldIncrease(GoldFor(yields[i]));
        ascending.Ascend(true);
        EXPECT_NEAR(record().elixirBonusGps, bonusAfter[i], 1e-5) << "ascension " << i + 1;
    }
    // All three yields are paid, 20 + 15 + 30 = 65, while the most from one ascension stays at 30.
    EXPECT_NEAR(record().ElixirNow(), 65, 1e-6);
    EXPECT_NEAR(record().elixirTotal, 65, 1e-6);
    EXPECT_NEAR(record().elixirMostGotAscending, 30, 1e-6);
    EXPECT_NEAR(record().elixirMax, 65, 1e-6);
    EXPECT_EQ(record().ascendedTimesLifetime, 3);
}

TEST_F(AscendingTest, ARegularAscensionResetsTheRunKeepsTheSkillsAndSavesAtOnce) {
    record().GoldIncrease(GoldFor(20));
    record().buildingLevel[0] = 40;
    record().upgrades[0][1] = 2;
    record().skillUpgrades[0] = true;
    // Read before ascending, because a regular ascension sets this total back to zero.
    const double goldEarned = record().goldTotalAscension;
    ascending.Ascend(true);

    EXPECT_EQ(record().buildingLevel[0], 0);
    EXPECT_EQ(record().upgrades[0][1], 0);
    EXPECT_EQ(record().GoldNow(), 0);
    EXPECT_EQ(record().goldTotalAscension, 0);
    EXPECT_TRUE(record().skillUpgrades[0]);
    EXPECT_DOUBLE_EQ(record().goldTotalConvertedToElixir, goldEarned);
    EXPECT_DOUBLE_EQ(record().goldDestroyedByAscending, goldEarned);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(newZones, 1);
    EXPECT_EQ(ascendingEvents, 1);

    // The file is read back from disk with the key given to saves, which shows that Ascend wrote
    // it without a separate save call.
    const StoredRecord saved = ReadStoredRecord(files, saves.Paths().main, "test key");
    ASSERT_EQ(saved.status, StoredRecord::Status::record);
    EXPECT_NEAR(saved.record["elixir"].get<double>(), 20, 1e-6);
    EXPECT_EQ(saved.record["ascendedTimesLifetime"].get<int>(), 1);
}

TEST_F(AscendingTest, AStoreAscensionPaysButKeepsTheRunAndCountsTheGoldOnlyWhenItLeaves) {
    record().GoldIncrease(GoldFor(20));
    record().buildingLevel[0] = 40;
    const double goldEarned = record().goldTotalAscension;
    ascending.Ascend(false);

    EXPECT_NEAR(record().ElixirNow(), 20, 1e-6);
    EXPECT_NEAR(record().elixirBonusGps, 0.20f, 1e-6);
    EXPECT_EQ(record().buildingLevel[0], 40);
    EXPECT_DOUBLE_EQ(record().GoldNow(), goldEarned);
    // The counters only go up, so a sum of zero means that none of the three was called.
    EXPECT_EQ(refreshes + newZones + ascendingEvents, 0);
    // The gold is still in the player's hands, so it counts neither as converted nor as destroyed
    // yet.
    EXPECT_EQ(record().goldTotalConvertedToElixir, 0);
    EXPECT_EQ(record().goldDestroyedByAscending, 0);

    // The gold stays in this ascension, so the player's own ascension converts it again, counted once.
    ascending.Ascend(true);
    // The same gold pays 20 a second time, which makes 40, but enters the totals below once.
    EXPECT_NEAR(record().ElixirNow(), 40, 1e-6);
    EXPECT_DOUBLE_EQ(record().goldTotalConvertedToElixir, goldEarned);
    EXPECT_DOUBLE_EQ(record().goldDestroyedByAscending, goldEarned);
}

TEST_F(AscendingTest, GoldBeyondTheLargestNumberAscendsIntoAmountsASaveKeeps) {
    record().GoldIncrease(std::numeric_limits<double>::max());
    // Plain addition of two such numbers gives infinity, so the increase has to stop at a finite
    // amount.
    record().GoldIncrease(std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(record().GoldNow()));
    // Two rounds are needed to put the lifetime totals under the same strain, since each ascension
    // adds its gold and elixir to them.
    for (int i = 0; i < 2; ++i) {
        record().GoldIncrease(std::numeric_limits<double>::max());
        ascending.Ascend(true);
    }
    for (const double amount :
         {record().ElixirNow(), record().elixirTotal, record().goldTotalConvertedToElixir,
          static_cast<double>(record().elixirBonusGps)}) {
        EXPECT_TRUE(std::isfinite(amount)) << amount;
    }
    // JSON has no number for infinity, so an amount that overflowed would not survive being
    // written and read. The comparisons are exact because a finite value should come back
    // unchanged.
    const auto reread = PlayerData::FromJsonText(record().ToJsonText());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->ElixirNow(), record().ElixirNow());
    EXPECT_EQ(reread->elixirBonusGps, record().elixirBonusGps);
    EXPECT_EQ(reread->goldTotalLifetime, record().goldTotalLifetime);
}

TEST_F(AscendingTest, NoGoldStillAscendsForNothing) {
    record().buildingLevel[0] = 3;
    ascending.Ascend(true);
    EXPECT_EQ(record().ElixirNow(), 0);
    EXPECT_EQ(record().buildingLevel[0], 0);
    EXPECT_EQ(record().ascendedTimesLifetime, 1);
}

// The price steps of the two repeatable skills are reduced by the smaller of them: 12 and 5 become
// 7 and 0.
TEST_F(AscendingTest, AChangedTreeKeepsOnlyTheLeadOfOneRepeatableSkillInItsPrice) {
    record().infiniteBonusGpsLevel = 12;
    record().infiniteBonusCoinLevel = 5;
    record().infiniteBonusGpsCostMultiplier = 12;
    record().infiniteBonusCoinCostMultiplier = 5;
    // SetUp has already recorded the six skills of kTree, so a different count is what makes Setup
    // see a changed tree.
    record().skillsTotal = 3;
    ascending.Setup();
    EXPECT_EQ(record().infiniteBonusGpsCostMultiplier, 7);
    EXPECT_EQ(record().infiniteBonusCoinCostMultiplier, 0);
    EXPECT_EQ(record().skillsTotal, 6);

    // The same tree again changes nothing.
    record().infiniteBonusGpsCostMultiplier = 9;
    // The recorded count is now 6 and matches, so the 9 is left alone.
    ascending.Setup();
    EXPECT_EQ(record().infiniteBonusGpsCostMultiplier, 9);
}

TEST_F(AscendingTest, ASkillWithTwoPrerequisitesWaitsForBoth) {
    record().ElixirIncrease(100);
    EXPECT_EQ(ascending.SkillState(Skill(3)), AscensionButtonState::locked);
    // Elixir is plentiful here, so only the missing prerequisites can stop this purchase.
    Buy(3);
    EXPECT_FALSE(record().skillUpgrades[3]);
    Buy(0);
    Buy(1);
    EXPECT_EQ(ascending.SkillState(Skill(3)), AscensionButtonState::locked);
    Buy(2);
    EXPECT_EQ(ascending.SkillState(Skill(3)), AscensionButtonState::enoughElixir);
    Buy(3);
    EXPECT_EQ(ascending.SkillState(Skill(3)), AscensionButtonState::bought);
    EXPECT_EQ(record().skillsLifetime, 4);
    // The price rises with the row: row 0 costs 1, row 1 costs 2 and row 2 costs 3, so 92 is left.
    EXPECT_NEAR(record().ElixirNow(), 100 - 1 - 2 - 2 - 3, 1e-9);
}

TEST_F(AscendingTest, ABoughtSkillIsNeverPaidForTwice) {
    record().ElixirIncrease(10);
    Buy(0);
    Buy(0);
    EXPECT_NEAR(record().ElixirNow(), 9, 1e-9);
    EXPECT_EQ(record().skillsLifetime, 1);
    // A second purchase that got through would have cost another elixir and could have raised this
    // to 1.0.
    EXPECT_NEAR(Contribution(Upgrade::state().upgrade.gpsModList, -1, 0), 0.5f, 1e-6);
}

TEST_F(AscendingTest, TooLittleElixirBuysNothing) {
    record().ElixirIncrease(0.5);
    Buy(0);
    EXPECT_FALSE(record().skillUpgrades[0]);
    EXPECT_NEAR(record().ElixirNow(), 0.5, 1e-9);
}

TEST_F(AscendingTest, TheRepeatableSkillsComeBackDearerEachTime) {
    record().ElixirIncrease(1000);
    EXPECT_EQ(ascending.SkillPrice(Skill(4)), 8); // row 4
    Buy(4);
    Buy(4);
    EXPECT_EQ(record().infiniteBonusGpsLevel, 2);
    EXPECT_EQ(record().infiniteBonusGpsCostMultiplier, 2);
    // A repeatable skill is counted by its level and never marked as bought, or it could not be
    // bought again.
    EXPECT_FALSE(record().skillUpgrades[4]);
    // Each purchase in row 4 adds two thirds to the exponent, so the price goes from 8 to 10 and
    // then to 14.
    EXPECT_EQ(ascending.SkillPrice(Skill(4)), 14); // 1.635^(4 + 4/3) rounded up
    // Its price still comes from row 2 alone, 3 elixir, because the two purchases of skill 4 do
    // not make it dearer.
    Buy(5);
    EXPECT_EQ(record().infiniteBonusCoinLevel, 1);
    EXPECT_NEAR(record().ElixirNow(), 1000 - 8 - 10 - 3, 1e-9); // 1.635^4, 1.635^4.67 and 1.635^2, rounded up
}

TEST_F(AscendingTest, ASkillAffordableOnlyAfterAscendingSaysSo) {
    record().ElixirIncrease(1);
    // Owning skill 0 unlocks skill 1, so what is left in the way is the price.
    record().skillUpgrades[0] = true;
    record().GoldIncrease(GoldFor(1.5));
    ascending.UpdateElixirToGet();
    EXPECT_EQ(ascending.SkillState(Skill(1)), AscensionButtonState::notEnoughElixir); // costs 2
    // One elixir in hand and 1.5 to come make 2.5, enough for a price of 2 but not for the 3 of
    // the skill below.
    EXPECT_TRUE(ascending.SkillEnoughIfAscend(Skill(1)));
    EXPECT_FALSE(ascending.SkillEnoughIfAscend(Skill(3)));
}

TEST_F(AscendingTest, SetUpReplaysBoughtSkillsAndElementLevelsOnAFreshRecord) {
    record().skillUpgrades[0] = true;
    record().skillUpgrades[2] = true;
    record().skillUpgrades[4] = true; // a repeatable skill is never marked bought: it is not replayed
    record().elementBonusAether = 3;
    // The upgrade lists are shared state, so they are emptied to make sure that whatever is found
    // afterwards was put there by this Setup.
    Upgrade::state().upgrade = Upgrades{};
    ascending.Setup();
    EXPECT_NEAR(Contribution(Upgrade::state().upgrade.gpsModList, -1, 0), 0.5f, 1e-6);
    EXPECT_NEAR(Contribution(Upgrade::state().upgrade.gpsModList, -1, 2), 1.0f, 1e-6);
    EXPECT_NEAR(Contribution(Upgrade::state().upgrade.gpsModList, -1, 4), 0.0f, 1e-6);
    // Three levels at 1.0 each are replayed as one entry of 3.0.
    EXPECT_NEAR(Contribution(Upgrade::state().upgrade.gpsModList, -2, 0), 3.0f, 1e-6);
}

TEST_F(AscendingTest, WindCostsOneKeyMoreEveryTenLevels) {
    struct Case {
        int level;
        double keys;
    };
    // The price is one key plus one for every full ten levels: levels 0 to 9 cost 1, level 10
    // costs 2 and level 25 costs 3.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{25, 3}}) {
        record().elementBonusWind = c.level;
        EXPECT_EQ(ascending.GetElementPrice(ElementType::wind).price, c.keys) << c.level;
    }
    record().elementBonusWind = 10;
    // Tops the keys up, or takes some away, so that exactly the two needed at level 10 are there.
    record().KeysIncrease(2 - static_cast<int>(record().KeysNow()));
    BuyElement(ElementType::wind);
    EXPECT_EQ(record().elementBonusWind, 11);
    EXPECT_EQ(record().KeysNow(), 0);
}

TEST_F(AscendingTest, FireIsAThresholdOfStarsEverEarnedAndTakesNone) {
    record().elementBonusFire = 3;
    record().StarsIncrease(129);
    // At level 3 the threshold is 130 stars, so 129 falls one short.
    EXPECT_FALSE(ascending.GetElementPrice(ElementType::fire).buyable);
    record().StarsIncrease(1);
    EXPECT_EQ(ascending.GetElementPrice(ElementType::fire).price, 130);
    BuyElement(ElementType::fire);
    EXPECT_EQ(record().elementBonusFire, 4);
    // The stars are only compared with the threshold, so the purchase leaves all 130.
    EXPECT_EQ(record().StarsNow(), 130);
}

// Every currency is plentiful, so the refusal cannot come from the price. Water has an entry in
// kTree and earth has none, and both are refused alike.
TEST_F(AscendingTest, WaterAndEarthCanNeverBeBought) {
    record().ElixirIncrease(1e12);
    record().KeysIncrease(1000);
    record().StarsIncrease(1000);
    BuyElement(ElementType::water);
    BuyElement(ElementType::earth);
    EXPECT_EQ(record().elementBonusWater, 0);
    EXPECT_EQ(record().elementBonusEarth, 0);
    EXPECT_FALSE(ascending.GetElementPrice(ElementType::water).buyable);
}

TEST_F(AscendingTest, AetherOpensAtNineThousandElixirThenFollowsItsGrowth) {
    // The first level has a fixed price. The second takes priceSecondLevel from the tree, and each
    // later one multiplies it by priceMultiplier, so level 3 gives 27000.
    EXPECT_EQ(ascending.GetElementPrice(ElementType::aether).price, 9000);
    record().ElixirIncrease(9000);
    BuyElement(ElementType::aether);
    EXPECT_EQ(record().elementBonusAether, 1);
    EXPECT_EQ(record().ElixirNow(), 0);
    EXPECT_EQ(ascending.GetElementPrice(ElementType::aether).price, 12000);
    record().elementBonusAether = 3;
    EXPECT_EQ(ascending.GetElementPrice(ElementType::aether).price, 27000); // 1.5² × 12000
}

TEST_F(AscendingTest, TheNearestRowNotBoughtIgnoresTheRepeatableSkills) {
    ascending.FindNearestNotGotSkillRow();
    EXPECT_EQ(ascending.skillRowNearestNotGot, 0);
    for (int id : {0, 1, 2, 3}) {
        record().skillUpgrades[static_cast<std::size_t>(id)] = true;
    }
    ascending.FindNearestNotGotSkillRow();
    // With the four ordinary skills bought there is no row left to find, and the result falls back
    // to the last row. That row is 4, so the maximum does count the repeatable skills.
    EXPECT_EQ(ascending.skillRowNearestNotGot, ascending.skillRowMax);
    EXPECT_EQ(ascending.skillRowMax, 4);
}

TEST_F(AscendingTest, TheSelectionNeedsExactlyOneButton) {
    ascending.UpdateUpgradeText(std::nullopt, std::nullopt);
    EXPECT_TRUE(ErrorLog::Contains("Both buttons are null"));
    ascending.UpdateUpgradeText(0, ElementType::wind);
    EXPECT_TRUE(ErrorLog::Contains("Both buttons are not null"));
    // Naming a skill and an element together selects neither, so a following press of the buy
    // button has no skill to act on.
    EXPECT_FALSE(ascending.skillUpgradeIDSelected.has_value());
}

} // namespace
} // namespace vellomir
