#include "headless/AutoplayChallenger.h"

#include "ChallengeFixture.h"
#include "progression/StarUpgradeManager.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The autoplayer in the quests tab, with a hand that never slashes: every level ends without a star.
class AutoplayChallengerTest : public ChallengeFixture {
protected:
    void SetUp() override {
        ChallengeFixture::SetUp();
        Record().upgrades[8][0] = 1; // the challenges researched
        MainController::instance()->RefreshRun();
        ASSERT_TRUE(Upgrade::state().upgrade.challengesUnlocked);
    }
    /// Simulated seconds of play with the autoplayer looking once a second; it checks in on the first.
    void PlayWithTheAutoplayer(double seconds) {
        for (int second = 0; second < seconds; ++second) {
            Play(1.0);
            challenger.EverySecond(second == 0);
        }
    }

    AutoplayChallenger challenger;
};

TEST_F(AutoplayChallengerTest, KeysGoOnNewLevelsThenEachLevelShortOfThreeStarsIsTriedTwiceMore) {
    Record().key = 2;
    Record().StarsIncrease(5);
    Record().challengeWarningDisabledNew = false; // the key warning is answered as a player does
    PlayWithTheAutoplayer(150);
    ASSERT_FALSE(Challenges().InLevel()) << "back in the run once nothing is left to play";

    const AutoplayChallenger::Figures& figures = challenger.figures();
    EXPECT_EQ(figures.keysHeld, 0);
    EXPECT_EQ(figures.keysSpent, 2);
    EXPECT_EQ(Cell(1, 0), 1) << "played, no star";
    EXPECT_EQ(Cell(1, 1), 1);
    EXPECT_EQ(Cell(1, 2), 0) << "no key was left for a third level";
    EXPECT_EQ(challenger.Json()["firstPlays"], 2);
    EXPECT_EQ(challenger.Json()["replays"], 2 * AutoplayChallenger::replaysPerLevel);
    EXPECT_EQ(figures.started[0], 2);
    EXPECT_EQ(figures.cleared[0], 0);
    EXPECT_EQ(figures.starUpgradeSteps, 1) << "the five stars bought the first step";
    EXPECT_EQ(figures.starsSpent, 5);

    // A new key on a later check-in goes on the next level at once.
    Record().key = 1;
    PlayWithTheAutoplayer(30);
    EXPECT_EQ(Cell(1, 2), 1);
    EXPECT_EQ(challenger.Json()["firstPlays"], 3);
}

} // namespace
} // namespace vellomir
