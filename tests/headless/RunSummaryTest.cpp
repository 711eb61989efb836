#include "headless/SessionCommand.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vellomir {
namespace {

// A headless session plays the run: the driver's hand presses the katana at every enemy in reach.
class RunSummaryTest : public QuietLog {
protected:
    nlohmann::json PlayFresh(double seconds, std::uint64_t seed) {
        testing::TemporaryFolder folder;
        HeadlessOptions options;
        options.dataDir = folder.Path().string();
        options.seconds = seconds;
        options.seed = seed;
        options.now = DateTime::ParseIso("2026-06-01T12:00:00");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSessionCommand(options, out, err), 0);
        return nlohmann::json::parse(out.str());
    }
};

TEST_F(RunSummaryTest, TenMinutesOfRunningMeetWavesAndKillThemAndTheSameSeedRepeatsThem) {
    const nlohmann::json first = PlayFresh(600, 7);
    const nlohmann::json& run = first["run"];
    // Without research only samurai come, a wave every seven seconds or so, each thinned to one or two.
    EXPECT_GE(run["kills"]["samurai"].get<int>(), 50);
    EXPECT_EQ(run["kills"]["samurai"], first["enemiesDestroyedTotalLifetime"]);
    EXPECT_GE(run["collected"]["coin"].get<int>(), run["kills"]["samurai"].get<int>());
    EXPECT_GT(run["goldFromKills"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(run["goldFromKills"].get<double>(), first["gold"].get<double>())
        << "no building earns yet";
    EXPECT_EQ(run["speedStepHighest"], 1) << "speed steps come with research";
    EXPECT_GE(run["katanaSlashes"].get<int>(), run["kills"]["samurai"].get<int>());

    const nlohmann::json again = PlayFresh(600, 7);
    EXPECT_EQ(again["run"], run);
}

} // namespace
} // namespace vellomir
