/*
 * Checks when the autoplayer gives up a run for elixir and how it spends what it gets. Each test
 * sets the record's gold, the age of the run and the best earlier yield, then calls Visit with a
 * moment in time; the result tells whether it ascended. What it did is read from the timeline,
 * which Visit fills with events.
 */
#include "headless/AutoplayAscender.h"

#include "progression/Ascending.h"
#include "progression/EconomyFixture.h"
#include "progression/ElixirMath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The shipped tree, a run long enough to give up and ascension open.
class AutoplayAscenderTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        ascending.UseCatalogue(SkillCatalogue::Load(SkillCatalogue::DefaultPath()));
        ascending.Setup();
        Upgrade::state().upgrade.ascensionUnlocked = true;
        // Starts at the minimum age, so that only the yield or a stall decides unless a test
        // changes it.
        record().timeThisAscension = AutoplayAscender::shortestRunSeconds;
    }
    // Turns the elixir formula around: the yield is the gold divided by a constant and raised to a
    // power, so the gold is the constant times the yield raised to one over that power.
    static double GoldFor(double elixir) {
        return ElixirMath::elixirGoldDividedBy *
               std::pow(elixir, 1.0 / static_cast<double>(ElixirMath::elixirPowerBy));
    }
    int Count(const std::string& kind) const {
        int count = 0;
        for (const auto& event : timeline.events()) {
            count += event.kind == kind ? 1 : 0;
        }
        return count;
    }

    Ascending ascending;
    PacingTimeline timeline;
};

TEST_F(AutoplayAscenderTest, WaitsForTheFirstYieldThenAscendsAndSpendsTheElixirCheapestFirst) {
    record().GoldIncrease(GoldFor(AutoplayAscender::firstYield * 0.9));
    EXPECT_FALSE(AutoplayAscender::Visit(ascending, timeline, {3000, 3000}));
    // GoldIncrease adds to the total, so only the difference is given to land on the wanted yield.
    record().GoldIncrease(GoldFor(AutoplayAscender::firstYield) - record().goldTotalAscension);
    ASSERT_TRUE(AutoplayAscender::Visit(ascending, timeline, {3001, 3001}));
    EXPECT_EQ(record().ascendedTimesLifetime, 1);
    EXPECT_EQ(Count("ascension"), 1);
    EXPECT_GT(Count("skill"), 5);
    EXPECT_TRUE(record().skillUpgrades[0]) << "the root is the cheapest skill";
    // Spending goes on until no skill is both open and affordable.
    for (const SkillEntry& skill : ascending.Catalogue().skills) {
        EXPECT_NE(ascending.SkillState(skill), AscensionButtonState::enoughElixir)
            << "skill " << skill.id << " was left although it could be bought";
    }
    const nlohmann::ordered_json report = timeline.Json();
    ASSERT_EQ(report["ascensions"].size(), 1u);
    EXPECT_NEAR(report["ascensions"][0]["elixir"].get<double>(), AutoplayAscender::firstYield, 1e-6);
    EXPECT_EQ(static_cast<int>(report["skillsBought"].size()), Count("skill"));
}

TEST_F(AutoplayAscenderTest, ALaterAscensionWaitsForTheRunAndForTwiceTheLastYield) {
    record().elixirMostGotAscending = 2000;
    // With 2000 as the best so far, a normal ascension needs 4000. 3000 is too little, and 4000
    // then fails only on the run's age, by one second.
    record().GoldIncrease(GoldFor(3000));
    EXPECT_FALSE(AutoplayAscender::Visit(ascending, timeline, {300, 300}));
    record().GoldIncrease(GoldFor(4000) - record().goldTotalAscension);
    record().timeThisAscension = AutoplayAscender::shortestRunSeconds - 1;
    EXPECT_FALSE(AutoplayAscender::Visit(ascending, timeline, {301, 301})) << "the run is too young";
    record().timeThisAscension = AutoplayAscender::shortestRunSeconds;
    EXPECT_TRUE(AutoplayAscender::Visit(ascending, timeline, {302, 302}));
}

TEST_F(AutoplayAscenderTest, AStalledRunAscendsForLessThanTwiceTheLastYieldHoweverYoungTheRun) {
    record().elixirMostGotAscending = 2000;
    record().GoldIncrease(GoldFor(2600));
    record().timeThisAscension = AutoplayAscender::stallSeconds + 1;
    // The stall is measured by the first number of the moment, not by the run's age: the age is
    // already past the limit here and the visit still declines. 2600 is below the normal 4000 but
    // enough for a stalled run.
    EXPECT_FALSE(AutoplayAscender::Visit(ascending, timeline, {AutoplayAscender::stallSeconds - 1, 0}));
    EXPECT_TRUE(AutoplayAscender::Visit(ascending, timeline, {AutoplayAscender::stallSeconds + 1, 0}));
}

TEST_F(AutoplayAscenderTest, AStalledRunWaitsForAYieldAQuarterAboveTheLast) {
    record().elixirMostGotAscending = 2000;
    // A quarter above 2000 is 2500, so 2400 is refused despite the stall and 2510 is accepted.
    record().GoldIncrease(GoldFor(2400));
    EXPECT_FALSE(AutoplayAscender::Visit(ascending, timeline, {AutoplayAscender::stallSeconds + 1, 0}));
    record().GoldIncrease(GoldFor(2510) - record().goldTotalAscension);
    EXPECT_TRUE(AutoplayAscender::Visit(ascending, timeline, {AutoplayAscender::stallSeconds + 2, 0}));
}

} // namespace
} // namespace vellomir
