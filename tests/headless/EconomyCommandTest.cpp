/*
 * Drives the economy with short scripts and checks the JSON that RunEconomyScript prints. Lines
 * such as gold, quantity and play set the scene, buy lines change the levels, and a report line
 * prints the state at that point as one JSON object. Status 0 means the whole script ran; a line
 * that is refused gives status 2, is named by its number in the error text, and keeps the lines
 * after it from running.
 */
#include "headless/EconomyCommand.h"

#include "progression/ResearchCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace vellomir {
namespace {

// The reports of a script, one per "report" line.
std::vector<nlohmann::json> Reports(const std::string& script) {
    std::ostringstream out;
    std::ostringstream err;
    // This check does not end the test: a script that stops early still returns the reports made
    // so far. That is why the callers assert the number of reports before they index into them.
    EXPECT_EQ(RunEconomyScript(script, out, err), 0) << err.str();
    std::vector<nlohmann::json> reports;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        reports.push_back(nlohmann::json::parse(line));
    }
    return reports;
}

// The price of the next level when `level` levels are owned: 4 at level 0, 4.76 at level 1.
double FarmPrice(int level) {
    return 4.0 * std::pow(1.19, level);
}

// With xNext a press buys up to the next milestone, so four presses reach 10, 25, 50 and 100. Each
// milestone doubles the income, which makes the multiplier 2^4 = 16 at level 100 and 32 at 150.
// Level 149 is reported as well, to show that nothing doubles one level early.
TEST(EconomyScript, FarmMilestonesDoubleItsIncomeAt100AndAgainAt150) {
    const auto reports = Reports(R"(
        gold 1e40
        quantity xNext
        buy-building 0   # 0 -> 10
        buy-building 0   # -> 25
        buy-building 0   # -> 50
        buy-building 0   # -> 100
        play 0.02
        report
        quantity x25
        buy-building 0   # -> 125
        quantity x10
        buy-building 0
        buy-building 0   # -> 145
        quantity x1
        buy-building 0
        buy-building 0
        buy-building 0
        buy-building 0   # -> 149
        play 0.02
        report
        buy-building 0   # -> 150
        play 0.02
        report
    )");
    ASSERT_EQ(reports.size(), 3u);
    // Raw income is 0.1 per level times the multiplier: 160 at level 100, 238.4 at 149 and 480 at
    // 150, where one more level doubles the multiplier.
    const struct {
        int level;
        int multiplier;
        int nextMilestone;
        double gpsRaw;
    } expected[] = {
        {100, 16, 150, 0.1 * 16 * 100}, {149, 16, 150, 0.1 * 16 * 149}, {150, 32, 200, 0.1 * 32 * 150}};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const nlohmann::json& farm = reports[i]["buildings"][0];
        EXPECT_EQ(farm["level"], expected[i].level);
        EXPECT_EQ(farm["multiplier"], expected[i].multiplier);
        EXPECT_EQ(farm["nextMilestoneLevel"], expected[i].nextMilestone);
        EXPECT_NEAR(reports[i]["gpsRaw"].get<double>(), expected[i].gpsRaw, 1e-9);
        EXPECT_NEAR(reports[i]["gpsFull"].get<double>(), expected[i].gpsRaw, 1e-9);
        // Compared as a ratio because the prices run from about 1e8 to nearly 1e12, where a fixed
        // tolerance would mean something different for each row.
        EXPECT_NEAR(farm["price"].get<double>() / FarmPrice(expected[i].level), 1.0, 1e-12);
    }
    EXPECT_EQ(reports[0]["buildingMilestonesTotal"], 4);
    EXPECT_EQ(reports[2]["buildingMilestonesTotal"], 5);
    EXPECT_TRUE(reports[0]["buildings"][1]["discovered"]); // the lumberyard follows the farm
    EXPECT_FALSE(reports[0]["buildings"][2]["discovered"]);
}

// All 500 levels together cost about 1e39, far less than the 1e300 gold, so it is the level cap
// and not the gold that ends the xMax quote.
TEST(EconomyScript, QuotesSumEveryLevelAndMaxStopsAtFiveHundred) {
    const auto reports = Reports(R"(
        quantity x10
        report
        gold 1e300
        quantity xMax
        report
    )");
    ASSERT_EQ(reports.size(), 2u);
    double tenLevels = 0;
    for (int level = 0; level < 10; ++level) {
        tenLevels += FarmPrice(level);
    }
    EXPECT_EQ(reports[0]["buildings"][0]["quantity"], 10);
    EXPECT_NEAR(reports[0]["buildings"][0]["totalPrice"].get<double>(), tenLevels, 1e-9);
    EXPECT_FALSE(reports[0]["buildings"][0]["affordable"]);
    EXPECT_EQ(reports[1]["buildings"][0]["quantity"], 500);
    EXPECT_TRUE(reports[1]["buildings"][0]["affordable"]);
}

TEST(EconomyScript, TiersOpenAtTheirPointsAndSixCostReductionsLeaveFortyPercent) {
    const ResearchCatalogue catalogue = ResearchCatalogue::Load(ResearchCatalogue::DefaultPath());
    ASSERT_GE(catalogue.tiers.size(), 3u);
    // Counted from the loaded catalogue, so the expected unlock points follow the shipped data.
    int tier0Steps = 0;
    for (const ResearchUpgradeEntry& upgrade : catalogue.tiers[0].upgrades) {
        tier0Steps += upgrade.Steps();
    }
    // One buy line per step, tier after tier in catalogue order, because a later tier opens only
    // through steps bought before it. The gold is large enough that no price stands in the way.
    std::string buyEverything = "gold 1e300\n";
    for (const ResearchTierEntry& tier : catalogue.tiers) {
        for (std::size_t index = 0; index < tier.upgrades.size(); ++index) {
            for (int step = 0; step < tier.upgrades[index].Steps(); ++step) {
                buyEverything +=
                    "buy-upgrade " + std::to_string(tier.tier) + " " + std::to_string(index) + "\n";
            }
        }
    }
    // The first step of research 0-0 is bought before the full list, which asks for it again. One
    // line therefore comes after that research is complete, and it has to pass without stopping
    // the script.
    const auto reports = Reports("report\ngold 1e6\nbuy-upgrade 0 0\nreport\n" + buyEverything + "report\n");
    ASSERT_EQ(reports.size(), 3u);
    // A first run opens tier 1 only once every step of tier 0 is bought.
    EXPECT_EQ(reports[0]["tiersUnlocked"], 1);
    EXPECT_EQ(reports[0]["stepsToUnlock"][1], tier0Steps);
    EXPECT_EQ(reports[1]["upgradesBought"], 1);
    EXPECT_EQ(reports[1]["stepsToUnlock"][1], tier0Steps - 1);

    const nlohmann::json& everything = reports[2];
    EXPECT_EQ(everything["tiersComplete"], static_cast<int>(catalogue.tiers.size()));
    EXPECT_EQ(everything["buildingCostDecreaseLevel"], 6);
    // Six reductions leave 40 percent of the base price: 4 becomes 1.6 here, and 29800 becomes
    // 11920 below.
    EXPECT_NEAR(everything["buildings"][0]["price"].get<double>(), 1.6, 1e-6);
    EXPECT_NEAR(everything["buildings"][3]["price"].get<double>(), 29800 * 0.4, 29800 * 1e-6);
}

TEST(EconomyScript, AHiddenBuyAllButtonCannotBePressed) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunEconomyScript("gold 1e6\nbuy-all 0\nreport\n", out, err), 2);
    EXPECT_EQ(err.str(), "economy script line 2: tier 0 shows no buy-all button\n");
    EXPECT_EQ(out.str(), "");
}

TEST(EconomyScript, UnknownLineIsNamedAndStopsTheScript) {
    std::ostringstream out;
    std::ostringstream err;
    // A building number out of range counts as a line that cannot be understood and is quoted
    // whole, while a missing research is named by its tier and index.
    EXPECT_EQ(RunEconomyScript("gold 10\nbuy-building 16\nreport\n", out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "economy script line 2: cannot understand 'buy-building 16'\n");
    EXPECT_EQ(RunEconomyScript("buy-upgrade 0 19\n", out, err), 2);
    // Searched rather than compared, since `err` still holds the message of the first script. Line
    // numbers start again at 1 for each script.
    EXPECT_NE(err.str().find("line 1: no research 0-19"), std::string::npos);
}

} // namespace
} // namespace vellomir

namespace vellomir {
namespace {

TEST(EconomyScript, AutoplayEarnsFromKillsAndBuysBuildingsAndResearch) {
    std::ostringstream out;
    std::ostringstream err;
    // The autoplay of zero seconds gives a report of the untouched start, against which the five
    // minutes are measured.
    ASSERT_EQ(RunEconomyScript("autoplay 0 0\nreport\nautoplay 300 0.5\nreport\n", out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string before;
    std::string after;
    std::getline(lines, before);
    std::getline(lines, after);
    const nlohmann::json start = nlohmann::json::parse(before);
    const nlohmann::json fiveMinutes = nlohmann::json::parse(after);
    EXPECT_EQ(start["buildingsTotal"], 0);
    EXPECT_EQ(fiveMinutes["playSeconds"], 300.0);
    // Only growth above zero is asked for, so a change of balance values does not break the test
    // as long as the player still buys and earns.
    EXPECT_GT(fiveMinutes["buildingsTotal"].get<int>(), 0);
    EXPECT_GT(fiveMinutes["upgradesBought"].get<int>(), 0);
    EXPECT_GT(fiveMinutes["gpsRaw"].get<double>(), 0.0);
}

} // namespace
} // namespace vellomir
