/*
 * Checks what the challenge display holds while real levels are played: the kill bar during the
 * level, then the end splash with its star animation. The display is read as plain fields and
 * texts after each frame, so nothing is drawn or compared as an image. PlayUntil supplies the
 * frames for the animation as well as for the level, and the expected gold texts are built from
 * the result the challenge manager booked.
 */
#include "ui/ChallengeHUD.h"

#include "ChallengeFixture.h"
#include "core/NumberFormatting.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class ChallengeHud : public ChallengeFixture {
protected:
    ChallengeHUD& Hud() { return *ChallengeHUD::instance(); }
    std::string Gold(double amount) {
        return "+" + NumberFormatting::ReturnNumberFormatted(amount) + " <sprite=9>";
    }
};

TEST_F(ChallengeHud, TheBarCountsKillsAndFillsItsStarsWithEarlierBestStarsDimmed) {
    ChallengeRules::SetCell(Record(), 1, 0, 3); // two stars from an earlier run
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayUntil([this] { return Hud().barShown; }));
    EXPECT_EQ(Hud().progressText, "0/" + std::to_string(ChallengeManager::state().enemiesTotal));
    EXPECT_TRUE(Hud().barStars[0].earnedBefore);
    EXPECT_TRUE(Hud().barStars[1].earnedBefore);
    EXPECT_FALSE(Hud().barStars[2].earnedBefore);
    EXPECT_FALSE(Hud().barStars[0].full);
    // Earlier stars are only dimmed marks; the full ones must be won again in this run, and the
    // third needs every enemy down.
    ASSERT_TRUE(PlayUntil([this] { return Hud().barStars[2].full; }));
    EXPECT_TRUE(Hud().barStars[0].full && Hud().barStars[1].full);
    EXPECT_EQ(Hud().progressText, std::to_string(RunOutputs::state().enemiesDestroyed) + "/" +
                                      std::to_string(ChallengeManager::state().enemiesTotal));
}

TEST_F(ChallengeHud, TheEndSplashPlaysTheStarsInTurnWithTheGoldClimbingAndAmberOnlyFromNewStars) {
    Record().key = 1;
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayLevel());
    ASSERT_TRUE(Hud().splashShown);
    const double booked = Challenges().lastResult.goldBooked;
    EXPECT_EQ(Hud().endSplashStageText, "1-1");
    EXPECT_EQ(Hud().starsOld, 0);
    EXPECT_EQ(Hud().starsNew, 3);
    EXPECT_EQ(Hud().starsShown, 0);
    EXPECT_EQ(Hud().goldGotText, Gold(booked));
    std::vector<std::string> golds;
    int shown = 0;
    // The condition runs after each frame, so it also serves to note the gold text whenever
    // another star appears. The text climbs from one to four times the booked gold.
    ASSERT_TRUE(PlayUntil([&] {
        if (Hud().starsShown != shown) {
            shown = Hud().starsShown;
            golds.push_back(Hud().goldGotText);
        }
        return Hud().starAnimationDone;
    }));
    EXPECT_EQ(golds, (std::vector<std::string>{Gold(booked * 2), Gold(booked * 3), Gold(booked * 4)}));
    EXPECT_EQ(Hud().amberFloats, 3);

    // The same result again: the stars come as old ones, with no amber and no gold.
    Challenges().ButtonRestartChallenge();
    ASSERT_TRUE(PlayLevel());
    EXPECT_EQ(Hud().starsOld, 3);
    ASSERT_TRUE(PlayUntil([this] { return Hud().starAnimationDone; }));
    EXPECT_EQ(Hud().starsShown, 3);
    // The count runs on from the first splash, so three here means that the replay added none.
    EXPECT_EQ(Hud().amberFloats, 3);
    EXPECT_EQ(Hud().goldGotText, Gold(0));
}

TEST_F(ChallengeHud, ARunWithoutStarsShowsTheSplashWithoutStarSteps) {
    Record().key = 1;
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayLevel(0));
    ASSERT_TRUE(PlayUntil([this] { return Hud().starAnimationDone; }));
    EXPECT_EQ(Hud().starsShown, 0);
    EXPECT_EQ(Hud().goldGotText, Gold(0));
    LeaveLevel();
    EXPECT_FALSE(Hud().splashShown);
    EXPECT_FALSE(Hud().barShown);
}

} // namespace
} // namespace vellomir
