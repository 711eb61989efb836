/*
 * Drives the running game through its window and compares what the QML items show, what HudState
 * reports and what the game's data holds. The usual path is to put gold or an unlocked ability
 * straight into the data, click or press a key, let frames run with Play() or WaitFor(), then read
 * the result. HudState is refreshed as frames run, so a check made too early can still see old
 * values. Some tests call Stop() and Start() on one data folder to see what a save keeps. Many
 * also write screenshots, which the tests do not compare.
 */
#include "HudWindow.h"

#include "core/AbilityEnergy.h"
#include "core/Data.h"
#include "core/GameSettings.h"
#include "core/HUDEvents.h"
#include "core/RunSeams.h"
#include "customization/CharacterCustomization.h"
#include "customization/FirstCharacterChoice.h"
#include "enemies/EnemyController.h"
#include "enemies/LivingEnemies.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "fireflies/Firefly.h"
#include "fireflies/FireflyEvents.h"
#include "fireflies/FireflySpawner.h"
#include "host/GameHost.h"
#include "host/RuntimeGame.h"
#include "hud/HudState.h"
#include "launch/GameWindow.h"
#include "localization/LanguageManager.h"
#include "menus/FirstChoiceModel.h"
#include "menus/LookImageProvider.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SaveFilePaths.h"
#include "platform/CountingAudioOutput.h"
#include "platform/FileSystem.h"
#include "platform/MemoryStoredPreferences.h"
#include "progression/BuildingManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"
#include "progression/Upgrades.h"
#include "runner/PlayerController.h"
#include "runner/StageEnemySpawner.h"
#include "session/MainController.h"
#include "stage/SpriteArt.h"
#include "stage/StageItem.h"
#include "ui/HUDManager.h"
#include "ui/IncomeHistory.h"
#include "ui/UIButtonBuyQuantity.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

// This must stay outside the namespaces: the macro declares the plugin's registration function,
// and inside a namespace that declaration would name a different function and fail to link.
Q_IMPORT_QML_PLUGIN(VellomirPlugin)

namespace vellomir {
namespace {

TEST_F(HudWindow, ClickingABuildingsBuyButtonSpendsGoldAndRaisesTheIncome) {
    // Gold goes straight into the data, so the test needs no kills before it can buy.
    Data::data()->GoldIncrease(100);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    // At the fixed frame time of 0.02 s this is about ten frames, enough for the menu to be
    // clickable where Click() looks for its buttons.
    Play(0.2);
    // Both values are read after the menu has opened and right before the click, so what changes
    // between here and the checks is the purchase and a few frames of income.
    const double goldBefore = Data::data()->GoldNow();
    const double incomeBefore = BuildingManager::state().moneyPerSecond;
    Click(QStringLiteral("buyBuilding0"));
    Play(0.2);
    EXPECT_LT(Data::data()->GoldNow(), goldBefore);
    EXPECT_GT(BuildingManager::state().moneyPerSecond, incomeBefore);
    EXPECT_EQ(Data::data()->buildingLevel[0], 1);
    EXPECT_NE(hud->goldPerSecond(), QString()) << "the HUD shows the income";
}

TEST_F(HudWindow, TheWindowsButtonsClickAndABuyPlaysItsSound) {
    CountingAudioOutput sound;
    AudioOutput::SetActive(&sound);
    // Declared after `sound`, so it is destroyed first: the active output is cleared before the
    // object it points to goes away. It also runs when an ASSERT returns early, and before
    // TearDown() stops the game.
    const struct Restore {
        ~Restore() { AudioOutput::SetActive(nullptr); }
    } restore;
    Data::data()->GoldIncrease(100);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.2);
    Click(QStringLiteral("buyBuilding0"));
    Play(0.2);
    // Two clicks were made, on the menu button and on the buy button. Each gives one press sound
    // and one release sound, and the purchase adds its own sound once.
    EXPECT_EQ(sound.EffectsOf("audio/sfx/ui-button-down.wav"), 2);
    EXPECT_EQ(sound.EffectsOf("audio/sfx/ui-button-up.wav"), 2);
    EXPECT_EQ(sound.EffectsOf("audio/sfx/ui-building-buy.wav"), 1);
}

TEST_F(HudWindow, BuildingsAndResearchTabsInBothOrientations) {
    BuyTheFirstBuildings();
    Photograph(QStringLiteral("hud-buildings-landscape.png"));

    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.5);
    Photograph(QStringLiteral("hud-research-landscape.png"));
    ExpectResearchPricesFitTheirButtons();

    // The prices are measured again after the turn, because the research page is laid out anew and
    // its buttons may have other sizes.
    Turn({720, 1280});
    Photograph(QStringLiteral("hud-research-portrait.png"));
    ExpectResearchPricesFitTheirButtons();
    Click(QStringLiteral("tab0"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 0; }));
    Play(0.3);
    Photograph(QStringLiteral("hud-buildings-portrait.png"));
}

TEST_F(HudWindow, DraggingTheResearchListFromABuyButtonScrollsItAndBuysNothing) {
    // An ASSERT inside a helper returns from that helper alone. The macro is what stops this test
    // when the tab did not open.
    ASSERT_NO_FATAL_FAILURE(OpenResearchWithGoldToSpend());
    Play(0.3);
    // The two numbers in the name are the tier and the upgrade, the same indices as in
    // upgrades[0][2] below.
    QQuickItem* button = Item(QStringLiteral("buyResearch0_2"));
    QQuickItem* list = Item(QStringLiteral("researchList"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(list, nullptr);
    const QPoint start = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Twelve moves of 20 pixels take the pointer 240 pixels up, where the release below happens
    // too. The way is split into steps with frames between them so that the list sees a drag and
    // can take the mouse over from the button; a single jump would not look like a player's hand.
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(window, start - QPoint(0, 20 * step), 16);
        Play(0.02);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(0, 240), 16);
    Play(0.5);
    // Part of the 240 pixels is used up before the list accepts the drag, so the bound is well
    // under the full distance.
    EXPECT_GT(list->property("contentY").toDouble(), 50.0) << "the list scrolled";
    EXPECT_EQ(Data::data()->upgrades[0][2], 0) << "the drag bought nothing";

    // Back to the top, with the flick's momentum stopped first: on a slow machine the flick carries
    // the row far enough out of view that the list lets its delegate go.
    QMetaObject::invokeMethod(list, "cancelFlick");
    // A flick still running would move contentY on after this assignment, so it has to be
    // cancelled first.
    list->setProperty("contentY", 0.0);
    // The button is looked up by name again instead of reusing `button`: the list may have
    // destroyed that row's delegate while it was out of view and made a new one.
    ASSERT_TRUE(WaitFor([this] { return Item(QStringLiteral("buyResearch0_2")) != nullptr; }));
    Play(0.2);
    Click(QStringLiteral("buyResearch0_2"));
    Play(0.2);
    EXPECT_EQ(Data::data()->upgrades[0][2], 1) << "a plain click buys";
}

/// The part of `item` that the list shows, as a share of the item's height (0: out of view).
double ShareInView(QQuickItem* list, QQuickItem* item) {
    const QRectF inList = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    // Clips the item to the list's height. With a list 300 high, an item from -10 to 30 gives 30 -
    // 0 = 30 seen; one from 310 to 350 gives 300 - 310 = -10, which the next line raises to 0.
    const double seen = std::min(inList.bottom(), list->height()) - std::max(inList.top(), 0.0);
    // The first of those items is 40 high, so its share is 30 / 40 = 0.75. An item without height
    // counts as out of view, which also avoids dividing by zero.
    return item->height() > 0 ? std::max(0.0, seen) / item->height() : 0.0;
}

TEST_F(HudWindow, AFinishedResearchTierFoldsAndTheNextOpensInView) {
    ASSERT_NO_FATAL_FAILURE(OpenResearchWithGoldToSpend());
    Play(0.5);
    QQuickItem* list = Item(QStringLiteral("researchList"));
    ASSERT_NE(list, nullptr);
    // Every step of the first tier but the last, each bought on its button as the player would.
    ASSERT_NE(UpgradeManager::instance(), nullptr);
    // The game's own tier object is held by reference, so `tierComplete` can be read from it after
    // the last purchase.
    const UpgradeTier& first = *UpgradeManager::instance()->tiers.front();
    const int last = static_cast<int>(first.upgrades.size()) - 1;
    for (int upgrade = 0; upgrade <= last; ++upgrade) {
        // The last upgrade stops one step short, which keeps the tier unfinished until the click
        // that the test wants to watch. If that upgrade has a single step, the count is 0 and it
        // is not clicked in this loop.
        const int steps =
            first.upgrades[static_cast<std::size_t>(upgrade)]->Steps() - (upgrade == last ? 1 : 0);
        for (int step = 0; step < steps; ++step) {
            Click(QStringLiteral("buyResearch0_%1").arg(upgrade));
            Play(0.1);
        }
        // Checked after each upgrade, so a click that missed its button is reported with the
        // upgrade's number and not later as a tier that will not finish.
        ASSERT_EQ(Data::data()->upgrades[0][upgrade], steps) << upgrade;
    }
    // Kept for the end of the test, where the same pointer must come back. A rebuilt list would
    // have made a new heading item, even though it looked the same.
    QQuickItem* firstHeading = Item(QStringLiteral("researchTier0"));
    ASSERT_NE(firstHeading, nullptr);
    Photograph(QStringLiteral("hud-research-before-tier-done.png"));

    Click(QStringLiteral("buyResearch0_%1").arg(last)); // the last step: the tier is done
    // Five pictures 0.06 s of play apart cover about the first third of a second of the fold.
    for (int frame = 0; frame < 5; ++frame) {
        Play(0.06);
        Photograph(QStringLiteral("frames-research-tier-done-%1.png").arg(frame));
    }
    ASSERT_TRUE(first.tierComplete);
    // A folded tier has no button items left, so the lookup gives null. The limit is two seconds
    // of real time instead of the default twenty, since the fold should follow the purchase
    // closely.
    EXPECT_TRUE(WaitFor([this] { return Item(QStringLiteral("buyResearch0_0")) == nullptr; }, 2'000))
        << "the finished tier is still open";
    ASSERT_TRUE(WaitFor([this] { return Item(QStringLiteral("buyResearch1_0")) != nullptr; }, 2'000))
        << "the next tier did not open";
    Play(1.0); // the list has settled
    Photograph(QStringLiteral("hud-research-after-tier-done.png"));
    QQuickItem* nextHeading = Item(QStringLiteral("researchTier1"));
    ASSERT_NE(nextHeading, nullptr);
    // A share of exactly 1.0 means that neither edge of the heading is cut off by the list.
    EXPECT_EQ(ShareInView(list, nextHeading), 1.0) << "the next tier's heading is out of view";
    for (int upgrade = 0; upgrade < 2; ++upgrade) {
        QQuickItem* button = Item(QStringLiteral("buyResearch1_%1").arg(upgrade));
        ASSERT_NE(button, nullptr) << upgrade;
        EXPECT_EQ(ShareInView(list, button), 1.0)
            << "the next tier's research " << upgrade << " is out of view";
    }
    EXPECT_EQ(Item(QStringLiteral("researchTier0")), firstHeading)
        << "the list was rebuilt instead of folding the tier";
    // This comes last because it leaves the game paused.
    ExpectNothingDrawnWhilePaused(); // the fold, the flare and the glide have come to rest
}

TEST_F(HudWindow, NewPlayerIsPointedAtTheFirstBuildingAndAnErrorToastWaitsForItsCloseControl) {
    Data::data()->GoldIncrease(10); // the first kills pay for the first farm
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    // Both hints are asked for in one condition, so they have to be on at the same moment and not
    // one after the other.
    EXPECT_TRUE(WaitFor([this] { return hud->pointingHand() && hud->firstBuyShine(); }, 5'000));
    // The `true` at the end makes this the kind of toast that stays until it is closed. Toasts
    // sent with `false` elsewhere in these tests go away by themselves.
    HUDEvents::instance()->ToastEvent(
        "<color=red>The game could not be saved.</color><br>Check the free space "
        "<sprite=9>",
        true);
    // The phase is awaited as well, because a toast counts as shown while it is still coming in
    // and its close control may not be in place yet.
    ASSERT_TRUE(WaitFor([this] { return hud->toastShown() && hud->toastPhase() == "shown"; }));
    Photograph(QStringLiteral("hud-first-start-landscape.png"));
    // Five seconds of game time without touching the window; after them the toast must still be
    // there.
    Play(5.0);
    ASSERT_TRUE(hud->toastShown()) << "an error toast stays";
    QQuickItem* toast = Item(QStringLiteral("toastText"));
    ASSERT_NE(toast, nullptr);
    Click(QStringLiteral("toastClose"));
    EXPECT_TRUE(WaitFor([this] { return !hud->toastShown(); }, 5'000));
}

TEST_F(HudWindow, ResearchRevealsTheSpeedStepAndKillsShowTheirGoldNearTheRunner) {
    ASSERT_NO_FATAL_FAILURE(OpenResearchWithGoldToSpend());
    Play(0.3);
    EXPECT_FALSE(hud->speedStepShown());
    Click(QStringLiteral("buyResearch0_0")); // unlocks the speed steps
    ASSERT_TRUE(WaitFor([this] { return hud->speedStepShown(); }, 5'000));
    // Read as soon as the step appears, since the scale returns to 1.0 once the entrance is over.
    EXPECT_GT(hud->speedStepScale(), 1.0) << "the display makes its entrance";
    Click(QStringLiteral("menuButton"));
    // The menu is closed so that the katana button and the run are free for the part that follows.
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));

    // The player keeps pressing the katana; the counter near the runner sums the kills' gold.
    const double killedGold = RunOutputs::state().goldFromKills;
    // The condition itself presses the button, so the katana is tried again on each pass until a
    // kill pays. One press may hit nothing, which is why this waits up to a minute. The gold and
    // the visible counter are tested together, so the picture below is taken while the counter
    // shows.
    ASSERT_TRUE(WaitFor(
        [&] {
            Click(QStringLiteral("katanaButton"));
            Play(0.1);
            return RunOutputs::state().goldFromKills > killedGold && hud->killIncomeShowing();
        },
        60'000))
        << "no kill was paid";
    EXPECT_FALSE(hud->killIncome().isEmpty());
    Play(0.4); // the counter has faded in
    Photograph(QStringLiteral("hud-playing-landscape.png"));
    Turn({720, 1280});
    Click(QStringLiteral("katanaButton"));
    Play(0.3);
    Photograph(QStringLiteral("hud-playing-portrait.png"));
}

TEST_F(HudWindow, AClickOnAFireflyBringsItDownAndARunningEventShowsItsTimerAndGlow) {
    // The unlock and the timer are written straight into the state: no research is bought, and the
    // first firefly is due after a tenth of a second instead of its usual wait.
    Upgrade::state().upgrade.fireflyUnlocked = true;
    Data::data()->fireflySpawnTimer = 0.1f;
    // The firefly flies in from the left; it is clicked once it is well inside the screen.
    Firefly* firefly = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        Play(0.05);
        const auto& list = FireflySpawner::state().fireflyList;
        // The firefly is fetched from the list again on each pass, so no pointer is kept from a
        // pass before it existed or after it left.
        firefly = list.empty() ? nullptr : list.front().Get();
        // In the 1280 pixel window the firefly must have passed x = 448.
        return firefly != nullptr && Camera::main()->WorldToScreenPoint(firefly->transform().position()).x >
                                         0.35f * window->width();
    }));
    Photograph(QStringLiteral("stage-firefly-landscape.png"));
    // The place is computed again right before the click, as the firefly has flown on while the
    // picture was taken. The camera's point is used as a window point without a shift, which fits
    // here because no menu sheet is lifting the stage.
    const Vector2 at = Camera::main()->WorldToScreenPoint(firefly->transform().position());
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
    // The click does not remove the firefly at once: a shuriken has to reach it first, so the
    // counter is awaited.
    ASSERT_TRUE(WaitFor([] { return Data::data()->fireflyDestroyedLifetime == 1; }, 5'000))
        << "the thrown shuriken did not bring the firefly down";
    EXPECT_EQ(Data::data()->eventCountCoinDropRegularLifetime, 1);

    FireflyEvents& events = *FireflyEvents::instance();
    // The two events are started by index instead of by more fireflies, so the lines and the cue
    // checked below do not depend on what a firefly happens to bring.
    events.AddActiveEvent(FireflyEvents::state().events[3], 3);
    events.AddActiveEvent(FireflyEvents::state().events[5], 5);
    Play(0.5);
    ASSERT_EQ(hud->eventTimerLines().size(), 2);
    EXPECT_TRUE(hud->eventTimerLines()[0].startsWith(QStringLiteral("5x ")))
        << hud->eventTimerLines()[0].toStdString();
    EXPECT_EQ(hud->eventCue(), QStringLiteral("blessing"));
    QQuickItem* lines = Item(QStringLiteral("eventTimers"));
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(lines->isVisible());
    EXPECT_TRUE(Item(QStringLiteral("eventCue"))->isVisible());
    Play(2.5); // the blessing's toast has gone
    Photograph(QStringLiteral("hud-event-landscape.png"));
    Turn({720, 1280});
    Photograph(QStringLiteral("hud-event-portrait.png"));
}

TEST_F(HudWindow, TheEnergyControlAndItsKeySwitchEnergyOnAndOff) {
    // The control exists in the window from the start and is merely hidden, so its existence and
    // its visibility are checked apart.
    ASSERT_NE(Item(QStringLiteral("energyControl")), nullptr);
    EXPECT_FALSE(Item(QStringLiteral("energyControl"))->isVisible())
        << "no control before research unlocks it";
    // Setting the flag alone does not tell the HUD. RecheckUpgrades() below makes it look at the
    // unlocks again, and the frames after it carry the result to HudState.
    Upgrade::state().upgrade.energyUnlocked = true;
    Data::data()->energyTimerNow = 45;
    HUDManager::instance()->RecheckUpgrades();
    Play(0.3);
    ASSERT_TRUE(hud->energyShown());
    // 45 seconds are written as minutes and two-digit seconds.
    EXPECT_EQ(hud->energyText(), QStringLiteral("0:45"));
    Click(QStringLiteral("energyControl"));
    ASSERT_TRUE(WaitFor([] { return AbilityEnergy::state().energyOn; }, 5'000));
    Play(1.5);
    EXPECT_EQ(hud->energyTextColour(), QStringLiteral("red")) << "it drains";
    // The store began at 45, so a second and a half of play has to take more than one unit from
    // it.
    EXPECT_LT(Data::data()->energyTimerNow, 44.0f);
    Photograph(QStringLiteral("hud-energy-landscape.png"));
    // The key takes the same path as the control: energy is on by now, so the press switches it
    // off.
    QTest::keyClick(window, Qt::Key_E);
    ASSERT_TRUE(WaitFor([] { return !AbilityEnergy::state().energyOn; }, 5'000));
    EXPECT_EQ(hud->energyTextColour(), QStringLiteral("white"));
}

TEST_F(HudWindow, TheVortexControlSendsTheShadowToThrowAndFillsAgainAsItRecharges) {
    // The ability is unlocked without research, and the HUD is told to look at its unlocks again
    // so that the control appears.
    Upgrade::state().upgrade.shurikenVortexUnlocked = true;
    HUDManager::instance()->RecheckUpgrades();
    // The first wave comes into view.
    ASSERT_TRUE(WaitFor([] {
        // A living enemy less than 12 world units ahead of the player ends the wait. The handle is
        // tested before use because the list can hold one whose enemy is gone.
        for (const Handle<EnemyController>& enemy : LivingEnemies::state().enemyList) {
            if (enemy && enemy.Get()->CenterPoint().x < RunOutputs::state().playerPosition.x + 12) {
                return true;
            }
        }
        return false;
    }));
    ASSERT_TRUE(hud->vortexShown());
    // 1.0 means ready to use. After the throw the value drops and climbs back, which the check
    // further down catches near its start.
    EXPECT_DOUBLE_EQ(hud->vortexReadiness(), 1.0);
    Click(QStringLiteral("vortexButton"));
    // The state is awaited twice, first for the throw to begin and then for the player to return
    // to normal. Without the first wait the second could succeed before the throw had started.
    ASSERT_TRUE(WaitFor(
        [] { return PlayerController::state().characterState == CharacterState::shurikenVortex; }, 5'000));
    Play(0.35);
    Photograph(QStringLiteral("stage-vortex-landscape.png"));
    ASSERT_TRUE(
        WaitFor([] { return PlayerController::state().characterState == CharacterState::normal; }, 10'000));
    EXPECT_EQ(Data::data()->shurikenVortexUsedLifetime, 1);
    Play(0.5);
    EXPECT_LT(hud->vortexReadiness(), 0.2) << "the control fills again from empty";
    // Half a second into the recharge the key must be refused, so the lifetime count stays at 1.
    QTest::keyClick(window, Qt::Key_Q);
    Play(0.2);
    EXPECT_EQ(Data::data()->shurikenVortexUsedLifetime, 1) << "the key waits for the cooldown too";
}

TEST_F(HudWindow, TheRopeHookControlAndItsKeyThrowTheRope) {
    Upgrade::state().upgrade.ropeHookUnlocked = true;
    Upgrade::state().upgrade.shurikenVortexUnlocked = true;
    Upgrade::state().upgrade.energyUnlocked = true;
    // The unlocks above are flags in the state; this call makes the HUD show the controls that
    // belong to them.
    HUDManager::instance()->RecheckUpgrades();
    Play(0.3);
    ASSERT_TRUE(hud->ropeHookShown());
    Click(QStringLiteral("ropeHookButton"));
    ASSERT_TRUE(
        WaitFor([] { return PlayerController::state().characterState == CharacterState::ropeHook; }, 5'000));
    Play(0.35); // the rope is well out
    Photograph(QStringLiteral("stage-rope-landscape.png"));
    // The longer limit covers the whole throw, from the rope going out to the player running
    // normally again.
    ASSERT_TRUE(
        WaitFor([] { return PlayerController::state().characterState == CharacterState::normal; }, 10'000));
    EXPECT_EQ(Data::data()->ropeHookUsedLifetime, 1);
    Play(0.3);
    // The rope has its own recharge, seen here shortly after it came back; the key press that
    // follows must therefore add no second use.
    EXPECT_LT(hud->ropeHookReadiness(), 0.2);
    QTest::keyClick(window, Qt::Key_W);
    Play(0.2);
    EXPECT_EQ(Data::data()->ropeHookUsedLifetime, 1) << "the key waits for the cooldown too";
}

TEST_F(HudWindow, BuyQuantityDoubleIncomeAndPauseAnswerTheirButtons) {
    Data::data()->GoldIncrease(1e6);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    BuildingManager::instance()->UnlockBuyQuantity(false); // as thirty building levels do
    Play(0.2);
    Click(QStringLiteral("buyQuantity1"));
    Play(0.2);
    // The value is the index of the chosen button and not the amount it buys: index 1 is the
    // button for ten, as the ten levels below show.
    EXPECT_EQ(hud->buyQuantity(), 1);
    Click(QStringLiteral("buyBuilding0"));
    Play(0.2);
    EXPECT_EQ(Data::data()->buildingLevel[0], 10) << "x10 buys ten levels";

    // The bank is filled directly, and the check after it makes the HUD notice that there is
    // something to collect.
    Data::data()->awayIncomeBanked = 5000;
    HUDManager::instance()->DoubleIncomeAvailableCheck();
    ASSERT_TRUE(WaitFor([this] { return hud->doubleIncomeShown(); }));
    Play(0.1);
    Photograph(QStringLiteral("hud-buy-quantity-landscape.png"));
    const double gold = Data::data()->GoldNow();
    Click(QStringLiteral("doubleIncome"));
    Play(0.1);
    // The new farms earn while frames run, so the gold may have grown by more than the banked 5000
    // and the test asks for at least that much.
    EXPECT_GE(Data::data()->GoldNow(), gold + 5000);
    EXPECT_FALSE(hud->doubleIncomeShown());

    Click(QStringLiteral("pauseButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->paused(); }));
    Play(0.1);
    Photograph(QStringLiteral("hud-pause-landscape.png"));
    Click(QStringLiteral("continueButton"));
    EXPECT_TRUE(WaitFor([this] { return !hud->paused(); }));
}

TEST_F(HudWindow, TheSpaceKeySwingsTheKatanaInPlayButNotWhilePaused) {
    Play(3.0); // the katana has recharged
    Click(QStringLiteral("pauseButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->paused(); }));
    // The count is taken while paused. Presses are judged by how it changes, so any swing made
    // earlier does not matter.
    const auto slashes = Data::data()->katanaSlashUsedLifetime;
    QTest::keyClick(window, Qt::Key_Space);
    // Play() still works behind the pause menu, because the host goes on running frames and
    // counting their time.
    Play(0.5);
    EXPECT_EQ(Data::data()->katanaSlashUsedLifetime, slashes) << "a swing behind the pause menu";
    Click(QStringLiteral("continueButton"));
    ASSERT_TRUE(WaitFor([this] { return !hud->paused(); }));
    // Half a second after the game continues, the count must still be the same: a key pressed
    // during the pause is dropped and not kept for later.
    Play(0.5);
    EXPECT_EQ(Data::data()->katanaSlashUsedLifetime, slashes) << "the press waited for the continue";
    QTest::keyClick(window, Qt::Key_Space);
    Play(0.5);
    EXPECT_GT(Data::data()->katanaSlashUsedLifetime, slashes) << "in play the key swings";
}

TEST_F(HudWindow, NothingIsDrawnWhilePausedAndDrawingGoesOnAfter) {
    int drawn = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { ++drawn; });
    // The helper leaves the game paused, which is why the next step is the continue button.
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnWhilePaused());
    Click(QStringLiteral("continueButton"));
    ASSERT_TRUE(WaitFor([this] { return !hud->paused(); }));
    const int drawnPlaying = drawn;
    // Both counters are read at the same point, so drawings and game frames can be compared over
    // the same second of play.
    const long long framesRun = host->framesRun();
    Play(1.0);
    // One second at 0.02 s a frame is about 50 game frames. More than 10 drawings shows that
    // drawing has resumed, a low bound that a slow machine can meet.
    EXPECT_GT(drawn, drawnPlaying + 10) << "the runner runs on";
    // With 50 frames run, 51 drawings are still accepted: the extra one allows for a drawing
    // already under way when the counters were read.
    EXPECT_LE(drawn - drawnPlaying, host->framesRun() - framesRun + 1) << "one drawing a game frame at most";
}

TEST_F(HudWindow, SaveAndQuitInThePauseMenuSavesAndClosesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    Click(QStringLiteral("pauseButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->paused(); }));
    Click(QStringLiteral("quitButton"));
    EXPECT_TRUE(WaitFor([this] { return !window->isVisible(); }, 5'000)) << "the window stayed open";
    // The window being hidden is not enough; the game's lifecycle must have received the quit as
    // well.
    EXPECT_TRUE(host->lifecycle().quit()) << "the game did not hear the quit";
    Stop();

    // Start() builds a new game and window on the same data folder, so the farm can be there again
    // only through what was saved.
    Start();
    EXPECT_EQ(Data::data()->buildingLevel[0], 1) << "the farm was saved";
}

TEST_F(HudWindow, QuittingAndComingBackKeepsTheBuildingsAndPaysTheAwayIncomeWithItsBank) {
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    // The away income grows with the coins a kill drops beyond the first: research them.
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.3);
    Click(QStringLiteral("buyResearch0_3"));
    // These six seconds have to pass before Stop(), as the away income is worked out from the
    // income known when the game is left.
    Play(6.0); // the income is recomputed with the new building
    ASSERT_EQ(Data::data()->upgrades[0][3], 1);
    Stop();

    // The clock belongs to the fixture and lives on between Stop() and Start(). Moving it here by
    // 3 * 3600 = 10800 s makes the new game find three hours gone, without real waiting.
    clock.AdvanceSeconds(3 * 3600); // three hours away
    Start();
    EXPECT_EQ(Data::data()->buildingLevel[0], 1) << "the building is still there";
    // A welcome back the player cannot miss: the time away and the gold, large, with the bank's button.
    ASSERT_TRUE(WaitFor([this] {
        QQuickItem* popout = Item(QStringLiteral("welcomeBack"));
        return popout != nullptr && popout->isVisible();
    })) << "no welcome back";
    Play(0.4); // it has sprung open
    // A missing or hidden item gives an empty text, so the checks below fail with a message and do
    // not read through null.
    const auto shown = [this](const char* name) {
        QQuickItem* item = Item(QString::fromLatin1(name));
        return item != nullptr && item->isVisible() ? item->property("text").toString() : QString();
    };
    // Three hours, as the away clock measured them.
    const QRegularExpression threeHours(QStringLiteral("Away for .*0(2:59|3:00):\\d\\d"));
    EXPECT_TRUE(threeHours.match(shown("welcomeBackTime")).hasMatch())
        << shown("welcomeBackTime").toStdString();
    QQuickItem* gold = Item(QStringLiteral("welcomeBackGold"));
    ASSERT_TRUE(gold->isVisible());
    EXPECT_GE(gold->property("font").value<QFont>().pixelSize(), 48) << "the gold is its biggest text";
    EXPECT_FALSE(hud->toastShown()) << "no toast besides it";
    ASSERT_TRUE(hud->doubleIncomeShown()) << "the bank holds the night's income";
    // No advertisements here: the bank says what it is, with no television on it.
    EXPECT_FALSE(hud->doubleIncome().contains(QStringLiteral("<sprite=7>")))
        << hud->doubleIncome().toStdString();
    EXPECT_TRUE(hud->doubleIncome().startsWith(QStringLiteral("Bank +")))
        << hud->doubleIncome().toStdString();
    Photograph(QStringLiteral("hud-welcome-back-landscape.png"));
    Turn({720, 1280});
    Photograph(QStringLiteral("hud-welcome-back-portrait.png"));
    // The amount is noted before the click because taking the bank empties it. The gold may also
    // grow by ordinary income, so the check asks for at least the sum.
    const double banked = Data::data()->awayIncomeBanked;
    const double goldBefore = Data::data()->GoldNow();
    Click(QStringLiteral("welcomeBackBank"));
    Play(0.2);
    EXPECT_GE(Data::data()->GoldNow(), goldBefore + banked);
    EXPECT_FALSE(Item(QStringLiteral("welcomeBack"))->isVisible());
    EXPECT_FALSE(hud->doubleIncomeShown()) << "the bank is empty";
}

TEST_F(HudWindow, MinimisedTheGameSavesRunsNothingAndPaysTheTimeAwayWhenSeenAgain) {
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.3);
    Click(QStringLiteral("buyResearch0_3")); // kills' extra coins, which the away income counts
    Play(6.0);

    window->hide();
    // Checked without a wait: the host must have stopped drawing by the time hide() returns.
    ASSERT_FALSE(host->drawing());
    LocalFileSystem files;
    const std::filesystem::path save = SaveFilePaths(dataFolder.path().toStdString()).main;
    // The save is read from disk while the game object is still alive, which proves that hiding
    // the window wrote it and not the later quit.
    const StoredRecord saved = ReadStoredRecord(files, save, GameSettings::Active().saveKey);
    ASSERT_EQ(saved.status, StoredRecord::Status::record) << "saved as it went away";
    EXPECT_EQ(saved.record["buildingLevel"][0].get<int>(), 1);
    // Taken after the hide, so the frames run before it do not count.
    const long long frames = host->framesRun();
    clock.AdvanceSeconds(180); // three minutes away
    QElapsedTimer hidden;
    hidden.start();
    // Play() cannot be used here: it waits for game time to grow, and none passes while the window
    // is hidden. A real timer lets events be handled for half a second instead.
    WaitFor([&] { return hidden.elapsed() >= 500; });
    EXPECT_EQ(host->framesRun(), frames) << "no frame runs while hidden";

    window->show();
    // The clock was moved by 180 s while hidden, and showing the window again must bring the
    // popout without a restart.
    ASSERT_TRUE(WaitFor([this] {
        QQuickItem* welcome = Item(QStringLiteral("welcomeBack"));
        return welcome != nullptr && welcome->isVisible();
    })) << "no welcome back";
    EXPECT_TRUE(
        Item(QStringLiteral("welcomeBackGold"))->property("text").toString().contains(QStringLiteral("+")));
    EXPECT_GT(Data::data()->awayIncomeEarnedLifetime, 0);
}

TEST_F(HudWindow, AnUnlockToastShowsTheSkinsPoseOrTheDyesColourBesideItsName) {
    CharacterCustomization& wardrobe = *CharacterCustomization::instance();
    Skin* skin = const_cast<Skin*>(wardrobe.wardrobe.FindSkin(1));
    Dye* dye = wardrobe.wardrobe.FindDye(2);
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(dye, nullptr);
    // One of the two arguments is given and the other is null. The skin goes first here and the
    // dye in the second toast, so both looks of the toast are seen.
    HUDEvents::instance()->ToastCustomizationUnlock(skin, nullptr);
    ASSERT_TRUE(WaitFor([this] { return hud->toastShown() && hud->toastPhase() == "shown"; }));
    EXPECT_EQ(hud->toastText().toStdString(), skin->GetName());
    QQuickItem* picture = Item(QStringLiteral("toastPicture"));
    ASSERT_NE(picture, nullptr);
    // An Image's status 1 is Ready: the pose was found and drawn.
    EXPECT_TRUE(WaitFor([picture] { return picture->property("status").toInt() == 1; }, 5'000))
        << "the pose did not load: " << hud->toastPicture().toStdString();
    EXPECT_GT(picture->implicitWidth(), 0);
    EXPECT_TRUE(picture->isVisible());
    Photograph(QStringLiteral("hud-toast-skin.png"));
    hud->closeToast();
    HUDEvents::instance()->ToastCustomizationUnlock(nullptr, dye);
    // Waits for the dye's name and not just for a toast, since the skin's toast may still be on
    // its way out when this begins.
    ASSERT_TRUE(
        WaitFor([this, dye] { return hud->toastShown() && hud->toastText().toStdString() == dye->GetName(); },
                30'000));
    QQuickItem* swatch = Item(QStringLiteral("toastSwatch"));
    ASSERT_NE(swatch, nullptr);
    EXPECT_TRUE(swatch->isVisible());
    EXPECT_FALSE(picture->isVisible());
    // The dye keeps its channels as fractions from 0 to 1, and the conversion gives 8 bits for
    // each. rgb() leaves the transparency out of the comparison.
    EXPECT_EQ(swatch->property("color").value<QColor>().rgb(),
              QColor::fromRgbF(dye->colorA.r, dye->colorA.g, dye->colorA.b).rgb());
    ASSERT_TRUE(WaitFor([this] { return hud->toastPhase() == "shown"; }));
    Photograph(QStringLiteral("hud-toast-dye.png"));
}

TEST_F(HudWindow, AToastKeepsClearOfTheGoldItsBadgesTheCornerButtonsAndTheOpenMenu) {
    // A player some way in: both speed-step badges, a long bank to take and the menu open.
    Upgrade::state().upgrade.speedStepUnlocked = true;
    Upgrade::state().upgrade.speedStepCoinMultiplierUnlocked = true;
    HUDManager::instance()->UpdateGameModeDisplay();
    Data::data()->GoldIncrease(1e15);
    // This amount is long when written out, which makes the bank's button wide and leaves the
    // toast less room.
    Data::data()->awayIncomeBanked = 474.58e12;
    HUDManager::instance()->DoubleIncomeAvailableCheck();
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor(
        [this] { return hud->menuOpen() && hud->doubleIncomeShown() && hud->coinMultiplierShown(); }));
    // The rectangles are put in window coordinates because the compared items have different
    // parents.
    const auto sceneRect = [](QQuickItem* item) {
        return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
    };
    for (const QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
        Turn(size);
        // The same text is sent at both sizes, with `false` so that it closes without a click.
        HUDEvents::instance()->ToastEvent(
            "Away for <color=green>05:00:59</color><br><size=70%>474.58 T <sprite=9></size>", false);
        ASSERT_TRUE(WaitFor([this] { return hud->toastShown() && hud->toastPhase() == "shown"; }));
        Play(0.1);
        const QRectF toast = sceneRect(Item(QStringLiteral("toast")));
        for (const QString& name :
             {QStringLiteral("goldPanel"), QStringLiteral("stepBadges"), QStringLiteral("doubleIncome"),
              QStringLiteral("cornerButtons"), QStringLiteral("sideMenu")}) {
            QQuickItem* item = Item(name);
            ASSERT_NE(item, nullptr) << name.toStdString();
            ASSERT_TRUE(item->isVisible()) << name.toStdString();
            EXPECT_FALSE(toast.intersects(sceneRect(item))) << "the toast covers " << name.toStdString()
                                                            << " at " << size.width() << "x" << size.height();
        }
        Photograph(
            QStringLiteral("hud-toast-%1.png").arg(size.width() > size.height() ? "landscape" : "portrait"));
        // The toast must be gone before the next size, or the next wait would accept the old one
        // instead of a toast laid out for the new window.
        ASSERT_TRUE(WaitFor([this] { return !hud->toastShown(); }, 60'000)) << "the toast never closed";
    }
    // Beside the gold and the open menu of the smallest window there is no room: the toast takes the
    // window's width over the menu, still clear of the gold, its badges and the corner buttons.
    Turn(QSize(320, 320));
    HUDEvents::instance()->ToastEvent(
        "Away for <color=green>05:00:59</color><br><size=70%>474.58 T <sprite=9></size>", false);
    ASSERT_TRUE(WaitFor([this] { return hud->toastShown() && hud->toastPhase() == "shown"; }));
    Play(0.1);
    const QRectF toast = sceneRect(Item(QStringLiteral("toast")));
    EXPECT_GE(toast.width(), 150) << "the toast has its whole width, not what the menu leaves";
    EXPECT_TRUE(QRectF(0, 0, 320, 320).contains(toast)) << "the toast stays inside the window";
    // The side menu is left out of this list on purpose: at this size the toast is allowed to lie
    // over it.
    for (const QString& name : {QStringLiteral("goldPanel"), QStringLiteral("stepBadges"),
                                QStringLiteral("doubleIncome"), QStringLiteral("cornerButtons")}) {
        EXPECT_FALSE(toast.intersects(sceneRect(Item(name)))) << "the toast covers " << name.toStdString();
    }
    Photograph(QStringLiteral("hud-toast-320x320.png"));
}

TEST_F(HudWindow, TheStatisticsShowEveryLineAndTheIncomeChartOfTheLastHoursDaysAndAscensions) {
    // A player some hours in, with a chart file kept from the play before this start.
    Data::data()->katanaSlashUsedLifetime = 4321;
    Data::data()->katanaSlashUsedAscension = 87;
    // The day is read before Stop() so that the samples below can be dated relative to the game's
    // own day count.
    const int today = Data::data()->daysSinceStart;
    // Quitting saves the two slash counts set above, which the statistics must show after the
    // restart.
    Stop();
    IncomeSamples samples;
    // Forty samples, twelve to a day: 0 to 11 fall four days back, 12 to 23 three, 24 to 35 two
    // and 36 to 39 one day back. The amounts grow from around a thousand by a factor of ten every
    // four samples. The sine makes them uneven, and the 1.2 added to it keeps the factor above
    // zero.
    for (int sample = 0; sample < 40; ++sample) {
        samples.Play(IncomeSamples::secondsBetweenSamples,
                     std::pow(10.0, 3 + sample * 0.25) * (1.2 + std::sin(sample)), today - 4 + sample / 12);
        // True at samples 8, 17, 26 and 35, so four ascensions are finished and the last four
        // samples belong to the fifth.
        if (sample % 9 == 8) {
            samples.Ascended();
        }
    }
    LocalFileSystem files;
    // Written while no game is running, so that the next Start() finds the file. The call gives a
    // true result on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(KeyedStore::Write(
        files, std::filesystem::path(dataFolder.path().toStdString()) / IncomeHistory::fileName,
        {{IncomeHistory::entryKey, samples.ToJson()}}));
    Start();

    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    BuildingManager::instance()->UnlockBuyQuantity(false);
    Play(0.2);
    // The buttons must be visible before the statistics open, or finding them hidden afterwards
    // would prove nothing.
    ASSERT_TRUE(Item(QStringLiteral("buyQuantity0"))->isVisible());
    Click(QStringLiteral("statisticsOpen"));
    Play(0.3);
    QObject* statistics = hud->statistics();
    ASSERT_TRUE(Item(QStringLiteral("statisticsPage"))->isVisible());
    EXPECT_FALSE(Item(QStringLiteral("buyQuantity0"))->isVisible())
        << "the buildings' quantities over the statistics";
    const QStringList lines = statistics->property("lines").toStringList();
    ASSERT_EQ(lines.size(), 71);
    EXPECT_TRUE(lines[36].contains(QStringLiteral("4'321"))) << lines[36].toStdString();
    // The first range shows the samples themselves, one point for each of the forty.
    EXPECT_EQ(statistics->property("chartPoints").toList().size(), 40);
    Photograph(QStringLiteral("statistics-landscape.png"));

    Click(QStringLiteral("statisticsSwitch"));
    Play(0.2);
    EXPECT_TRUE(
        statistics->property("lines").toStringList()[36].contains(QStringLiteral(": <color=white>87")));
    Click(QStringLiteral("chartRange2"));
    Play(0.2);
    // The range buttons are numbered, and the chart must take the number of the one clicked.
    EXPECT_EQ(statistics->property("chartRange").toInt(), 2);
    EXPECT_EQ(statistics->property("chartPoints").toList().size(), 5)
        << "four finished ascensions and this one";
    Click(QStringLiteral("chartRange1"));
    Play(0.2);
    EXPECT_EQ(statistics->property("chartPoints").toList().size(), 5) << "the four days before and today";

    // The page stays open through the turn, so this also checks that the chart is laid out again
    // in portrait.
    Turn(QSize(720, 1280));
    ASSERT_TRUE(Item(QStringLiteral("incomeChart"))->isVisible());
    EXPECT_GE(Item(QStringLiteral("incomeChart"))->height(), 120.0);
    Photograph(QStringLiteral("statistics-portrait.png"));
    Click(QStringLiteral("statisticsClose"));
    Play(0.2);
    EXPECT_FALSE(Item(QStringLiteral("statisticsPage"))->isVisible());
    EXPECT_TRUE(Item(QStringLiteral("buyQuantity0"))->isVisible()) << "back on the buildings tab";
}

TEST_F(HudWindow, APlayerAscendsFromTheTabAndBuysASkillThatTheSaveKeeps) {
    // Leaves the side menu open, so the tab below can be clicked directly.
    ASSERT_NO_FATAL_FAILURE(ReadyToAscend());
    Play(0.3);
    EXPECT_TRUE(Item(QStringLiteral("elixirDisplay"))->isVisible());
    Click(QStringLiteral("tab2"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 2; }));
    Play(0.3);
    Photograph(QStringLiteral("ascension-tab-landscape.png"));
    Data::data()->awayIncomeBanked = 1e14; // the bank waits: the popout says so, one line more
    Click(QStringLiteral("ascendButton"));
    Play(0.2);
    ASSERT_TRUE(Item(QStringLiteral("ascendPopout"))->isVisible());
    Photograph(QStringLiteral("ascension-popout-landscape.png"));
    // On the shortest window the lines scroll and both buttons stay in sight.
    Turn(QSize(480, 320));
    // Each button is mapped to window coordinates and must lie wholly inside, since a player who
    // cannot reach both could neither confirm nor go back.
    for (const char* name : {"ascendCancel", "ascendConfirm"}) {
        QQuickItem* button = Item(QString::fromUtf8(name));
        const QRectF shown = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(shown)) << name;
    }
    QQuickItem* lines = Item(QStringLiteral("ascendPopoutLines"));
    ASSERT_NE(lines, nullptr);
    // The text must be taller than its frame; otherwise this window would not test scrolling at
    // all.
    EXPECT_GT(lines->property("contentHeight").toReal(), lines->height()) << "the lines scroll";
    Photograph(QStringLiteral("ascension-popout-480x320.png"));
    Click(QStringLiteral("ascendConfirm"));
    Play(0.5);
    ASSERT_EQ(Data::data()->ascendedTimesLifetime, 1);
    // The farm bought before is gone, so the ascension has reset the run and not just raised its
    // counter.
    EXPECT_EQ(Data::data()->buildingLevel[0], 0);
    EXPECT_NEAR(Data::data()->ElixirNow(), 83.18, 0.05); // (10^12)^0.16

    Click(QStringLiteral("skill0"));
    Play(0.2);
    Click(QStringLiteral("skillBuy"));
    Play(0.2);
    ASSERT_TRUE(Data::data()->skillUpgrades[0]);
    Photograph(QStringLiteral("ascension-tab-bought-landscape.png"));
    window->resize(720, 1280);
    Play(1.0);
    Photograph(QStringLiteral("ascension-tab-portrait.png"));
    // In the narrowest portrait sheet both lines of the header stay between the tab bar and the tree.
    Turn(QSize(400, 800));
    const auto onScene = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    ASSERT_TRUE(Item(QStringLiteral("elixirBonusNow"))->isVisible());
    // The first line of the header may not begin above the page, and its second line, below, may
    // not reach into the skill tree.
    EXPECT_GE(onScene(Item(QStringLiteral("elixirNow"))).top(),
              onScene(Item(QStringLiteral("ascensionPage"))).top());
    EXPECT_LE(onScene(Item(QStringLiteral("elixirBonusNow"))).bottom(),
              onScene(Item(QStringLiteral("skillTree"))).top());
    Turn(QSize(720, 1280));
    Click(QStringLiteral("elementsButton"));
    Play(0.2);
    ASSERT_TRUE(Item(QStringLiteral("elementMenu"))->isVisible());
    Click(QStringLiteral("element1"));
    Play(0.2);
    Photograph(QStringLiteral("ascension-elements-portrait.png"));

    // Bought and saved at once: the save on disk already has the skill and the elixir left.
    LocalFileSystem files;
    // The game has not been stopped at this point, so the record can come only from a save made
    // during play.
    const StoredRecord saved = ReadStoredRecord(files, SaveFilePaths(dataFolder.path().toStdString()).main,
                                                GameSettings::Active().saveKey);
    ASSERT_EQ(saved.status, StoredRecord::Status::record);
    EXPECT_TRUE(saved.record["skillUpgrades"][0].get<bool>());
    // 83.18 elixir came from the ascension and the skill cost 1, which leaves 82.18.
    EXPECT_NEAR(saved.record["elixir"].get<double>(), 82.18, 0.05);
    EXPECT_EQ(saved.record["ascendedTimesLifetime"].get<int>(), 1);
}

TEST_F(HudWindow, InPortraitTheMenuIsASheetThatLeavesTheRunnerAndTheEnemiesBeforeHimInSight) {
    Turn({720, 1280});
    Data::data()->GoldIncrease(1000);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.5); // the sheet and the lifted run have settled
    QQuickItem* sheet = Item(QStringLiteral("sideMenu"));
    const double sheetTop = sheet->mapToScene(QPointF(0, 0)).y();
    // In the window 1280 high the sheet's top should be near y = 576, give or take about 38
    // pixels.
    EXPECT_NEAR(sheetTop / window->height(), 0.45, 0.03) << "the sheet covers the lower 55 %";
    const Vector2 runner = RunOutputs::state().playerPosition;
    // The runner's position is where his feet meet the ground; he stands about one and a half units tall.
    for (const auto& [why, offset] :
         {std::pair{"the runner's feet", Vector2{0, 0}}, std::pair{"the runner's head", Vector2{0, 1.5f}},
          std::pair{"an enemy four units ahead", Vector2{4.0f, 0.75f}}}) {
        // The stage is lifted while the sheet is open, so points of the world go through
        // WindowPointOf(), which includes that shift.
        const QPointF at = WindowPointOf({runner.x + offset.x, runner.y + offset.y});
        // Window coordinates grow downwards: a smaller y than the sheet's top means above the
        // sheet, and a y over 0 means still inside the window.
        EXPECT_LT(at.y(), sheetTop) << why << " is under the sheet";
        EXPECT_GT(at.y(), 0) << why << " is above the window";
        EXPECT_GT(at.x(), 0) << why;
        EXPECT_LT(at.x(), window->width()) << why;
    }
    QQuickItem* katana = Item(QStringLiteral("katanaButton"));
    EXPECT_LE(katana->mapToScene(QPointF(0, katana->height())).y(), sheetTop)
        << "the katana stays above the sheet";
    Click(QStringLiteral("buyBuilding0"));
    Play(0.2);
    EXPECT_EQ(Data::data()->buildingLevel[0], 1) << "the sheet's buttons work";
    Photograph(QStringLiteral("hud-sheet-portrait.png"));

    // Pulled up by its handle, the sheet fills the window; let go halfway down, it settles back.
    QQuickItem* handle = Item(QStringLiteral("sheetHandle"));
    ASSERT_TRUE(handle->isVisible());
    const QPoint grip = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // Moves in ten equal steps with a frame or so between them, so a `dy` of -700 goes through
    // -70, -140 and on. The half second after the release lets the sheet settle before it is
    // measured.
    const auto drag = [&](QPoint from, int dy) {
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(window, from + QPoint(0, dy * step / 10));
            Play(0.02);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, dy));
        Play(0.5);
    };
    // The handle rests near the sheet's top at about 576, so 700 pixels up is more than the way to
    // the window's edge.
    drag(grip, -700);
    EXPECT_LT(sheet->mapToScene(QPointF(0, 0)).y(), 0.1 * window->height()) << "pulled up to the top";
    Photograph(QStringLiteral("hud-sheet-full-portrait.png"));
    // The handle has moved up with the sheet, so its place is worked out again; the old grip point
    // is no longer on it.
    const QPoint top = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // 300 pixels is a little over half of the 576 between the window's top and the resting place,
    // so the sheet goes back to rest.
    drag(top, 300);
    EXPECT_NEAR(sheet->mapToScene(QPointF(0, 0)).y() / window->height(), 0.45, 0.03) << "back at rest";
}

QRectF SceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST_F(HudWindow, TextsStayReadableAtTheSmallestWindowsAndTheLayoutMakesRoomForThem) {
    // The pause and menu buttons beside the open menu: big enough for a finger, inside the window and
    // clear of the gold and the badges under it.
    const auto expectCornerButtonsClear = [this](const QString& where) {
        const QRectF gold = SceneRect(Item(QStringLiteral("goldPanel")));
        const QRectF badges = SceneRect(Item(QStringLiteral("stepBadges")));
        for (const char* name : {"pauseButton", "menuButton"}) {
            const QRectF button = SceneRect(Item(QString::fromUtf8(name)));
            const std::string what = where.toStdString() + ": " + name;
            // The width has a lower bound as well, so the layout cannot pass by shrinking the
            // buttons until they overlap nothing.
            EXPECT_GE(button.width(), 32) << what;
            EXPECT_GE(button.left(), 0) << what;
            EXPECT_LE(button.right(), window->width()) << what;
            EXPECT_FALSE(button.intersects(gold)) << what << " covers the gold";
            EXPECT_FALSE(button.intersects(badges)) << what << " covers the speed step";
        }
    };
    // What hangs under the gold keeps to the room beside the open menu: the badges and the bank's button.
    const auto expectGoldColumnBesideTheMenu = [this](const QString& where) {
        const QRectF menu = SceneRect(Item(QStringLiteral("sideMenu")));
        for (const char* name : {"speedStepBadge", "coinMultiplierBadge", "doubleIncome"}) {
            QQuickItem* item = Item(QString::fromUtf8(name));
            // A badge that is absent or hidden is skipped, as it covers nothing. The bank's button
            // is required to be visible before this is called.
            if (item != nullptr && item->isVisible()) {
                EXPECT_FALSE(SceneRect(item).intersects(menu))
                    << where.toStdString() << ": the menu covers " << name;
                EXPECT_GE(SceneRect(item).left(), 0) << where.toStdString() << ": " << name;
            }
        }
    };
    Data::data()->GoldIncrease(1e6);
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    // The bank holds a night's income.
    Data::data()->awayIncomeBanked = 1.5e6;
    // Makes the HUD notice the filled bank, so its button takes up room in the layouts that
    // follow.
    HUDManager::instance()->DoubleIncomeAvailableCheck();
    // The speed step's badge hangs under the gold, where the corner buttons go on a small window.
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.3);
    Click(QStringLiteral("buyResearch0_0"));
    ASSERT_TRUE(WaitFor([this] { return hud->speedStepShown(); }, 5'000));
    // During the entrance the badge is drawn larger than it will stay, so measuring it has to wait
    // for exactly 1.0.
    ASSERT_TRUE(WaitFor([this] { return hud->speedStepScale() == 1.0; }, 10'000)) << "its entrance is over";
    Click(QStringLiteral("tab0"));
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
    // Each round starts with the menu closed and the buildings tab chosen, and puts both back at
    // its end. Without that the first menu click of the next round would close the menu instead of
    // opening it.
    for (const QSize size : {QSize(320, 320), QSize(400, 800), QSize(480, 320)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        // Turn() counts a square window as landscape, so 320x320 is tested with that layout.
        Turn(size);
        ExpectReadableTexts(window->contentItem(), size, name + " playing");
        Click(QStringLiteral("menuButton"));
        ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
        Play(0.5);
        ExpectReadableTexts(window->contentItem(), size, name + " buildings");
        expectCornerButtonsClear(name);
        ASSERT_TRUE(Item(QStringLiteral("doubleIncome"))->isVisible()) << name.toStdString();
        expectGoldColumnBesideTheMenu(name);
        QQuickItem* buy = Item(QStringLiteral("buyBuilding0"));
        // The implicit size is what a label needs for its content, whatever size it was given, so
        // a price too long for the button shows up here.
        for (QQuickItem* label : buy->childItems()) {
            EXPECT_LE(label->implicitWidth(), buy->width())
                << name.toStdString() << ": the price fits its button";
            EXPECT_LE(label->implicitHeight(), buy->height()) << name.toStdString();
        }
        Photograph(QStringLiteral("hud-buildings-%1.png").arg(name));
        Click(QStringLiteral("tab1"));
        ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
        Play(0.5);
        ExpectReadableTexts(window->contentItem(), size, name + " research");
        // The research buttons are looked up by name, so the research tab has to be the open one.
        ExpectResearchPricesFitTheirButtons();
        Photograph(QStringLiteral("hud-research-%1.png").arg(name));
        Click(QStringLiteral("tab0"));
        Click(QStringLiteral("menuButton"));
        ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
    }
}

// The other pages a player reads on a small window: the achievements with a category and a popout, the
// statistics with their chart, and the settings.
TEST_F(HudWindow, TheAchievementsStatisticsAndSettingsStayReadableAtTheSmallestWindows) {
    Data::data()->upgrades[2][0] = 1; // the trophy wall
    // The research was written straight into the data; this makes the run take it up, so the
    // achievements tab opens.
    MainController::instance()->RefreshRun();
    // Leaves the menu open. The rounds below go from tab to tab and do not touch the menu button.
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    for (const QSize size : {QSize(320, 320), QSize(400, 800)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        Turn(size);
        Click(QStringLiteral("tab3"));
        ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 3; }));
        Play(0.3);
        ExpectReadableTexts(window->contentItem(), size, name + " achievements");
        Click(QStringLiteral("achievementCategory1"));
        Play(0.3);
        ExpectReadableTexts(window->contentItem(), size, name + " achievement page");
        Click(QStringLiteral("achievement0_0"));
        Play(0.3);
        ASSERT_TRUE(Item(QStringLiteral("achievementPopout"))->isVisible());
        ExpectReadableTexts(window->contentItem(), size, name + " achievement popout");
        Photograph(QStringLiteral("achievement-popout-%1.png").arg(name));
        // The popout lies over the category page, so it is closed before the page's own back
        // button is used.
        Click(QStringLiteral("achievementPopoutClose"));
        Click(QStringLiteral("achievementBack"));
        Play(0.2);

        Click(QStringLiteral("statisticsOpen"));
        Play(0.3);
        ASSERT_TRUE(Item(QStringLiteral("statisticsPage"))->isVisible());
        ExpectReadableTexts(window->contentItem(), size, name + " statistics");
        Photograph(QStringLiteral("statistics-%1.png").arg(name));
        Click(QStringLiteral("statisticsClose"));
        Play(0.2);

        // The menu is open already, so this goes straight to the settings tab.
        ASSERT_NO_FATAL_FAILURE(OpenSettings());
        ExpectReadableTexts(window->contentItem(), size, name + " settings");
        // Ends the round on the buildings tab, the same place from which the first one began.
        Click(QStringLiteral("tab0"));
        Play(0.2);
    }
}

TEST_F(HudWindow, F11AndAltEnterTurnFullScreenOnAndOff) {
    window->show();
    Play(0.2);
    for (const auto& [name, key, modifiers] :
         {std::tuple{"F11", Qt::Key_F11, Qt::KeyboardModifiers()},
          std::tuple{"Alt+Enter", Qt::Key_Return, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        // The first press turns full screen on and the second turns it off, so the next key starts
        // from a normal window again.
        QTest::keyClick(window, key, modifiers);
        EXPECT_TRUE(WaitFor([this] { return window->visibility() == QWindow::FullScreen; }, 5'000)) << name;
        QTest::keyClick(window, key, modifiers);
        EXPECT_TRUE(WaitFor([this] { return window->visibility() != QWindow::FullScreen; }, 5'000)) << name;
    }
}

TEST_F(HudWindow, AKillSendsItsCoinsToTheGoldAndAMilestoneFlaresOnItsRowThenNothingMoves) {
    QQuickItem* flight = Item(QStringLiteral("coinFlight"));
    ASSERT_NE(flight, nullptr);
    // The player keeps pressing the katana until a kill is paid; its coins fly to the gold.
    const int pops = hud->killIncomePops();
    ASSERT_TRUE(WaitFor(
        [&] {
            Click(QStringLiteral("katanaButton"));
            Play(0.05);
            return hud->killIncomePops() > pops;
        },
        60'000))
        << "no kill was paid";
    // Checked straight after the payment is seen, while the coins are still on their way.
    EXPECT_GT(ShownChildren(flight), 0) << "no coin in the air";
    for (int frame = 0; frame < 6; ++frame) {
        Photograph(QStringLiteral("frames-kill-%1.png").arg(frame));
        // Frame 3 is about 0.3 s of play into the flight.
        if (frame == 3) {
            Photograph(QStringLiteral("hud-kill-coins-landscape.png")); // the coins on their way
        }
        Play(0.1);
    }
    // Together with the six steps above, about 2.1 s of play have passed since the kill, by which
    // time the coins must have landed.
    Play(1.5);
    EXPECT_EQ(ShownChildren(flight), 0) << "the coins landed and are gone";

    // Nine farms, then the tenth: the milestone doubles its income and its row flares.
    Data::data()->GoldIncrease(1e6);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.2);
    // Nine purchases stop one short of the milestone, so the row can be checked without its flare
    // first.
    for (int level = 0; level < 9; ++level) {
        Click(QStringLiteral("buyBuilding0"));
        Play(0.05);
    }
    ASSERT_EQ(Data::data()->buildingLevel[0], 9);
    QQuickItem* burst = Item(QStringLiteral("milestoneBurst0"));
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isVisible()) << "no flare before the milestone";
    Play(0.5);
    Click(QStringLiteral("buyBuilding0"));
    // Read without running frames in between: the click itself makes the purchase, and the flare
    // is what may take a moment.
    ASSERT_EQ(Data::data()->buildingLevel[0], 10);
    ASSERT_TRUE(WaitFor([burst] { return burst->isVisible(); }, 2'000)) << "the milestone shows nothing";
    for (int frame = 0; frame < 4; ++frame) {
        Photograph(QStringLiteral("frames-milestone-%1.png").arg(frame));
        Play(0.1);
    }
    Photograph(QStringLiteral("hud-milestone-landscape.png"));
    // The row must hide its flare when it ends. One that stayed visible at zero strength could
    // keep the window drawing, which the pause check below would notice.
    Play(1.5);
    EXPECT_FALSE(burst->isVisible()) << "the flare has faded and is not drawn any more";
    ExpectNothingDrawnWhilePaused(); // with the row in sight, every pop, flare and glide has come to rest
}

TEST_F(HudWindow, AKillsGemstonesFlyToTheGoldWithItsCoins) {
    // Research that turns every coin into a ruby.
    Upgrades& upgrades = Upgrade::state().upgrade;
    // A chance of 1 leaves nothing to luck, so the first coins dropped are enough for the test.
    upgrades.coinChanceForRubyEffective = 1;
    upgrades.coinChanceForDiamondEffective = 1;
    QQuickItem* flight = Item(QStringLiteral("coinFlight"));
    ASSERT_NE(flight, nullptr);
    const int rubies = Data::data()->rubyCollectedLifetime;
    ASSERT_TRUE(WaitFor(
        [&] {
            Click(QStringLiteral("katanaButton"));
            Play(0.05);
            // Waits for the collected count and not the gold, since the gemstones are what this
            // test follows.
            return Data::data()->rubyCollectedLifetime > rubies;
        },
        60'000))
        << "no ruby dropped";
    ASSERT_FALSE(hud->killGemstones().isEmpty());
    EXPECT_TRUE(hud->killGemstones().front().endsWith(QStringLiteral("pickup/ruby")))
        << hud->killGemstones().front().toStdString();
    Play(0.25); // the gemstones set off after the coins
    int rubiesInFlight = 0;
    // A flier is counted if it is visible and its picture's address ends in "ruby". A child
    // without a `source` property gives an empty text and is left out.
    for (QQuickItem* flier : flight->childItems()) {
        rubiesInFlight +=
            flier->isVisible() && flier->property("source").toString().endsWith(QStringLiteral("ruby")) ? 1
                                                                                                        : 0;
    }
    EXPECT_GT(rubiesInFlight, 0) << "no ruby in the air";
    Photograph(QStringLiteral("hud-kill-gemstones-landscape.png"));
}

TEST_F(HudWindow, AGainCountsUpOnTheGoldAndShowsAtOnceUnderReducedMotion) {
    // The calm round comes second, so it also shows that the setting works when changed in the
    // middle of a game.
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "reduced motion" : "full motion");
        hud->settingsView().setReducedMotion(calm);
        Play(0.1);
        Data::data()->GoldIncrease(1e6);
        Play(0.05);
        // This is the full amount the game holds as text, while hud->gold() is what the counter
        // shows at the moment. At 0.05 s, two or three frames after the gain, the two must differ
        // in full motion and agree in reduced motion.
        const QString gold = QString::fromStdString(HUDManager::instance()->moneyText);
        if (calm) {
            EXPECT_EQ(hud->gold(), gold);
        } else {
            EXPECT_NE(hud->gold(), gold) << "the gain counts up";
        }
        Play(1.0);
        // The target is read again, because the gold may have changed during the second that
        // passed.
        EXPECT_EQ(hud->gold(), QString::fromStdString(HUDManager::instance()->moneyText))
            << "the count ends on the gold itself";
    }
}

TEST_F(HudWindow, UnderReducedMotionKillsAndMilestonesMoveNothing) {
    hud->settingsView().setReducedMotion(true);
    Play(0.2);
    QQuickItem* flight = Item(QStringLiteral("coinFlight"));
    // The payment count must still rise under reduced motion. It shows that a kill was paid, so
    // the empty flight checked after it is not just a lack of kills.
    const int pops = hud->killIncomePops();
    ASSERT_TRUE(WaitFor(
        [&] {
            Click(QStringLiteral("katanaButton"));
            Play(0.05);
            return hud->killIncomePops() > pops;
        },
        60'000));
    EXPECT_EQ(ShownChildren(flight), 0) << "coins flew under reduced motion";
    Data::data()->GoldIncrease(1e6);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    Play(0.2);
    // The tenth level is the one that flares in full motion, so no flare here is due to the
    // setting.
    for (int level = 0; level < 10; ++level) {
        Click(QStringLiteral("buyBuilding0"));
        Play(0.05);
    }
    ASSERT_EQ(Data::data()->buildingLevel[0], 10);
    Play(0.1);
    EXPECT_FALSE(Item(QStringLiteral("milestoneBurst0"))->isVisible());
}

// The item the player sees at a point of the window: the last item drawn there, in the order the scene
// graph paints them (an item over its parent, a later or higher sibling over an earlier one).
QQuickItem* TopmostDrawnAt(QQuickItem* item, QPointF scenePoint) {
    // A hidden or fully transparent item hides its children with it, so the whole branch is given
    // up here.
    if (!item->isVisible() || item->opacity() <= 0) {
        return nullptr;
    }
    QList<QQuickItem*> children = item->childItems();
    // The sort is stable, so siblings with the same z keep the order in which they are drawn. For
    // A with z 0, B with z 1 and C with z 0 it gives A, C, B.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    // Goes from the end, so B is tried before C and A in that example. Children are asked before
    // their parent, and also where the point is outside the parent, since a child can reach beyond
    // it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = TopmostDrawnAt(*child, scenePoint)) {
            return found;
        }
    }
    // Plain items that merely group others draw nothing themselves, so they cannot be what the
    // player sees even when the point is inside them.
    const bool draws = item->flags().testFlag(QQuickItem::ItemHasContents);
    return draws && item->contains(item->mapFromScene(scenePoint)) ? item : nullptr;
}

TEST_F(HudWindow, AnErrorToastShowsOverTheWelcomeBack) {
    // The popout is opened directly, so the test needs no time away.
    HUDManager::instance()->ShowWelcomeBack("<color=green>01:00:00</color>", 1234.0);
    ASSERT_TRUE(WaitFor([this] { return Item(QStringLiteral("welcomeBack"))->isVisible(); }));
    // An error toast stays until it is closed, so this single one lasts through the three window
    // sizes.
    HUDEvents::instance()->ToastEvent(LanguageManager::GetTranslation("GENERAL.SAVEFAILED"), true);
    ASSERT_TRUE(WaitFor([this] { return hud->toastShown() && hud->toastPhase() == "shown"; }));
    for (const QSize size : {QSize(1280, 720), QSize(720, 1280), QSize(320, 320)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        Turn(size);
        Play(0.5);
        ASSERT_TRUE(Item(QStringLiteral("welcomeBack"))->isVisible()) << name.toStdString();
        QQuickItem* toast = Item(QStringLiteral("toast"));
        const QPointF middle = toast->mapToScene(QPointF(toast->width() / 2, toast->height() / 2));
        QQuickItem* seen = TopmostDrawnAt(window->contentItem(), middle);
        ASSERT_NE(seen, nullptr) << name.toStdString();
        // The toast's text or another of its parts may be what is drawn at its middle, so a
        // descendant counts as the toast too.
        EXPECT_TRUE(seen == toast || toast->isAncestorOf(seen))
            << name.toStdString() << ": the toast is under " << seen->metaObject()->className() << " "
            << seen->objectName().toStdString();
        Photograph(QStringLiteral("toast-over-welcome-back-%1.png").arg(name));
    }
}

// One tab bar reads one way at every size: all its tabs with icon and name, or all with the name alone,
// or all with the icon alone; the names at one readable size, inside their tabs.
TEST_F(HudWindow, EveryTabOfTheBarShowsTheSameParts) {
    const auto expectOneLook = [this](const std::string& where) {
        std::vector<QQuickItem*> tabs;
        // The list matches the six tabs that the later part expects; those not yet open are hidden
        // or absent and are skipped.
        for (int page : {0, 1, 2, 3, 4, 6}) {
            QQuickItem* tab = Item(QStringLiteral("tab%1").arg(page));
            if (tab != nullptr && tab->isVisible()) {
                tabs.push_back(tab);
            }
        }
        // One tab could not differ from another, so fewer than two would make the comparison
        // empty. An ASSERT in this lambda ends the lambda alone, and the test goes on with the
        // next size.
        ASSERT_GE(tabs.size(), 2u) << where;
        struct Tab {
            QQuickItem* tab;
            QQuickItem* name;
            QQuickItem* icon;
        };
        std::vector<Tab> parts;
        for (QQuickItem* tab : tabs) {
            // Cuts "tab" off the object name: "tab4" gives "4", and the parts are then looked for
            // as "tabName4" and "tabIcon4".
            const QString page = tab->objectName().mid(3);
            parts.push_back({tab, HudWindow::Find(tab, QStringLiteral("tabName") + page),
                             HudWindow::Find(tab, QStringLiteral("tabIcon") + page)});
            ASSERT_TRUE(parts.back().name != nullptr && parts.back().icon != nullptr)
                << where << " tab " << page.toStdString();
        }
        // The first tab sets the look, and the loop below holds the others to it.
        const bool named = parts[0].name->isVisible();
        const bool iconed = parts[0].icon->isVisible();
        EXPECT_TRUE(named || iconed) << where;
        const int size = parts[0].name->property("font").value<QFont>().pixelSize();
        for (const Tab& part : parts) {
            const std::string what = where + " " + part.tab->objectName().toStdString();
            EXPECT_EQ(part.name->isVisible(), named) << what;
            EXPECT_EQ(part.icon->isVisible(), iconed) << what;
            if (named) {
                EXPECT_EQ(part.name->property("font").value<QFont>().pixelSize(), size) << what;
                EXPECT_GE(size, 12) << what;
                // The icon's width counts only when icons are shown. The name's implicit width is
                // used because a shortened name would otherwise seem to fit.
                EXPECT_LE(part.name->implicitWidth() + (iconed ? part.icon->width() : 0.0), part.tab->width())
                    << what;
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    // The order goes back and forth between wide and tall windows, so the bar must also change its
    // look back and not just once.
    const QSize sizes[] = {{1280, 720}, {720, 1280}, {480, 320}, {320, 320}, {400, 800}, {800, 480}};
    for (const QSize size : sizes) {
        Turn(size);
        Play(0.3);
        expectOneLook(QStringLiteral("%1x%2, three tabs").arg(size.width()).arg(size.height()).toStdString());
    }
    Photograph(QStringLiteral("tabs-three-800x480.png"));
    // Later in the game every tab is open: the trophy wall, the ascension and the challenges researched.
    Data::data()->upgrades[2][0] = 1;
    Data::data()->upgrades[8][0] = 1;
    Data::data()->upgrades[10][0] = 1;
    Data::data()->upgrades[10][1] = 1;
    // The four researches above were written into the data, and this makes the run open the tabs
    // that depend on them.
    MainController::instance()->RefreshRun();
    // The size is tested before index 4 is read, so a list still short of that entry counts as not
    // ready.
    ASSERT_TRUE(WaitFor([this] { return hud->tabsShown().size() > 4 && hud->tabsShown()[4].toBool(); }));
    for (const QSize size : sizes) {
        Turn(size);
        Play(0.3);
        expectOneLook(QStringLiteral("%1x%2, six tabs").arg(size.width()).arg(size.height()).toStdString());
        Photograph(QStringLiteral("tabs-six-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

} // namespace
} // namespace vellomir
