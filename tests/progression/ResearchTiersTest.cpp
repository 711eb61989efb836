/*
 * Plays through research on small catalogues built in code: opening tiers, pricing and buying
 * steps, and restoring a saved game. The helpers make entries, Build hands them to the manager and
 * runs its setup, and the tests press the same buttons a player does. Setup reads the saved steps
 * from the player's record and replays their bonuses, so a test that starts from a saved game has
 * to fill the record before it. Purchases need gold in the record and write their steps back
 * there. The last test does the replay with the shipped catalogue, fully bought.
 */
#include "progression/EconomyFixture.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeTier.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vellomir {
namespace {

// The sub-type is a plain number that means something only together with the type, so a call such
// as gps with 1 has to be read as a pair.
ResearchUpgradeEntry Step(int index, int maxStep, double priceBase, float priceMultiplier, UpgradeType type,
                          int subType, float x = 0.0f) {
    ResearchUpgradeEntry entry;
    entry.index = index;
    entry.maxStep = maxStep;
    entry.priceBase = priceBase;
    entry.priceMultiplier = priceMultiplier;
    entry.upgradeVariable.upgradeType = type;
    entry.upgradeVariable.SetSubType(subType);
    entry.upgradeVariable.incrementBy = x;
    return entry;
}

// An income step of the given price: the most common kind of research.
ResearchUpgradeEntry Income(int index, int maxStep, double priceBase, float priceMultiplier = 2.0f) {
    // The 0.1 adds 10 % income per step, so one step brings gpsMod from 1 to 1.1.
    return Step(index, maxStep, priceBase, priceMultiplier, UpgradeType::gps, 1, 0.1f);
}

ResearchTierEntry Tier(int tier, std::vector<ResearchUpgradeEntry> upgrades, int leeway = 0) {
    ResearchTierEntry entry;
    entry.tier = tier;
    entry.leevayToUnlockPoints = leeway;
    // The formula price starts from ten to this power: tier 0 from 10, tier 1 from 100, tier 2
    // from 1000. Upgrades further along the tier cost 1.5 times more per index.
    entry.basePriceNotation = tier + 1;
    entry.pricePowerBy = 1.5f;
    entry.upgrades = std::move(upgrades);
    return entry;
}

class Research : public EconomyFixture {
protected:
    // The manager is enabled as well as set up, so that the purchases in the tests reach it
    // through the event hub. Saved steps and the number of ascensions must be in the record before
    // this call.
    void Build(std::vector<ResearchTierEntry> tiers) {
        ResearchCatalogue catalogue;
        catalogue.tiers = std::move(tiers);
        manager.UseCatalogue(catalogue);
        manager.OnEnable();
        manager.Setup();
    }
    UpgradeTier& TierAt(std::size_t i) { return *manager.tiers[i]; }
    // Shares its name with the Upgrade class. Upgrade::state() still finds the class inside the
    // tests, because a name before :: is looked up only among types and namespaces.
    UpgradeButton& Upgrade(std::size_t tier, std::size_t index) {
        return *manager.tiers[tier]->upgrades[index];
    }
    // A reference into the player's record, so a test can plant saved steps before Build and read
    // what a purchase wrote after it.
    int& Saved(std::size_t tier, std::size_t index) { return record().upgrades[tier][index]; }

    // As a member of the derived fixture it is built after the runtime and the event hubs of the
    // base, and destroyed before them.
    UpgradeManager manager;
};

TEST_F(Research, FirstRunOpensTier1OnlyWithEveryStepOfTier0) {
    Build({Tier(0, {Income(0, 3, 10), Income(1, 2, 20)}), Tier(1, {Income(0, 1, 100)}, 2)});
    EXPECT_TRUE(TierAt(0).tierUnlocked);
    EXPECT_FALSE(TierAt(1).tierUnlocked);
    // All 3 + 2 steps of tier 0 are asked for. The leeway of 2 does not count, since there has
    // been no ascension yet.
    EXPECT_EQ(TierAt(1).stepsToUnlock, 5);
    EXPECT_TRUE(TierAt(1).tierLockShown);
    EXPECT_FALSE(Upgrade(1, 0).shown);

    record().GoldIncrease(1e6);
    // The first three rounds finish upgrade 0 and the fourth buys a step of upgrade 1, which
    // leaves one step to go.
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(Upgrade(0, step < 3 ? 0 : 1).ButtonBuyUpgrade());
    }
    EXPECT_EQ(TierAt(1).stepsToUnlock, 1);
    ASSERT_TRUE(Upgrade(0, 1).ButtonBuyUpgrade());
    EXPECT_TRUE(TierAt(1).tierUnlocked);
    EXPECT_FALSE(TierAt(1).tierLockShown);
    EXPECT_TRUE(Upgrade(1, 0).shown);
    EXPECT_TRUE(TierAt(0).tierComplete);
    EXPECT_TRUE(UpgradeManager::state().firstTierComplete);
}

TEST_F(Research, AfterAnAscensionTheLeewayOpensTiersEarlier) {
    record().ascendedTimesLifetime = 1;
    Build({Tier(0, {Income(0, 3, 10), Income(1, 2, 20)}), Tier(1, {Income(0, 1, 100)}, 2),
           Tier(2, {Income(0, 4, 0)}, 3)});
    // Tier 1 asks for 5 − 2 = 3 steps. Tier 2 counts the steps of both tiers before it, 5 + 1 = 6,
    // less its own leeway of 3, so the same three purchases open both.
    EXPECT_EQ(TierAt(1).pointsToUnlockThisTier, 3);
    EXPECT_EQ(TierAt(2).pointsToUnlockThisTier, 3);
    EXPECT_EQ(TierAt(2).stepsToUnlock, 3);
    record().GoldIncrease(1e6);
    for (int step = 0; step < 3; ++step) {
        Upgrade(0, 0).ButtonBuyUpgrade();
    }
    EXPECT_TRUE(TierAt(1).tierUnlocked);
    EXPECT_TRUE(TierAt(2).tierUnlocked);
}

TEST_F(Research, PricesFollowTheTierFormulaAndHandSetPricesOnlyInTheFirstTwoTiers) {
    ResearchUpgradeEntry fluctuating = Income(2, 3, 0, 1.5f);
    fluctuating.priceBaseFluctuation = 0.5f;
    Build({Tier(0, {Income(0, 1, 25)}), Tier(1, {Income(0, 1, 0), Income(1, 1, 7)}),
           Tier(2, {Income(0, 1, 999), Income(1, 1, 0), fluctuating})});
    EXPECT_DOUBLE_EQ(Upgrade(0, 0).price, 25.0);
    EXPECT_DOUBLE_EQ(Upgrade(1, 0).price, 100.0); // no hand-set price: 10^2
    EXPECT_DOUBLE_EQ(Upgrade(1, 1).price, 7.0);
    EXPECT_DOUBLE_EQ(Upgrade(2, 0).price, 1000.0); // tier 2 ignores its hand-set price: 10^3
    EXPECT_DOUBLE_EQ(Upgrade(2, 1).price, 1500.0); // 10^3 × 1.5^1
    // The exponent is 0.5 × 3 + 3 = 4.5, and index 2 multiplies by 1.5 twice: 10^4.5 × 2.25, about
    // 71151.
    const double fluctuated = std::pow(10.0, 0.5 * 3 + 3) * 1.5 * 1.5;
    EXPECT_NEAR(Upgrade(2, 2).price, fluctuated, fluctuated * 1e-6);
}

TEST_F(Research, PricesSetUpBeforeTheModifiersExistAreNeverZero) {
    // A cost reduction bought in tier 1 also lowers the tier-0 price fixed before it was replayed.
    Saved(0, 0) = 1;
    Saved(1, 0) = 1;
    // The leeway of 3 counts only after an ascension. It brings the steps that tier 1 asks for
    // down from 3 to 0.
    record().ascendedTimesLifetime = 1;
    Build({Tier(0, {Income(0, 3, 10)}), Tier(1, {Step(0, 2, 50, 2.0f, UpgradeType::upgrades, 1)}, 3)});
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.upgradeCostDecreaseEffective, 0.9f);
    // 10 doubled for the one step already bought, then 10 % off: 18. The reduction comes from a
    // later tier, so the price has to be brought up to date after the replay.
    EXPECT_NEAR(Upgrade(0, 0).price, 10.0 * 2.0 * 0.9, 1e-5);
    EXPECT_NEAR(Upgrade(1, 0).price, 50.0 * 2.0 * 0.9, 1e-5);
}

TEST_F(Research, SixCostReductionsLeaveFortyPercentAndASeventhIsRefused) {
    Build({Tier(0, {Step(0, 7, 1, 1.0f, UpgradeType::upgrades, 1), Income(1, 1, 1000, 1.0f)})});
    record().GoldIncrease(1e6);
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    }
    // The multiplier of 1 keeps the base price at 1000, so the factor of 0.4 shows directly as
    // 400.
    EXPECT_NEAR(Upgrade(0, 1).GetPrice(), 400.0, 1e-4);
    EXPECT_FALSE(ErrorLog::Contains("Upgrade cost reduction too much"));
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade()); // paid for and counted, changes nothing
    EXPECT_TRUE(ErrorLog::Contains("Upgrade cost reduction too much"));
    // Only the effect of the seventh step is refused: the level stays at 6 while the count of
    // bought steps goes on to 7.
    EXPECT_EQ(Upgrade::state().upgrade.upgradeCostDecreaseLevel, 6);
    EXPECT_EQ(UpgradeManager::state().upgradesBought, 7);
}

TEST_F(Research, BuyingAStepPaysRecordsAndTellsTheGame) {
    Build({Tier(0, {Income(0, 2, 10, 3.0f)})});
    std::vector<std::string> heard;
    // Subscribed after Build, so that only the events of the purchase are heard and not those of
    // the setup.
    upgradeEvents.OnRecheckUpgradeManager.Subscribe([&] { heard.push_back("recheck"); });
    upgradeEvents.OnUpgradeModifierRecalculate.Subscribe([&] { heard.push_back("recalculate"); });
    record().GoldIncrease(35.0);
    EXPECT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    EXPECT_DOUBLE_EQ(record().GoldNow(), 25.0);
    EXPECT_EQ(Saved(0, 0), 1);
    EXPECT_EQ(record().upgradeLevelMaxHad[0][0], 1);
    EXPECT_EQ(record().upgradesLifetime, 1);
    EXPECT_EQ(record().upgradesAscension, 1);
    EXPECT_TRUE(SaveRequested());
    // The order matters as well: the recheck comes before the recalculation is announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"recheck", "recalculate"}));
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsMod, 1.1f);
    // One step bought, so the price is 10 × 3 = 30, more than the 25 gold left. The refused
    // purchase below must leave the gold alone.
    EXPECT_DOUBLE_EQ(Upgrade(0, 0).price, 30.0);
    EXPECT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade() == false); // 25 gold, 30 asked
    EXPECT_DOUBLE_EQ(record().GoldNow(), 25.0);
}

TEST_F(Research, NextRunReplaysEveryBoughtStepIntoTheSameModifiers) {
    Build({Tier(0, {Income(0, 3, 1), Step(1, 2, 1, 1.0f, UpgradeType::coin, 2, 0.25f)}),
           Tier(1, {Step(0, 1, 1, 1.0f, UpgradeType::ropeHook, 3, 4.0f)})});
    record().GoldIncrease(1e6);
    // The steps of tier 0 are bought in mixed order, while the replay goes through the upgrades in
    // its own. The step of tier 1 has to come last, since that tier opens only after all five
    // steps before it.
    for (UpgradeButton* upgrade :
         {&Upgrade(0, 0), &Upgrade(0, 0), &Upgrade(0, 1), &Upgrade(0, 1), &Upgrade(0, 0), &Upgrade(1, 0)}) {
        ASSERT_TRUE(upgrade->ButtonBuyUpgrade());
    }
    const Upgrades afterPlay = Upgrade::state().upgrade;
    // A second setup must begin from an empty record of bonuses. If it added to the old one, the
    // modifiers would differ and the six steps would be counted twice.
    manager.Setup();
    EXPECT_EQ(Upgrade::state().upgrade, afterPlay);
    EXPECT_EQ(UpgradeManager::state().upgradesBought, 6);
    EXPECT_EQ(UpgradeManager::state().tiersComplete, 2);
}

TEST_F(Research, CompletedTierIncomeBonusCountsTheTierAtOnce) {
    Build({Tier(0, {Step(0, 1, 10, 1.0f, UpgradeType::gps, 3, 0.05f), Income(1, 1, 20)})});
    record().GoldIncrease(100.0);
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    // The bonus is held, but it is multiplied by the number of complete tiers, which is still 0.
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsExtraForCompletedUpgradeTier, 0.0f);
    // The tier has to be counted before the modifiers are worked out, or this purchase would still
    // show a bonus of 0.
    ASSERT_TRUE(Upgrade(0, 1).ButtonBuyUpgrade()); // completes the tier
    EXPECT_EQ(UpgradeManager::state().tiersComplete, 1);
    EXPECT_EQ(record().upgradesTiersCompleted, 1);
    EXPECT_NEAR(Upgrade::state().upgrade.gpsExtraForCompletedUpgradeTier, 0.05f,
                1e-6f); // (1 + 0.05) − 1 in floats
    EXPECT_TRUE(TierAt(0).tierDoneCheckShown);
}

TEST_F(Research, BuyAllTakesTheCheapestStepPricedAfreshEveryRound) {
    Build({Tier(0, {Income(0, 5, 10, 10.0f), Income(1, 5, 50, 10.0f)})});
    record().GoldIncrease(200.0);
    TierAt(0).ButtonBuyAll();
    // 10 (index 0), then 50 (index 1) rather than the 100 index 0 now costs, then 100 (index 0).
    EXPECT_EQ(Upgrade(0, 0).currentStep, 2);
    EXPECT_EQ(Upgrade(0, 1).currentStep, 1);
    EXPECT_DOUBLE_EQ(record().GoldNow(), 40.0);
    // The next steps cost 1000 and 500, so with 40 gold nothing can be bought.
    EXPECT_FALSE(TierAt(0).buyableFound);
}

TEST_F(Research, BuyAllPrefersTheLowerIndexAtEqualPricesAndStopsAfter51Steps) {
    Build({Tier(0, {Income(0, 40, 1, 1.0f), Income(1, 40, 1, 1.0f)})});
    record().GoldIncrease(1.0);
    TierAt(0).ButtonBuyAll();
    EXPECT_EQ(Upgrade(0, 0).currentStep, 1);
    EXPECT_EQ(Upgrade(0, 1).currentStep, 0);
    record().GoldIncrease(1000.0);
    TierAt(0).ButtonBuyAll();
    // One step from the first call and 51 from the second. The limit ends the second call, not the
    // gold or the steps: 28 of the 80 steps and 949 gold remain, so buyableFound stays true.
    EXPECT_EQ(Upgrade(0, 0).currentStep + Upgrade(0, 1).currentStep, 52);
    EXPECT_TRUE(TierAt(0).buyableFound);
}

TEST_F(Research, BuyAllButtonShowsOnlyOnceBuyAllIsResearched) {
    Build({Tier(0, {Step(0, 1, 1, 1.0f, UpgradeType::upgrades, 2), Income(1, 3, 1)})});
    EXPECT_FALSE(TierAt(0).buyAllButtonShown);
    record().GoldIncrease(10.0);
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    EXPECT_TRUE(TierAt(0).buyAllButtonShown);
    // The three steps left cost 1 + 2 + 4 = 7 of the 9 gold that remain. With the tier complete
    // the button has nothing more to buy and goes away.
    TierAt(0).ButtonBuyAll();
    EXPECT_TRUE(TierAt(0).tierComplete);
    EXPECT_FALSE(TierAt(0).buyAllButtonShown);
}

TEST_F(Research, PermanentUpgradeCompletesItselfAfterTheFirstAscensionAndStillCounts) {
    ResearchUpgradeEntry permanent = Step(0, 3, 1, 1.0f, UpgradeType::elixir, 2);
    permanent.maxStep = 0; // played as one step
    permanent.permanentUpgrade = true;
    const auto tiers = [&] {
        return std::vector{Tier(0, {permanent, Income(1, 1, 5)}), Tier(1, {Income(0, 1, 5)}, 1)};
    };
    Build(tiers());
    EXPECT_FALSE(Upgrade(0, 0).upgradeDone);
    EXPECT_EQ(Upgrade(0, 0).maxStep, 1);

    // The second manager works on the same player record, now with one ascension, and stands for
    // the next run.
    record().ascendedTimesLifetime = 1;
    UpgradeManager rebuilt;
    ResearchCatalogue catalogue;
    catalogue.tiers = tiers();
    rebuilt.UseCatalogue(catalogue);
    rebuilt.Setup();
    EXPECT_TRUE(rebuilt.tiers[0]->upgrades[0]->upgradeDone);
    EXPECT_TRUE(rebuilt.tiers[0]->upgrades[0]->upgradeHidden);
    EXPECT_FALSE(rebuilt.tiers[0]->upgrades[0]->shown);
    // Setup wrote this step into the record without a purchase, so it counts towards later tiers
    // like a bought one.
    EXPECT_EQ(record().upgrades[0][0], 1);
    EXPECT_TRUE(Upgrade::state().upgrade.ascensionUnlocked);
    // Tier 0 has two steps and the leeway takes off one, so the permanent step alone is enough.
    EXPECT_TRUE(rebuilt.tiers[1]->tierUnlocked); // one step replayed, one of leeway
}

TEST_F(Research, EnemyKindsOpenWithTheirTiersAndSamuraiIsRefused) {
    ResearchTierEntry spearmen = Tier(1, {Income(0, 1, 5)});
    spearmen.enemyType = EnemyType::spearman;
    ResearchTierEntry samurai = Tier(2, {Income(0, 1, 5)});
    samurai.enemyType = EnemyType::samurai;
    Build({Tier(0, {Income(0, 1, 5)}), spearmen, samurai});
    EXPECT_TRUE(ErrorLog::Contains("Bad enemy type (samurai) for research tier 2"));
    // Tier 1 is still locked, so its spearmen do not count yet.
    EXPECT_EQ(EconomyOutputs::state().tierEnemiesUnlocked, 0);
    record().GoldIncrease(100.0);
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    EXPECT_EQ(EconomyOutputs::state().tierEnemiesUnlocked, 1);
    ASSERT_TRUE(Upgrade(1, 0).ButtonBuyUpgrade());
    // Tier 2 is now open, but its enemy kind was refused during setup, so the count stays at 1.
    EXPECT_EQ(EconomyOutputs::state().tierEnemiesUnlocked, 1);
}

TEST_F(Research, LockedTierCannotBeBoughtEvenWhenOpenedByHand) {
    Build({Tier(0, {Income(0, 2, 5)}), Tier(1, {Income(0, 1, 1)})});
    record().GoldIncrease(100.0);
    // Opening the fold by hand does not unlock the tier; both ways of buying must still refuse and
    // leave the gold untouched.
    TierAt(1).ButtonToggleTier();
    EXPECT_FALSE(Upgrade(1, 0).shown);
    EXPECT_FALSE(Upgrade(1, 0).ButtonBuyUpgrade());
    TierAt(1).ButtonBuyAll();
    EXPECT_EQ(Upgrade(1, 0).currentStep, 0);
    EXPECT_DOUBLE_EQ(record().GoldNow(), 100.0);
}

TEST_F(Research, TabSortOpensUnlockedTiersAndFoldsCompleteOnesUnlessThePlayerChose) {
    Build({Tier(0, {Income(0, 1, 5)}), Tier(1, {Income(0, 1, 5)}), Tier(2, {Income(0, 5, 5)})});
    record().GoldIncrease(100.0);
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    hudEvents.UpgradeTabSort();
    // The sort opens tiers that are unlocked and unfinished; tier 2 is still locked and stays
    // closed.
    EXPECT_FALSE(TierAt(0).tierOpen); // complete: folded away
    EXPECT_TRUE(TierAt(1).tierOpen);
    EXPECT_FALSE(TierAt(2).tierOpen);
    // From here on the player's choice holds, and the next sort leaves the finished tier open.
    TierAt(0).ButtonToggleTier();
    hudEvents.UpgradeTabSort();
    EXPECT_TRUE(TierAt(0).tierOpen);
}

TEST_F(Research, AFinishedTierFoldsAtOnceAndTheTierItReachesOpensUnlessThePlayerChose) {
    Build({Tier(0, {Income(0, 1, 5)}), Tier(1, {Income(0, 1, 5)}), Tier(2, {Income(0, 1, 5)})});
    record().GoldIncrease(100.0);
    ASSERT_TRUE(TierAt(0).tierOpen);
    ASSERT_FALSE(TierAt(1).tierOpen);
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade()); // no tab sort in between: the list is on screen
    EXPECT_FALSE(TierAt(0).tierOpen);
    EXPECT_FALSE(Upgrade(0, 0).shown);
    EXPECT_TRUE(TierAt(1).tierOpen);
    EXPECT_TRUE(Upgrade(1, 0).shown);

    // The player folds tier 1 and opens it again by hand: finished, it stays as the player left it.
    TierAt(1).ButtonToggleTier();
    TierAt(1).ButtonToggleTier();
    ASSERT_TRUE(Upgrade(1, 0).ButtonBuyUpgrade());
    EXPECT_TRUE(TierAt(1).tierOpen);
    // The player never touched tier 2, so it still opens by itself when it is reached.
    EXPECT_TRUE(TierAt(2).tierOpen);
}

TEST_F(Research, StepsOutsideTheSavedTablesAreRefusedWithALogLine) {
    // The table covers tiers 0 to 49 and indices 0 to 19. Anything outside gives a null pointer,
    // which the caller has to check before it reads or writes a step.
    EXPECT_EQ(UpgradeManager::SavedSteps(record(), 50, 0), nullptr);
    EXPECT_EQ(UpgradeManager::SavedSteps(record(), 3, 20), nullptr);
    EXPECT_EQ(UpgradeManager::SavedSteps(record(), -1, 0), nullptr);
    EXPECT_EQ(ErrorLog::CountContaining("Bad research slot ["), 3u);
    EXPECT_EQ(UpgradeManager::SavedSteps(record(), 49, 19), &record().upgrades[49][19]);

    // A tier numbered past the table (built by code, not the catalogue) restores nothing and sells nothing.
    Build({Tier(0, {Income(0, 1, 5)}), Tier(50, {Income(0, 1, 5)})});
    EXPECT_TRUE(ErrorLog::Contains("Bad research slot [50-0]"));
    record().GoldIncrease(100.0);
    ASSERT_TRUE(Upgrade(0, 0).ButtonBuyUpgrade());
    // Tier 50 stands second in the list and gold is at hand, but its steps have nowhere to be
    // saved. The purchase is refused before any payment, so only the 5 gold for the first upgrade
    // are gone.
    EXPECT_FALSE(Upgrade(1, 0).ButtonBuyUpgrade());
    EXPECT_DOUBLE_EQ(record().GoldNow(), 95.0);
}

TEST_F(Research, DamagedSavedStepsAreClampedToTheUpgrade) {
    Saved(0, 0) = 9;
    Saved(0, 1) = -4;
    record().upgradeLevelMaxHad[0][0] = 40;
    Build({Tier(0, {Income(0, 3, 5), Income(1, 2, 5)})});
    // Setup corrects the record itself: 9 becomes the maximum of 3, and -4 becomes 0. The replay
    // then counts 3 steps and not 9.
    EXPECT_EQ(Saved(0, 0), 3);
    EXPECT_EQ(Saved(0, 1), 0);
    EXPECT_EQ(record().upgradeLevelMaxHad[0][0], 3);
    EXPECT_EQ(UpgradeManager::state().upgradesBought, 3);
}

TEST_F(Research, HoldingAResearchButtonBuysUntilTheLastStep) {
    Build({Tier(0, {Income(0, 4, 1, 1.0f)})});
    record().GoldIncrease(100.0);
    Upgrade(0, 0).ButtonActive(true);
    manager.FrameUpdate(0.5f);
    EXPECT_EQ(Upgrade(0, 0).currentStep, 2);
    // These frames bring the two steps that are left. Four steps at 1 gold each leave 96, so
    // holding on past the last step costs nothing.
    manager.FrameUpdate(0.1f);
    manager.FrameUpdate(0.1f);
    manager.FrameUpdate(0.1f);
    Upgrade(0, 0).ButtonActive(false);
    EXPECT_EQ(Upgrade(0, 0).currentStep, 4);
    EXPECT_DOUBLE_EQ(record().GoldNow(), 96.0);
}

} // namespace
} // namespace vellomir

namespace vellomir {
namespace {

using ShippedResearch = EconomyFixture;

TEST_F(ShippedResearch, EverythingBoughtReplaysWithoutAProblemOrAPassedCap) {
    UpgradeManager manager;
    manager.UseCatalogue(ResearchCatalogue::Load(ResearchCatalogue::DefaultPath()));
    // UseCatalogue has already built the tiers, so the record can be filled from them before Setup
    // replays it.
    for (const auto& tier : manager.tiers) {
        for (const auto& upgrade : tier->upgrades) {
            record()
                .upgrades[static_cast<std::size_t>(tier->tier)][static_cast<std::size_t>(upgrade->index)] =
                upgrade->Steps();
        }
    }
    manager.Setup();
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
    EXPECT_EQ(UpgradeManager::state().tiersComplete, 50);
    // One past the last tier number, 49, because no tier is left incomplete.
    EXPECT_EQ(UpgradeManager::state().tierCompleteLowest, 50);
    const Upgrades& all = Upgrade::state().upgrade;
    // The caps are reached exactly, so every reduction step on offer has its effect and none is
    // paid for in vain.
    EXPECT_EQ(all.buildingCostDecreaseLevel, 6);
    EXPECT_EQ(all.upgradeCostDecreaseLevel, 6);
    EXPECT_EQ(all.enemyWaveDensityLevel, 4);
    EXPECT_EQ(all.enemySpawnRateLevel, 4);
    EXPECT_GT(all.ropeHookCooldown, 5);
    EXPECT_TRUE(all.buildingTreasuryUnlocked && all.ascensionUnlocked && all.challengesUnlocked &&
                all.dragonShopUnlocked && all.upgradeBuyAllUnlocked && all.eventUnlockedKeyDrop);
    // Diamond holds the last running total of the gemstone chances, so this one check keeps the
    // others below the warning limit too.
    EXPECT_LT(all.coinChanceForDiamondEffective, 0.9f);
    EXPECT_GT(all.gpsMod, 1e10f);
}

} // namespace
} // namespace vellomir
