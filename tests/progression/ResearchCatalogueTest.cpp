/*
 * Checks how research data is read from JSON text or a file into tiers of upgrades, and then
 * checks the shipped data itself. Loading is forgiving: a bad upgrade or tier is left out and
 * logged with its place, the rest stays, and a text that cannot be used at all gives an empty
 * catalogue. Tests on made-up text therefore look at both what was kept and what was logged. The
 * tests on the shipped catalogue read it from its default path and check its completeness, the
 * order of its unlocks, its shown amounts and its prices.
 */
#include "progression/ResearchCatalogue.h"

#include "progression/BuildingPricing.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

using ResearchCatalogueLoad = QuietLog;

// A catalogue of one tier 4 holding one good upgrade and the given second upgrade entry.
std::string TierWith(const std::string& secondUpgrade) {
    // The good upgrade comes first, with index 0, so the tier survives when the second entry is
    // refused. The given text is pasted in unchanged and can be any JSON value, even a bare
    // string.
    return R"({"tiers": [{"tier": 4, "basePriceNotation": 5, "pricePowerBy": 1.5, "upgrades": [
        {"index": 0, "maxStep": 3, "priceMultiplier": 1.4,
         "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 0.25}},
        )" +
           secondUpgrade + "]}]}";
}

TEST_F(ResearchCatalogueLoad, ReadsEveryFieldOfAGoodEntry) {
    const ResearchCatalogue catalogue = ResearchCatalogue::Parse(
        R"({"tiers": [
            {"tier": 0, "leevayToUnlockPoints": 2, "basePriceNotation": 1, "pricePowerBy": 1.2, "enemyType": "hellhound",
             "upgrades": [
                {"index": 3, "debugTitle": "Open the gates", "maxStep": 0, "priceBase": 25, "priceBaseFluctuation": 0.1,
                 "priceMultiplier": 2.5, "permanentUpgrade": true,
                 "upgradeVariable": {"upgradeType": "elixir", "upgradeElixir": "AscensionUnlocked",
                                     "incrementByVisual": 1, "incrementByVisualEnding": "x"}}]}]})",
        "test.json");
    // An empty log shows that no field of this entry was refused on the way.
    EXPECT_TRUE(ErrorLog::Recent().empty());
    ASSERT_EQ(catalogue.tiers.size(), 1u);
    const ResearchTierEntry& tier = catalogue.tiers[0];
    // The spelling of this field is part of the file format. An unknown field gets a tier refused,
    // so a new spelling has to reach the reader and the data files together.
    EXPECT_EQ(tier.leevayToUnlockPoints, 2);
    EXPECT_EQ(tier.basePriceNotation, 1);
    EXPECT_FLOAT_EQ(tier.pricePowerBy, 1.2f);
    EXPECT_EQ(tier.enemyType, EnemyType::hellhound);
    ASSERT_EQ(tier.upgrades.size(), 1u);
    const ResearchUpgradeEntry& upgrade = tier.upgrades[0];
    EXPECT_EQ(upgrade.index, 3);
    EXPECT_EQ(upgrade.debugTitle, "Open the gates");
    EXPECT_EQ(upgrade.Steps(), 1); // 0 steps play as one
    EXPECT_DOUBLE_EQ(upgrade.priceBase, 25.0);
    EXPECT_FLOAT_EQ(upgrade.priceBaseFluctuation, 0.1f);
    EXPECT_FLOAT_EQ(upgrade.priceMultiplier, 2.5f);
    EXPECT_TRUE(upgrade.permanentUpgrade);
    EXPECT_EQ(upgrade.upgradeVariable.upgradeType, UpgradeType::elixir);
    EXPECT_EQ(upgrade.upgradeVariable.upgradeElixir, UpgradeTypeElixir::AscensionUnlocked);
    EXPECT_EQ(upgrade.upgradeVariable.incrementByVisualEnding, "x");
}

// One entry to be refused, and the part of the log message that must give the reason.
struct BadUpgrade {
    std::string entry;
    std::string expectedProblem;
};

// Two rules here depend on the bonus. The field that names it must fit its type, so upgradeGps is
// unknown inside a coin bonus. And incrementBy is required above 0 for an amount such as GpsMod,
// but refused for an unlock such as FireflyUnlocked.
TEST_F(ResearchCatalogueLoad, BadUpgradeIsLoggedWithItsPlaceAndLeftOut) {
    const BadUpgrade cases[] = {
        {R"({"index": 1, "maxStepp": 2, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "unknown field 'maxStepp'"},
        {R"({"maxStep": 2, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "lacks 'index'"},
        {R"({"index": 20, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "'index' must be a whole number from 0 to 19"},
        {R"({"index": 0, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "index 0 is already taken"},
        {R"({"index": 1})", "lacks 'upgradeVariable'"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "gold", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "'upgradeType' names nothing known: \"gold\""},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "none"}})", "other than none"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "coin", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "unknown field 'upgradeGps'"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "coin", "incrementBy": 1}})",
         "lacks 'upgradeCoin'"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "coin", "upgradeCoin": "CoinValue", "incrementBy": 1}})",
         "'upgradeCoin' names nothing known"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod"}})",
         "GpsMod needs an 'incrementBy' above 0"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "firefly", "upgradeFirefly": "FireflyUnlocked", "incrementBy": 0.5}})",
         "FireflyUnlocked takes no 'incrementBy'"},
        {R"({"index": 1, "upgradeVariable": {"upgradeType": "vip", "upgradeVIP": "dailyAmber"}})",
         "vip dailyAmber is not a bonus research can give"},
        {R"({"index": 1, "priceMultiplier": 0, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "'priceMultiplier' must be a number above 0"},
        {R"({"index": 1, "priceBase": -4, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "'priceBase' must be a number of at least 0"},
        {R"({"index": 1, "permanentUpgrade": "yes", "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 1}})",
         "'permanentUpgrade' must be true or false"},
        {R"("GpsMod")", "is not an object"},
    };
    for (const BadUpgrade& bad : cases) {
        // Without this, a message left by an earlier case could satisfy the checks below.
        ErrorLog::Clear();
        const ResearchCatalogue catalogue = ResearchCatalogue::Parse(TierWith(bad.entry), "research.json");
        ASSERT_EQ(catalogue.tiers.size(), 1u) << bad.entry;
        ASSERT_EQ(catalogue.tiers[0].upgrades.size(), 1u) << bad.entry; // the good one stays
        EXPECT_EQ(catalogue.tiers[0].upgrades[0].index, 0);
        // The log gives positions in the lists, counted from 0, and not the upgrade's index: a bad
        // entry may have no index at all, or one that is already taken.
        EXPECT_TRUE(
            ErrorLog::Contains("Bad research entry (research.json, tier entry 0 (tier 4), upgrade entry 1"))
            << bad.entry;
        EXPECT_TRUE(ErrorLog::Contains(bad.expectedProblem))
            << bad.entry << " logged: " << ErrorLog::Recent().front();
    }
}

// The tiers list of one case, the reason that must be logged, and how many of its tiers survive.
struct BadTier {
    std::string tiers;
    std::string expectedProblem;
    std::size_t tiersKept;
};

TEST_F(ResearchCatalogueLoad, BadTierIsLoggedAndLeftOutWhileTheOthersLoad) {
    // The text stops after the upgrades list with its object still open; each case adds its own
    // tier fields and the closing brace.
    const std::string good = R"({"upgrades": [{"index": 0, "upgradeVariable": {"upgradeType": "upgrades",
                                   "upgradeUpgrades": "UpgradeBuyAllUnlocked"}}], )";
    // In the first case tier 0 comes twice: equal numbers do not rise, so the second is dropped
    // and one is kept. In the case with no usable upgrade, the only entry lacks its bonus; once it
    // is dropped the tier is empty and goes too.
    const BadTier cases[] = {
        {"[" + good + R"("tier": 0}, )" + good + R"("tier": 0}])", "tiers must come in rising order", 1},
        {"[" + good + R"("tier": 50}])", "'tier' must be a whole number from 0 to 49", 0},
        {"[" + good + R"("tier": 1, "pricePowerBy": -1}])", "'pricePowerBy' must be a number above 0", 0},
        {"[" + good + R"("tier": 1, "enemyType": "dragon"}])", "'enemyType' names nothing known", 0},
        {"[" + good + R"("tier": 1, "upgrade": []}])", "unknown field 'upgrade'", 0},
        {R"([{"tier": 1}])", "needs an 'upgrades' list", 0},
        {R"([{"tier": 1, "upgrades": [{"index": 0}]}])", "no usable upgrade is left", 0},
        {"[" + good + R"("tier": 2}, 7])", "is not an object", 1},
    };
    for (const BadTier& bad : cases) {
        ErrorLog::Clear();
        const ResearchCatalogue catalogue =
            ResearchCatalogue::Parse(R"({"tiers": )" + bad.tiers + "}", "r.json");
        // A good tier beside the bad one must still load, which is why the first and the last case
        // keep 1.
        EXPECT_EQ(catalogue.tiers.size(), bad.tiersKept) << bad.tiers;
        EXPECT_TRUE(ErrorLog::Contains("Bad research entry (r.json, tier entry")) << bad.tiers;
        EXPECT_TRUE(ErrorLog::Contains(bad.expectedProblem)) << bad.tiers;
    }
}

TEST_F(ResearchCatalogueLoad, TwentyUpgradesFitATierAndTheRestAreLeftOut) {
    std::string upgrades;
    // i % 20 keeps every index within 0 to 19, so the 21st entry gets index 0, which is already
    // taken. The log must still name the limit of 20 as the reason, so that limit has to be
    // checked before the repeated index.
    for (int i = 0; i < 21; ++i) {
        upgrades +=
            (i ? "," : "") + std::string(R"({"index": )") + std::to_string(i % 20) +
            R"(, "upgradeVariable": {"upgradeType": "gps", "upgradeGps": "GpsMod", "incrementBy": 0.1}})";
    }
    const ResearchCatalogue catalogue =
        ResearchCatalogue::Parse(R"({"tiers": [{"tier": 0, "upgrades": [)" + upgrades + "]}]}", "r.json");
    ASSERT_EQ(catalogue.tiers.size(), 1u);
    EXPECT_EQ(catalogue.tiers[0].upgrades.size(), 20u);
    EXPECT_TRUE(ErrorLog::Contains("upgrade entry 20): a tier holds at most 20 upgrades"));
}

TEST_F(ResearchCatalogueLoad, UnreadableFileOrTextGivesAnEmptyCatalogueAndSaysWhy) {
    // A failed load does not throw. The caller gets a catalogue without tiers, and the log names
    // the source it was given; the different names keep the three messages here apart.
    EXPECT_TRUE(ResearchCatalogue::Load("/no/such/research.json").tiers.empty());
    EXPECT_TRUE(
        ErrorLog::Contains("Bad research catalogue (/no/such/research.json): the file cannot be read"));
    // The text breaks off inside the list, so it cannot be parsed. Only the start of the message
    // is checked.
    EXPECT_TRUE(ResearchCatalogue::Parse("{\"tiers\": [", "broken.json").tiers.empty());
    EXPECT_TRUE(ErrorLog::Contains("Bad research catalogue (broken.json): "));
    // This is valid JSON, but the root must be an object that holds the tiers.
    EXPECT_TRUE(ResearchCatalogue::Parse("[]", "list.json").tiers.empty());
    EXPECT_TRUE(ErrorLog::Contains("Bad research catalogue (list.json): needs a 'tiers' list"));
}

TEST_F(ResearchCatalogueLoad, StepsBeyondALevelCapAreReported) {
    // Steps towards a level cap are added up over the whole catalogue: 4 in tier 0 and 3 in tier 1
    // make 7, although each entry alone stays within 6. The 15 s of the rope hook message are its
    // 3 steps of 5 s each.
    const ResearchCatalogue catalogue = ResearchCatalogue::Parse(
        R"({"tiers": [
            {"tier": 0, "upgrades": [{"index": 0, "maxStep": 4, "upgradeVariable": {"upgradeType": "building", "upgradeBuilding": "BuildingCostDecreaseLevel"}},
                                     {"index": 1, "maxStep": 3, "upgradeVariable": {"upgradeType": "ropeHook", "upgradeRopeHook": "RopeHookCooldownLevel", "incrementBy": 5}}]},
            {"tier": 1, "upgrades": [{"index": 0, "maxStep": 3, "upgradeVariable": {"upgradeType": "building", "upgradeBuilding": "BuildingCostDecreaseLevel"}}]}]})",
        "caps.json");
    EXPECT_EQ(catalogue.tiers.size(), 2u); // reported, not left out
    EXPECT_TRUE(ErrorLog::Contains(
        "Bad research catalogue (caps.json): 7 steps of BuildingCostDecreaseLevel exceed its cap of 6"));
    EXPECT_TRUE(ErrorLog::Contains("the rope hook cooldown steps take 15 s off, leaving 5 s or less"));
}

} // namespace
} // namespace vellomir

namespace vellomir {
namespace {

// Where the shipped catalogue first offers a bonus: its tier, or -1 when it never does.
int FirstTierOffering(const ResearchCatalogue& catalogue, UpgradeType type, int subType) {
    // The loader accepts tiers only in rising order, so the first match is also the lowest tier.
    for (const ResearchTierEntry& tier : catalogue.tiers) {
        for (const ResearchUpgradeEntry& upgrade : tier.upgrades) {
            // The same sub-type number stands for different bonuses under different types, so both
            // have to match.
            if (upgrade.upgradeVariable.upgradeType == type && upgrade.upgradeVariable.SubType() == subType) {
                return tier.tier;
            }
        }
    }
    return -1;
}

TEST_F(ResearchCatalogueLoad, ShippedCatalogueLoadsWholeAndEveryStepStaysWithinItsCaps) {
    const ResearchCatalogue catalogue = ResearchCatalogue::Load(ResearchCatalogue::DefaultPath());
    // Refused entries and steps beyond a cap are both logged, so an empty log rules out both. The
    // text after the check is built only when it fails, and then the log has a first line to show.
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
    ASSERT_EQ(catalogue.tiers.size(), 50u);
    for (std::size_t i = 0; i < catalogue.tiers.size(); ++i) {
        // The numbers run from 0 to 49 without a gap, so a tier's position equals its number. The
        // price test further down counts on this when it goes by position.
        EXPECT_EQ(catalogue.tiers[i].tier, static_cast<int>(i));
        EXPECT_FALSE(catalogue.tiers[i].upgrades.empty());
    }
}

// A bonus given by its type and its number within that type, with a few words for the failure
// message.
struct Unlock {
    UpgradeType type;
    int subType;
    const char* what;
};

TEST_F(ResearchCatalogueLoad, ShippedCatalogueOpensEveryFeatureOnceInAnOrderThatMakesSense) {
    const ResearchCatalogue catalogue = ResearchCatalogue::Load(ResearchCatalogue::DefaultPath());
    using T = UpgradeType;
    const Unlock unlocks[] = {
        {T::speedStep, 1, "speed steps"},
        {T::speedStep, 2, "speed-step coins"},
        {T::elixir, 1, "achievements"},
        {T::elixir, 2, "ascension"},
        {T::elixir, 3, "amber store"},
        {T::elixir, 4, "elixir income"},
        {T::elixir, 6, "challenges"},
        {T::elixir, 10, "elements"},
        {T::firefly, 1, "fireflies"},
        {T::firefly, 5, "rainbow fireflies"},
        {T::fireflyEvent, 1, "gemstone fever"},
        {T::fireflyEvent, 2, "firefly swarm"},
        {T::fireflyEvent, 4, "key drop"},
        {T::shurikenVortex, 1, "shuriken vortex"},
        {T::ropeHook, 1, "rope hook"},
        {T::energy, 1, "energy"},
        {T::critical, 1, "critical"},
        {T::building, 4, "Treasury"},
        {T::upgrades, 2, "buy-all"},
        {T::gps, 4, "away income"},
        {T::gps, 6, "away duration"},
        {T::coin, 1, "coins follow the income"},
    };
    for (const Unlock& unlock : unlocks) {
        // A bonus that is never offered gives -1 and fails here. The order checks below need this:
        // on the left of a less-than, -1 would pass as a very early tier.
        EXPECT_GE(FirstTierOffering(catalogue, unlock.type, unlock.subType), 0) << unlock.what;
    }
    const auto tierOf = [&](T type, int subType) { return FirstTierOffering(catalogue, type, subType); };
    // On the right side a missing bonus fails by itself, because no tier lies below -1. Bonuses
    // that are not in the list above, such as number 2 of shurikenVortex, are thus checked for
    // presence as well.
    EXPECT_LT(tierOf(T::speedStep, 1), tierOf(T::speedStep, 2));           // steps before their coins
    EXPECT_LT(tierOf(T::firefly, 1), tierOf(T::fireflyEvent, 1));          // fireflies before their events
    EXPECT_LT(tierOf(T::elixir, 6), tierOf(T::fireflyEvent, 4));           // challenges before keys drop
    EXPECT_LT(tierOf(T::elixir, 2), tierOf(T::elixir, 10));                // ascension before elements
    // Only this pair may share a tier; the others must lie in different tiers.
    EXPECT_LE(tierOf(T::elixir, 2), tierOf(T::elixir, 4));                 // elixir income with ascension
    EXPECT_LT(tierOf(T::shurikenVortex, 1), tierOf(T::shurikenVortex, 2)); // an ability before its bonuses
    EXPECT_LT(tierOf(T::ropeHook, 1), tierOf(T::ropeHook, 3));
    EXPECT_LT(tierOf(T::energy, 1), tierOf(T::energy, 3));
    EXPECT_LT(tierOf(T::critical, 1), tierOf(T::critical, 2));
}

// A building cost step says by how much, and says what the price really takes off.
TEST_F(ResearchCatalogueLoad, ShippedBuildingCostStepsShowTheCutThePricesTake) {
    const ResearchCatalogue catalogue = ResearchCatalogue::Load(ResearchCatalogue::DefaultPath());
    // The cut is worked out with the price function itself, so a changed price rule fails this
    // test until the shown amounts follow. If the price fell from 1.0 to 0.9, for example, the
    // catalogue would have to show 10.
    const double cutPercent = (1.0 - BuildingLevelPrice(1.0, 0, 1)) * 100.0;
    int steps = 0;
    for (const ResearchTierEntry& tier : catalogue.tiers) {
        for (const ResearchUpgradeEntry& upgrade : tier.upgrades) {
            const UpgradeVariables& bonus = upgrade.upgradeVariable;
            // Both parts are needed: upgradeBuilding says something only when the type is
            // building.
            if (bonus.upgradeType != UpgradeType::building ||
                bonus.upgradeBuilding != UpgradeTypeBuilding::BuildingCostDecreaseLevel) {
                continue;
            }
            ++steps;
            EXPECT_NEAR(bonus.incrementByVisual, cutPercent, 1e-4) << "tier " << tier.tier;
            EXPECT_EQ(bonus.incrementByVisualEnding, "%") << "tier " << tier.tier;
        }
    }
    // If the loop matched no step, the checks inside it would not run and the test would pass
    // without having looked at anything.
    EXPECT_GE(steps, 2);
}

TEST_F(ResearchCatalogueLoad, ShippedPricesRiseFromTierToTierAndHandSetPricesStayEarly) {
    const ResearchCatalogue catalogue = ResearchCatalogue::Load(ResearchCatalogue::DefaultPath());
    for (std::size_t i = 1; i < catalogue.tiers.size(); ++i) {
        // Neighbouring tiers may have the same notation, but it must not fall: it is the power of
        // ten behind the tier's prices, so a lower one would make later research cheaper.
        EXPECT_GE(catalogue.tiers[i].basePriceNotation, catalogue.tiers[i - 1].basePriceNotation) << i;
        // Tiers 0 and 1 may carry a price set by hand. From tier 2 on such a price is ignored in
        // favour of the tier formula, so a value other than 0 there would promise a price nobody
        // pays.
        if (i > 1) {
            for (const ResearchUpgradeEntry& upgrade : catalogue.tiers[i].upgrades) {
                EXPECT_EQ(upgrade.priceBase, 0.0) << "tier " << i << " " << upgrade.debugTitle;
            }
        }
    }
}

} // namespace
} // namespace vellomir
