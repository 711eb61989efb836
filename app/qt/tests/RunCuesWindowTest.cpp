#include "HudWindow.h"
#include "core/RunSeams.h"
#include "enemies/FallingBody.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "persistence/SaveLoadManager.h"
#include "runner/PlayerController.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class RunCuesWindow : public HudWindow {
protected:
    RunCuesView& Cues() { return *static_cast<RunCuesView*>(hud->cues()); }
    /// The hint bubble when it is on screen, with its text; empty when none is shown.
    QString HintOnScreen() {
        QQuickItem* hint = Item(QStringLiteral("firstRunHint"));
        QQuickItem* text = Item(QStringLiteral("hintText"));
        return hint != nullptr && hint->isVisible() && text != nullptr ? text->property("text").toString()
                                                                       : QString();
    }
    /// Presses the katana as a player would until `done` holds.
    bool PressKatanaUntil(const std::function<bool()>& done) {
        return WaitFor(
            [&] {
                Click(QStringLiteral("katanaButton"));
                Play(0.1);
                return done();
            },
            60'000);
    }
};

TEST_F(RunCuesWindow, TheFirstRunHintsFollowTheRealActionsAndAreSeenOnce) {
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "katana"; }, 5'000));
    Play(0.4); // it has popped in
    EXPECT_TRUE(HintOnScreen().contains(QStringLiteral("katana"))) << HintOnScreen().toStdString();
    Photograph(QStringLiteral("hint-katana-landscape.png"));

    // A real cut with the katana leads on; the Farm's hint waits until it can be bought.
    const double killedGold = RunOutputs::state().goldFromKills;
    ASSERT_TRUE(PressKatanaUntil([&] { return RunOutputs::state().goldFromKills > killedGold; }));
    Photograph(QStringLiteral("enemy-falls-landscape.png"));
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() != "katana"; }, 5'000));
    Data::data()->GoldIncrease(1000);
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "firstFarm"; }, 5'000));
    Play(0.4);
    EXPECT_TRUE(HintOnScreen().contains(QStringLiteral("Farm")));
    Photograph(QStringLiteral("hint-farm-landscape.png"));
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.3);
    Photograph(QStringLiteral("hint-farm-menu-landscape.png"));
    EXPECT_TRUE(HintOnScreen().startsWith(QStringLiteral("Buy your first Farm")))
        << "the menu is open already";
    Turn({720, 1280});
    Play(0.3);
    Photograph(QStringLiteral("hint-farm-menu-portrait.png"));
    Turn({1280, 720});
    EXPECT_EQ(Cues().hint(), "firstFarm") << "opening the menu is not buying";
    Click(QStringLiteral("buyBuilding0"));
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "research"; }, 5'000));
    Play(0.4);
    EXPECT_TRUE(HintOnScreen().contains(QStringLiteral("Research")));
    Photograph(QStringLiteral("hint-research-landscape.png"));
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return Cues().hint().isEmpty(); }, 5'000));
    EXPECT_TRUE(HintOnScreen().isEmpty());

    // Seen once: after a restart none comes back.
    Stop();
    Start();
    Play(3.0);
    EXPECT_TRUE(Cues().hint().isEmpty());
    EXPECT_TRUE(HintOnScreen().isEmpty());
}

TEST_F(RunCuesWindow, TheHintsCanBeSkippedAndStaySkippedAfterARestart) {
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "katana"; }, 5'000));
    Turn({720, 1280});
    Play(0.4);
    Photograph(QStringLiteral("hint-katana-portrait.png"));
    Click(QStringLiteral("hintSkip"));
    ASSERT_TRUE(WaitFor([this] { return HintOnScreen().isEmpty(); }, 5'000));
    Data::data()->GoldIncrease(1000);
    Play(1.0);
    EXPECT_TRUE(Cues().hint().isEmpty()) << "no hint after a skip, not even the Farm's";
    Stop();
    Start();
    Play(2.0);
    EXPECT_TRUE(Cues().hint().isEmpty());
}

TEST_F(RunCuesWindow, RunningIntoAnEnemyShowsTheSpeedStepsItCost) {
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    Data::data()->GoldIncrease(1e6);
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.3);
    Click(QStringLiteral("buyResearch0_0")); // unlocks the speed steps
    ASSERT_TRUE(WaitFor([this] { return hud->speedStepShown(); }, 5'000));
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
    ASSERT_TRUE(PressKatanaUntil([] { return PlayerController::state().speedStepNow >= 3; }));
    EXPECT_TRUE(Cues().hint().isEmpty()) << "the Farm was bought and research opened before their hints came";

    // Then the player stops pressing and runs into the next enemy.
    ASSERT_TRUE(WaitFor([this] { return Cues().speedLosses() > 0; }, 60'000)) << "never ran into an enemy";
    Play(0.3);
    QQuickItem* cue = Item(QStringLiteral("speedLostCue"));
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->isVisible());
    EXPECT_GT(cue->opacity(), 0.5);
    const QString said = cue->property("text").toString();
    EXPECT_TRUE(
        said.contains(QStringLiteral("%1 → %2").arg(Cues().speedLostFrom()).arg(Cues().speedLostTo())))
        << said.toStdString();
    EXPECT_GT(Cues().speedLostFrom(), Cues().speedLostTo());
    Photograph(QStringLiteral("speed-lost-landscape.png"));
    Play(1.5);
    EXPECT_FALSE(cue->isVisible()) << "it fades";
}

TEST_F(RunCuesWindow, AGameStartedAgainFromAReplacedSaveShowsNoSpeedLossItNeverHad) {
    QQuickItem* cue = Item(QStringLiteral("speedLostCue"));
    ASSERT_NE(cue, nullptr);
    PlayerController::state().speedStepBeforeLoss = 5;
    PlayerController::state().speedStepNow = 2;
    ++PlayerController::state().speedLosses;
    ASSERT_TRUE(WaitFor([cue] { return cue->isVisible(); }, 5'000)) << "the loss before is shown";
    ASSERT_TRUE(WaitFor([cue] { return !cue->isVisible(); }, 5'000));

    // An imported save or a restored snapshot starts the game again from the files under the same HUD;
    // its runner has lost nothing yet.
    ASSERT_TRUE(SaveLoadManager::instance()->SaveNow());
    emit hud->savesView().reloadNeeded();
    ASSERT_TRUE(WaitFor([] { return PlayerController::state().speedLosses == 0; }, 5'000));
    ASSERT_TRUE(WaitFor([this] { return hud->playing(); }));
    bool shown = false;
    for (int frame = 0; frame < 25 && !shown; ++frame) {
        Play(0.02);
        shown = cue->isVisible();
    }
    EXPECT_FALSE(shown) << cue->property("text").toString().toStdString();

    // The new game's first loss is shown as any other.
    PlayerController::state().speedStepBeforeLoss = 4;
    PlayerController::state().speedStepNow = 1;
    ++PlayerController::state().speedLosses;
    ASSERT_TRUE(WaitFor([cue] { return cue->isVisible(); }, 5'000));
    EXPECT_TRUE(cue->property("text").toString().contains(QStringLiteral("4 → 1")))
        << cue->property("text").toString().toStdString();
}

} // namespace
} // namespace vellomir
