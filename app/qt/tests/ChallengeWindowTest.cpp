#include "HudWindow.h"
#include "challenges/ChallengeManager.h"
#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"
#include "ui/ChallengeHUD.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class ChallengeWindow : public HudWindow {
protected:
    ChallengeView& view() { return hud->challengeView(); }
    bool photographed_ = false;
};

TEST_F(ChallengeWindow, TheQuestsTabStartsALevelThatRunsWithItsBarAndEndsOnTheSplash) {
    // The challenges researched: three keys come with them.
    Data::data->upgrades[8][0] = 1;
    MainController::instance->RefreshRun();
    ASSERT_TRUE(Upgrade::state().upgrade.challengesUnlocked);
    Data::data->challengeWarningDisabledNew = false;
    ChallengeRules::SetCell(*Data::data, 1, 0, 4); // a first level already won, for stars on a tile
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    ASSERT_TRUE(WaitFor([this] { return hud->tabsShown().size() > 4 && hud->tabsShown()[4].toBool(); }));
    Click(QStringLiteral("tab4"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4 && view().packs().size() == 4; }));
    Play(0.3);
    EXPECT_EQ(view().keys(), QStringLiteral("<sprite=11> 3"));
    Photograph(QStringLiteral("challenge-packs-landscape.png"));

    Click(QStringLiteral("packTile1"));
    ASSERT_TRUE(WaitFor([this] { return view().levelWindowOpen(); }));
    Play(0.3);
    Photograph(QStringLiteral("challenge-levels-landscape.png"));
    Click(QStringLiteral("levelButton1"));
    ASSERT_TRUE(WaitFor([this] { return view().keyWarningOpen(); }));
    Play(0.3);
    Photograph(QStringLiteral("challenge-key-warning-landscape.png"));
    Click(QStringLiteral("keyWarningStart"));
    ASSERT_TRUE(WaitFor([this] { return view().barShown(); }));
    EXPECT_FALSE(hud->menuOpen());

    // The player's hand on the katana until the level's end.
    ASSERT_TRUE(WaitFor(
        [this] {
            if (RunOutputs::state().enemiesDestroyed >= 2 && !photographed_) {
                photographed_ = true;
                Photograph(QStringLiteral("challenge-running-landscape.png"));
            }
            QTest::keyClick(window, Qt::Key_Space);
            return view().splashShown();
        },
        60'000));
    EXPECT_EQ(Data::data->key, 2);
    EXPECT_GE(Data::data->challengeProgress[1][1], 1);
    ASSERT_TRUE(WaitFor([this] { return ChallengeHUD::instance->starAnimationDone; }));
    Play(0.8);
    Photograph(QStringLiteral("challenge-splash-landscape.png"));
    EXPECT_EQ(view().splashStage(), QStringLiteral("1-2"));

    Click(QStringLiteral("backButton"));
    ASSERT_TRUE(WaitFor(
        [this] { return MainControllerState::Live().gameMode == GameMode::normal && hud->menuOpen(); }));
    EXPECT_FALSE(view().splashShown());
}

} // namespace
} // namespace vellomir
