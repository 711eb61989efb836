#include "headless/AutoplayCommand.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vellomir {
namespace {

// The autoplayer's pacing report of a new game played by `policy` (one session of `seconds`, or days
// of mixed play of sessions that long).
class AutoplayPacing : public QuietLog {
protected:
    nlohmann::json Play(double seconds, int mixedDays = 0, std::uint32_t seed = 7) {
        const testing::TemporaryFolder data;
        HeadlessOptions options;
        options.dataDir = data.Path().string();
        options.seconds = seconds;
        options.now = DateTime::ParseIso("2026-12-22T07:00:00");
        options.seed = seed;
        options.autoplay = AutoplayPolicy::bestPayback;
        options.mixedDays = mixedDays;
        options.reportFile = (reports / "pacing.json").string();
        std::ostringstream out;
        std::ostringstream err;
        status = RunAutoplayCommand(options, out, err);
        summary = testing::ReadWholeFile(reports / "pacing.txt");
        return nlohmann::json::parse(testing::ReadWholeFile(reports / "pacing.json"));
    }
    static double FirstTime(const nlohmann::json& entry) { return entry.at("active").get<double>(); }

    testing::TemporaryFolder reports;
    int status = -1;
    std::string summary;
};

// The first eight minutes of docs/pacing.md: a change to prices, rewards or waves that slows the
// opening burst fails here.
TEST_F(AutoplayPacing, TheFirstEightMinutesKeepTheirMilestones) {
    const nlohmann::json report = Play(480.0);
    ASSERT_EQ(status, 0);
    const nlohmann::json& first = report["firstPurchase"];
    ASSERT_TRUE(first.contains("Farm") && first.contains("Lumberyard")) << report["events"].dump();
    EXPECT_LE(FirstTime(first["Farm"]), 30.0);
    EXPECT_LE(FirstTime(first["Lumberyard"]), 300.0);
    ASSERT_TRUE(report["unlocks"].contains("speedSteps"));
    EXPECT_LE(FirstTime(report["unlocks"]["speedSteps"]), 90.0);
    ASSERT_TRUE(report["tiers"].contains("1")) << "research tier 1 opens within eight minutes";
    EXPECT_LE(FirstTime(report["tiers"]["0"]["completed"]), 480.0);

    const nlohmann::json& marks = report["marks"];
    ASSERT_EQ(marks.size(), 2u) << "one minute and five minutes";
    EXPECT_GE(marks[0]["buildingsOwned"].get<int>(), 1);
    EXPECT_EQ(marks[1]["buildingsOwned"].get<int>(), 2);
    EXPECT_GE(marks[1]["gpsFull"].get<double>(), 3.0);
    EXPECT_LE(marks[1]["gpsFull"].get<double>(), 30.0) << "a burst, not a runaway";

    EXPECT_LE(report["longestWaitNothingAffordable"]["seconds"].get<double>(), 60.0);
    EXPECT_LE(report["longestWithoutNewsEarlyGame"]["seconds"].get<double>(), 240.0)
        << "something new at least every four minutes of the opening";
    EXPECT_GE(report["goldPerSecond"].size(), 7u) << "a sample a minute";
    EXPECT_NE(summary.find("first Lumberyard"), std::string::npos) << summary;
}

// The first half hour of docs/pacing.md: research well into its second third, the income in its band,
// news at least every ten minutes, and ascension still ahead (it belongs between 40 and 90 minutes).
TEST_F(AutoplayPacing, TheFirstHalfHourLeadsUpToAscensionWithoutAStall) {
    const nlohmann::json report = Play(1830.0);
    ASSERT_EQ(status, 0);
    const nlohmann::json& half = report["marks"].back();
    ASSERT_EQ(half["label"], "30 min 00 s active");
    EXPECT_GE(half["highestTierOpen"].get<int>(), 7) << "research stalls before the half hour";
    EXPECT_LE(half["highestTierOpen"].get<int>(), 11) << "research races ahead";
    EXPECT_GE(half["gpsFull"].get<double>(), 1e11);
    EXPECT_LE(half["gpsFull"].get<double>(), 1e16);
    EXPECT_TRUE(report["ascensions"].empty()) << "the first ascension comes after 40 minutes";
    EXPECT_LE(report["longestWithoutNewsEarlyGame"]["seconds"].get<double>(), 600.0);
    EXPECT_LE(report["longGame"]["awayPerBuildingIncomeMost"].get<double>(), 0.5)
        << "an hour away, even taken twice, never beats an hour of the buildings";
}

// Challenges open with three keys: the autoplayer spends them on the first three levels of pack 1 as soon
// as it can, comes back to the run from each end splash, and spends the stars it earned.
TEST_F(AutoplayPacing, TheKeysChallengesOpenWithArePlayedAndTheirStarsSpent) {
    const nlohmann::json report = Play(1800.0);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(report["unlocks"].contains("challenges")) << "challenges open within the half hour";
    const nlohmann::json& challenges = report["challenges"];
    EXPECT_EQ(challenges["firstPlays"], 3);
    EXPECT_EQ(challenges["keysSpent"], 3);
    EXPECT_EQ(challenges["keysHeld"], 0);
    EXPECT_EQ(challenges["packs"][0]["started"], 3);
    EXPECT_EQ(challenges["packs"][1]["started"], 0) << "pack 2 opens only with stars";
    EXPECT_GE(challenges["starsEarned"].get<int>(), 5) << "the first levels of pack 1 are easy";
    EXPECT_GE(challenges["starUpgradeSteps"].get<int>(), 1);
    EXPECT_EQ(challenges["starsSpent"].get<int>(), 5 * challenges["starUpgradeSteps"].get<int>())
        << "the first steps cost 5 stars";
    EXPECT_NE(summary.find("Challenges: 3 keys earned, 3 spent"), std::string::npos) << summary;

    // A level cleared for the first time and a star upgrade step are news of the timeline.
    int cleared = 0;
    for (const nlohmann::json& pack : challenges["packs"]) {
        cleared += pack["cleared"].get<int>();
    }
    ASSERT_GE(cleared, 1);
    std::string lastChallenge;
    std::string lastStarUpgrade;
    for (const nlohmann::json& event : report["events"]) {
        if (event["kind"] == "challenge") {
            lastChallenge = event["what"];
        } else if (event["kind"] == "starUpgrade") {
            lastStarUpgrade = event["what"];
        }
    }
    EXPECT_EQ(lastChallenge, std::to_string(cleared) + " challenge levels cleared");
    EXPECT_EQ(lastStarUpgrade,
              std::to_string(challenges["starUpgradeSteps"].get<int>()) + " star upgrade steps");
}

TEST_F(AutoplayPacing, TheSameSeedPlaysTheSameGame) {
    const nlohmann::json first = Play(120.0, 0, 3);
    const nlohmann::json again = Play(120.0, 0, 3);
    EXPECT_EQ(first["events"], again["events"]);
    EXPECT_EQ(first["goldPerSecond"], again["goldPerSecond"]);
}

TEST_F(AutoplayPacing, AMixedDayPaysTheTimeAwayBetweenItsSessionsTwice) {
    // Away income needs the first extra coins of research, bought in the first quarter of an hour.
    const nlohmann::json report = Play(150.0, 1);
    ASSERT_EQ(status, 0);
    // Six sessions of two and a half minutes, the first at 08:00 and the last at 20:30; the clock counts
    // from 07:00, when the autoplayer was started.
    EXPECT_NEAR(report["played"]["active"].get<double>(), 900.0, 20.0);
    EXPECT_NEAR(report["played"]["clock"].get<double>(), 13.5 * 3600 + 150.0, 2.0);
    const nlohmann::json& day = report["marks"].back();
    EXPECT_EQ(day["label"], "day 1");
    EXPECT_GT(day["awayIncome"].get<double>(), 0.0)
        << "the sessions after the first are paid for the time away";
    EXPECT_GE(day["awayIncomeTakenTwice"].get<int>(), 1) << "and the player takes the offer to double it";
}

} // namespace
} // namespace vellomir
