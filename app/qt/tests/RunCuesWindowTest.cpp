/*
 * Plays the game under its HUD and checks the cues of a run: first-run hints, the text for lost
 * speed, flying coins and falling enemies. The tests click items by name, let time pass with Play
 * or WaitFor, then compare the state behind a cue with the item on screen. Turn resizes the window
 * in the middle of a run, so one game is looked at in several shapes. Stop and Start, or a reload
 * under the same HUD, show what outlives a game.
 */
#include "HudWindow.h"
#include "core/RunSeams.h"
#include "enemies/FallingBody.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "persistence/SaveLoadManager.h"
#include "runner/PlayerController.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class RunCuesWindow : public HudWindow {
protected:
    // The static cast is not checked at run time: hud must exist and its cues must be a
    // RunCuesView. The view is fetched anew on each call, so tests need not hold a reference
    // across Stop and Start.
    RunCuesView& Cues() { return *static_cast<RunCuesView*>(hud->cues()); }
    /// The hint bubble when it is on screen, with its text; empty when none is shown.
    QString HintOnScreen() {
        QQuickItem* hint = Item(QStringLiteral("firstRunHint"));
        QQuickItem* text = Item(QStringLiteral("hintText"));
        // A missing item, a hidden one and an empty text all give an empty string, so a test for
        // emptiness covers the three alike.
        return hint != nullptr && hint->isVisible() && text != nullptr ? text->property("text").toString()
                                                                       : QString();
    }
    /// Presses the katana as a player would until `done` holds.
    bool PressKatanaUntil(const std::function<bool()>& done) {
        return WaitFor(
            [&] {
                // The press is part of the condition, so each try clicks, lets the game run a
                // little and then asks. At least one press is made even if done already holds,
                // which is why callers compare with a count taken before.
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
    // The gold from kills must rise above the reading taken before the presses, so a click on the
    // button alone does not pass; an enemy has to die.
    ASSERT_TRUE(PressKatanaUntil([&] { return RunOutputs::state().goldFromKills > killedGold; }));
    Photograph(QStringLiteral("enemy-falls-landscape.png"));
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() != "katana"; }, 5'000));
    // Gold is what the Farm hint was waiting for; giving it directly spares the test from earning
    // it.
    Data::data()->GoldIncrease(1000);
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "firstFarm"; }, 5'000));
    Play(0.4);
    EXPECT_TRUE(HintOnScreen().contains(QStringLiteral("Farm")));
    Photograph(QStringLiteral("hint-farm-landscape.png"));
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.3);
    Photograph(QStringLiteral("hint-farm-menu-landscape.png"));
    // The same hint changes its words with the menu: its text now begins with the purchase itself.
    EXPECT_TRUE(HintOnScreen().startsWith(QStringLiteral("Buy your first Farm")))
        << "the menu is open already";
    Turn({720, 1280});
    Play(0.3);
    Photograph(QStringLiteral("hint-farm-menu-portrait.png"));
    Turn({1280, 720});
    EXPECT_EQ(Cues().hint(), "firstFarm") << "opening the menu is not buying";
    // The purchase ends the Farm hint and brings the research one, while the menu stays open.
    Click(QStringLiteral("buyBuilding0"));
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "research"; }, 5'000));
    Play(0.4);
    EXPECT_TRUE(HintOnScreen().contains(QStringLiteral("Research")));
    Photograph(QStringLiteral("hint-research-landscape.png"));
    {
        // Beside the open menu its arrow points at the Research tab, not at the list under the tabs.
        QQuickItem* pointer = Item(QStringLiteral("hintPointer"));
        QQuickItem* tab = Item(QStringLiteral("tab1"));
        ASSERT_NE(pointer, nullptr);
        ASSERT_NE(tab, nullptr);
        // Both rectangles are brought into scene coordinates first, because the items' own
        // positions are relative to different parents and cannot be compared.
        const QRectF arrow = pointer->mapRectToScene(QRectF(0, 0, pointer->width(), pointer->height()));
        const QRectF tabShown = tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()));
        EXPECT_GT(arrow.center().y(), tabShown.top());
        EXPECT_LT(arrow.center().y(), tabShown.bottom());
        EXPECT_LE(arrow.right(), tabShown.left());
    }
    // Opening the tab is enough to finish this hint; nothing has to be researched.
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return Cues().hint().isEmpty(); }, 5'000));
    EXPECT_TRUE(HintOnScreen().isEmpty());

    // Seen once: after a restart none comes back.
    Stop();
    Start();
    // An empty hint right after the start would prove little, so time is given in which one could
    // come.
    Play(3.0);
    EXPECT_TRUE(Cues().hint().isEmpty());
    EXPECT_TRUE(HintOnScreen().isEmpty());
}

TEST_F(RunCuesWindow, TheHintsCanBeSkippedAndStaySkippedAfterARestart) {
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "katana"; }, 5'000));
    Turn({720, 1280});
    Play(0.4);
    Photograph(QStringLiteral("hint-katana-portrait.png"));
    // Skipping is checked first on screen, then below against a later hint and a new start.
    Click(QStringLiteral("hintSkip"));
    ASSERT_TRUE(WaitFor([this] { return HintOnScreen().isEmpty(); }, 5'000));
    // In the test above this much gold brings the Farm hint, so silence here shows that the skip
    // covers hints that had not come yet.
    Data::data()->GoldIncrease(1000);
    Play(1.0);
    EXPECT_TRUE(Cues().hint().isEmpty()) << "no hint after a skip, not even the Farm's";
    Stop();
    Start();
    Play(2.0);
    EXPECT_TRUE(Cues().hint().isEmpty());
}

/// The window sizes a player turns the game to: the usual landscape, a phone upright and a small one.
struct WindowSize {
    const char* name;
    QSize size;
};
constexpr WindowSize kLandscape{"landscape", {1280, 720}};
constexpr WindowSize kPortrait{"portrait", {720, 1280}};
constexpr WindowSize kSmallPortrait{"400x800", {400, 800}};
constexpr WindowSize kSmallLandscape{"480x320", {480, 320}};

// The katana is not pressed in this test, so the first hint stays up and the same bubble can be
// measured in all four window sizes.
TEST_F(RunCuesWindow, TheKatanaHintLeavesTheRunnerInSightAtEverySize) {
    ASSERT_TRUE(WaitFor([this] { return Cues().hint() == "katana"; }, 5'000));
    for (const WindowSize& shape : {kLandscape, kSmallLandscape, kPortrait, kSmallPortrait}) {
        SCOPED_TRACE(shape.name);
        Turn(shape.size);
        // The bubble needs a moment to settle after the turn before it is measured.
        Play(0.4);
        QQuickItem* bubble = Item(QStringLiteral("hintBubble"));
        ASSERT_TRUE(bubble != nullptr && bubble->isVisible());
        const QRectF shown = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        EXPECT_TRUE(QRectF(QPointF(0, 0), shape.size).contains(shown)) << "the hint is cut off";
        // The runner's position is at his feet; he stands about one and a half units tall.
        const Vector2 runner = RunOutputs::state().playerPosition;
        // For a runner at y = 2 the points tried are 2.5, 3.0 and 3.5. WindowPointOf turns them
        // into window points, so they can be compared with the bubble's rectangle.
        for (const float up : {0.5f, 1.0f, 1.5f}) {
            EXPECT_FALSE(shown.contains(WindowPointOf({runner.x, runner.y + up})))
                << "the hint covers the runner " << up << " units above his feet";
        }
    }
    Turn(kLandscape.size);
    Photograph(QStringLiteral("hint-katana-landscape-beside.png"));
}

TEST_F(RunCuesWindow, RunningIntoAnEnemyShowsTheSpeedStepsItCostAtEverySize) {
    // A failed ASSERT inside the helper leaves the helper alone; this wrapper is what ends the
    // test when the purchase did not work.
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    Data::data()->GoldIncrease(1e6);
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.3);
    Click(QStringLiteral("buyResearch0_0")); // unlocks the speed steps
    ASSERT_TRUE(WaitFor([this] { return hud->speedStepShown(); }, 5'000));
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
    QQuickItem* cue = Item(QStringLiteral("speedLostCue"));
    ASSERT_NE(cue, nullptr);
    for (const WindowSize& shape : {kLandscape, kPortrait, kSmallPortrait}) {
        SCOPED_TRACE(shape.name);
        Turn(shape.size);
        // Steps must be gained before any can be lost, so the katana is used until at least three
        // are reached. The loop does this again for each size, as the collision takes steps away.
        ASSERT_TRUE(PressKatanaUntil([] { return PlayerController::state().speedStepNow >= 3; }));
        EXPECT_TRUE(Cues().hint().isEmpty())
            << "the Farm was bought and research opened before their hints came";

        // Then the player stops pressing and runs into the next enemy.
        const int losses = Cues().speedLosses();
        // The count is compared with the one read just before, since losses from the earlier
        // window sizes are still in it.
        ASSERT_TRUE(WaitFor([&] { return Cues().speedLosses() > losses; }, 60'000))
            << "never ran into an enemy";
        Play(0.3);
        EXPECT_TRUE(cue->isVisible());
        EXPECT_GT(cue->opacity(), 0.5);
        const QString said = cue->property("text").toString();
        // The text must name both steps of this very loss: a fall from 3 to 1 has to read "3 → 1".
        EXPECT_TRUE(
            said.contains(QStringLiteral("%1 → %2").arg(Cues().speedLostFrom()).arg(Cues().speedLostTo())))
            << said.toStdString();
        EXPECT_GT(Cues().speedLostFrom(), Cues().speedLostTo());
        const QRectF shown = cue->mapRectToScene(QRectF(0, 0, cue->width(), cue->height()));
        EXPECT_TRUE(QRectF(QPointF(0, 0), shape.size).contains(shown))
            << "the cue is cut off: " << shown.x() << ", " << shown.y() << " " << shown.width() << " x "
            << shown.height();
        Photograph(QStringLiteral("speed-lost-%1.png").arg(QLatin1String(shape.name)));
        // Together with the 0.3 above, the cue has 1.8 of play in which to appear, be read and go.
        Play(1.5);
        EXPECT_FALSE(cue->isVisible()) << "it fades";
    }
}

TEST_F(RunCuesWindow, AKillReadsInUprightWindowsAndABuildingBoughtThereShowsIt) {
    QQuickItem* flight = Item(QStringLiteral("coinFlight"));
    ASSERT_NE(flight, nullptr);
    // The scene is reached through the player's own object, so the search for falling bodies looks
    // where the run takes place.
    Scene& stage = PlayerController::instance()->gameObject().scene();
    for (const WindowSize& shape : {kPortrait, kSmallPortrait}) {
        SCOPED_TRACE(shape.name);
        Turn(shape.size);
        // Taken before the presses, so that the pop waited for belongs to a kill made in this
        // window size.
        const int pops = hud->killIncomePops();
        ASSERT_TRUE(PressKatanaUntil([&] { return hud->killIncomePops() > pops; })) << "no kill was paid";
        EXPECT_FALSE(stage.FindObjectsOfType<FallingBody>().empty()) << "the enemy vanished at once";
        EXPECT_GT(ShownChildren(flight), 0) << "no coin in the air";
        for (QQuickItem* coin : flight->childItems()) {
            // A QML Repeater is itself a child item beside the coins it creates, so it is left out
            // here.
            if (coin->isVisible() && !coin->inherits("QQuickRepeater")) {
                // The middle of the coin is tested, not its whole outline, so a coin may overlap
                // the edge a little.
                const QPointF at = coin->mapToScene(QPointF(coin->width() / 2, coin->height() / 2));
                EXPECT_TRUE(QRectF(QPointF(0, 0), shape.size).contains(at))
                    << "a coin flies outside the window at " << at.x() << ", " << at.y();
            }
        }
        // Six pictures are taken 0.1 of play apart, and the third, at 0.2, is also kept under a
        // name of its own. Coins and body thus have 1.6 in all before they must be gone.
        for (int frame = 0; frame < 6; ++frame) {
            Photograph(QStringLiteral("frames-kill-%1-%2.png").arg(QLatin1String(shape.name)).arg(frame));
            if (frame == 2) {
                Photograph(QStringLiteral("kill-coins-%1.png").arg(QLatin1String(shape.name)));
            }
            Play(0.1);
        }
        Play(1.0);
        EXPECT_EQ(ShownChildren(flight), 0) << "the coins landed and are gone";
        EXPECT_TRUE(stage.FindObjectsOfType<FallingBody>().empty()) << "the fallen enemy is gone";
    }

    // Upright, the open menu is a sheet under the run: a level bought there pops its row.
    Turn(kPortrait.size);
    Data::data()->GoldIncrease(1000);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.4);
    QQuickItem* level = Item(QStringLiteral("buildingLevel0"));
    ASSERT_NE(level, nullptr);
    Click(QStringLiteral("buyBuilding0"));
    ASSERT_EQ(Data::data()->buildingLevel[0], 1);
    // The pop is brief and its top may fall on any of the samples, so the largest scale seen is
    // kept. Four steps of 0.06 cover the first 0.24 after the purchase.
    double peak = level->scale();
    for (int frame = 0; frame < 4; ++frame) {
        Photograph(QStringLiteral("frames-purchase-portrait-%1.png").arg(frame));
        Play(0.06);
        peak = std::max(peak, level->scale());
    }
    EXPECT_GT(peak, 1.05) << "the bought level does not pop";
}

TEST_F(RunCuesWindow, AGameStartedAgainFromAReplacedSaveShowsNoSpeedLossItNeverHad) {
    QQuickItem* cue = Item(QStringLiteral("speedLostCue"));
    ASSERT_NE(cue, nullptr);
    // A loss from 5 to 2 is made by hand. The steps are written before the counter is raised, so
    // whoever notices the new count finds the steps that belong to it.
    PlayerController::state().speedStepBeforeLoss = 5;
    PlayerController::state().speedStepNow = 2;
    ++PlayerController::state().speedLosses;
    ASSERT_TRUE(WaitFor([cue] { return cue->isVisible(); }, 5'000)) << "the loss before is shown";
    // The cue must have faded before the reload, or its remainder would be taken for a false one
    // below.
    ASSERT_TRUE(WaitFor([cue] { return !cue->isVisible(); }, 5'000));

    // An imported save or a restored snapshot starts the game again from the files under the same HUD;
    // its runner has lost nothing yet.
    ASSERT_TRUE(SaveLoadManager::instance()->SaveNow());
    // Sending the view's signal starts the reload without going through an import or a restore.
    // The HUD stays while the game beneath it is replaced.
    emit hud->savesView().reloadNeeded();
    // The counter falls back to 0 with the new game. That is a change too, and the HUD must not
    // take it for a loss.
    ASSERT_TRUE(WaitFor([] { return PlayerController::state().speedLosses == 0; }, 5'000));
    ASSERT_TRUE(WaitFor([this] { return hud->playing(); }));
    bool shown = false;
    // Short steps, 25 times 0.02, watch the first 0.5 of play so that a brief flash is caught. The
    // loop stops at the first sighting, while the text printed on failure is still the one shown.
    for (int frame = 0; frame < 25 && !shown; ++frame) {
        Play(0.02);
        shown = cue->isVisible();
    }
    EXPECT_FALSE(shown) << cue->property("text").toString().toStdString();

    // The new game's first loss is shown as any other.
    PlayerController::state().speedStepBeforeLoss = 4;
    PlayerController::state().speedStepNow = 1;
    // If the loss made by hand was the old game's only one, the count now reaches 1 for the second
    // time under this HUD. A HUD still holding the old count would see no change and miss it.
    ++PlayerController::state().speedLosses;
    ASSERT_TRUE(WaitFor([cue] { return cue->isVisible(); }, 5'000));
    EXPECT_TRUE(cue->property("text").toString().contains(QStringLiteral("4 → 1")))
        << cue->property("text").toString().toStdString();
}

} // namespace
} // namespace vellomir
