#include "ChallengeFixture.h"
#include "engine/ErrorLog.h"
#include "headless/ChallengeCheck.h"
#include "runner/RunContent.h"

#include <gtest/gtest.h>
#include <vector>

namespace vellomir {
namespace {

class ChallengeContent : public ChallengeFixture {};

TEST_F(ChallengeContent, TheShippedPacksLoadCleanWithTwentyFivePlayableLevelsEachAndARisingRamp) {
    ErrorLog::Clear();
    const ChallengeCatalogue catalogue =
        ChallengeCatalogue::Load(ChallengeCatalogue::DefaultPath(), RunContent::Shipped().enemies);
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
    ASSERT_EQ(catalogue.packs.size(), 6u);
    int threshold = -1;
    for (const ChallengePackTemplate& pack : catalogue.packs) {
        SCOPED_TRACE(pack.pack);
        EXPECT_GT(pack.starsNeededToUnlock, threshold) << "each tile asks more than the one before";
        threshold = pack.starsNeededToUnlock;
        ASSERT_EQ(pack.levels.size(), 25u);
        for (std::size_t i = 1; i < pack.levels.size(); ++i) {
            EXPECT_TRUE(pack.levels[i].playable);
            EXPECT_GE(pack.levels[i].speedStep, pack.levels[i - 1].speedStep);
            EXPECT_GE(pack.levels[i].course.enemies.size(), pack.levels[i - 1].course.enemies.size());
        }
    }
    for (const EnemyPlacement& placed : catalogue.Level(1, 0)->course.enemies) {
        EXPECT_EQ(placed.enemy->name, "samurai") << "a new player's first level";
    }
}

// Every shipped level is played headless from its start to its end splash, as `vellomir-headless
// challenge-check` does: a player's hand finishes it, and the ideal play, recorded as the frames of
// its slashes and played back with no eyes on the stage, earns three stars.
TEST_F(ChallengeContent, EveryLevelIsFinishedByAPlayersHandAndTheRecordedIdealPlayEarnsThreeStars) {
    const std::vector<ChallengeLevelCheck> checks = CheckChallengeLevels(
        *session, [this](double seconds) { clock.AdvanceSeconds(seconds); }, *Challenges().catalogue);
    ASSERT_EQ(checks.size(), 150u);
    for (const ChallengeLevelCheck& check : checks) {
        EXPECT_TRUE(check.Passed()) << check.Line();
        EXPECT_EQ(check.replayed.slashFrames, check.ideal.slashFrames) << check.Line();
    }
}

} // namespace
} // namespace vellomir
