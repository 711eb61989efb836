/*
 * Plays the quests tab through clicks and key presses on the HUD window: a challenge level from
 * its tile to its splash, the star upgrades from purchase to reset, and the layout at small sizes.
 * Tests first write progress into the shared data and refresh the run, then wait for the tab and
 * its six packs before clicking further. Results are read from that data, the live run state and
 * the views. Layout is compared through item rectangles in scene coordinates.
 */
#include "HudWindow.h"
#include "challenges/ChallengeManager.h"
#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "progression/BuildingManager.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"
#include "ui/ChallengeHUD.h"

#include <QFont>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vellomir {
namespace {

class ChallengeWindow : public HudWindow {
protected:
    ChallengeView& view() { return hud->challengeView(); }
    // A member, so that the polled lambdas remember it between calls; googletest makes a new
    // fixture for each test, so it starts false each time.
    bool photographed_ = false;
};

TEST_F(ChallengeWindow, TheQuestsTabStartsALevelThatRunsWithItsBarAndEndsOnTheSplash) {
    // The challenges researched: three keys come with them.
    Data::data()->upgrades[8][0] = 1;
    // The unlocked state is refreshed from the data here, so the upgrade has to be written first.
    MainController::instance()->RefreshRun();
    ASSERT_TRUE(Upgrade::state().upgrade.challengesUnlocked);
    // Leaves the warning on, so that the level click further down opens the key prompt before the
    // level.
    Data::data()->challengeWarningDisabledNew = false;
    ChallengeRules::SetCell(*Data::data(), 1, 0, 4); // a first level already won, for stars on a tile
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    // The list's length is checked before its fifth entry is read, since the wait may poll before
    // the list is filled.
    ASSERT_TRUE(WaitFor([this] { return hud->tabsShown().size() > 4 && hud->tabsShown()[4].toBool(); }));
    Click(QStringLiteral("tab4"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4 && view().packs().size() == 6; }));
    Play(0.3);
    EXPECT_EQ(view().keys(), QStringLiteral("<sprite=11> 3"));
    Photograph(QStringLiteral("challenge-packs-landscape.png"));
    // Every tile has its enemy, the last packs too, which bring in no kind of their own.
    for (const QVariant& tile : view().packs()) {
        // A picture path that ends in a slash has a folder but no file name, so the tile would
        // have no enemy to show.
        EXPECT_FALSE(tile.toMap()[QStringLiteral("picture")].toString().endsWith(QLatin1Char('/')))
            << tile.toMap()[QStringLiteral("pack")].toInt();
    }
    QObject* tiles = window->findChild<QObject*>(QStringLiteral("packTiles"));
    ASSERT_NE(tiles, nullptr);
    // The tile view's own scrolling method is called by name, as only a plain QObject is at hand.
    QMetaObject::invokeMethod(tiles, "positionViewAtEnd");
    Play(0.3);
    Photograph(QStringLiteral("challenge-packs-last-landscape.png"));
    // Back to the start, so that the tile clicked next is in view.
    QMetaObject::invokeMethod(tiles, "positionViewAtBeginning");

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
            // The first poll with two enemies down takes the picture; the flag keeps later polls
            // from taking it again.
            if (RunOutputs::state().enemiesDestroyed >= 2 && !photographed_) {
                photographed_ = true;
                Photograph(QStringLiteral("challenge-running-landscape.png"));
            }
            // Each poll presses the key once, so waiting is also what plays the level; it ends
            // when the splash shows.
            QTest::keyClick(window, Qt::Key_Space);
            return view().splashShown();
        },
        60'000));
    // Starting the level cost one key of the three.
    EXPECT_EQ(Data::data()->key, 2);
    EXPECT_GE(Data::data()->challengeProgress[1][1], 1);
    // The stars are animated in, and the picture waits for that to end.
    ASSERT_TRUE(WaitFor([this] { return ChallengeHUD::instance()->starAnimationDone; }));
    Play(0.8);
    Photograph(QStringLiteral("challenge-splash-landscape.png"));
    // Pack 1 with level index 1 reads 1-2, as the second number counts from one.
    EXPECT_EQ(view().splashStage(), QStringLiteral("1-2"));

    Click(QStringLiteral("backButton"));
    ASSERT_TRUE(WaitFor(
        [this] { return MainControllerState::Live().gameMode == GameMode::normal && hud->menuOpen(); }));
    EXPECT_FALSE(view().splashShown());
}

// The same level in a phone's portrait window: the bar above the run and the splash over it.
TEST_F(ChallengeWindow, APortraitLevelShowsItsBarAndEndsOnItsSplash) {
    Data::data()->upgrades[8][0] = 1;
    MainController::instance()->RefreshRun();
    // With the warning off, the level button starts the level at once, with no prompt to confirm.
    Data::data()->challengeWarningDisabledNew = true;
    Turn(QSize(400, 800));
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
    ASSERT_TRUE(WaitFor([this] { return hud->tabsShown().size() > 4 && hud->tabsShown()[4].toBool(); }));
    Click(QStringLiteral("tab4"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4 && view().packs().size() == 6; }));
    Click(QStringLiteral("packTile1"));
    ASSERT_TRUE(WaitFor([this] { return view().levelWindowOpen(); }));
    Play(0.3);
    Click(QStringLiteral("levelButton0"));
    ASSERT_TRUE(WaitFor([this] { return view().barShown(); }));
    ASSERT_TRUE(WaitFor(
        [this] {
            if (RunOutputs::state().enemiesDestroyed >= 2 && !photographed_) {
                photographed_ = true;
                Photograph(QStringLiteral("challenge-running-portrait-400x800.png"));
            }
            QTest::keyClick(window, Qt::Key_Space);
            return view().splashShown();
        },
        60'000));
    ASSERT_TRUE(WaitFor([this] { return ChallengeHUD::instance()->starAnimationDone; }));
    Play(0.8);
    Photograph(QStringLiteral("challenge-splash-portrait-400x800.png"));
    EXPECT_EQ(view().splashStage(), QStringLiteral("1-1"));
    // The key is spent without the prompt as well.
    EXPECT_EQ(Data::data()->key, 2);
    Click(QStringLiteral("backButton"));
    ASSERT_TRUE(WaitFor([this] { return MainControllerState::Live().gameMode == GameMode::normal; }));
}

class StarUpgradeWindow : public ChallengeWindow {
protected:
    StarUpgradeView& stars() { return view().starUpgradeView(); }
    /// Every text of the window is at least the smallest size the game shows.
    void ExpectNoTextBelowTheSmallest() {
        // Hides the fixture's window of the same name within this helper.
        QQuickItem* window = Item(QStringLiteral("starUpgradeWindow"));
        // A failed assertion leaves only this helper; the test that called it runs on.
        ASSERT_NE(window, nullptr);
        int texts = 0;
        ForEachText(window, [&texts](const QQuickItem& text) {
            ++texts;
            EXPECT_GE(text.property("font").value<QFont>().pixelSize(), HudState::kSmallestText)
                << text.property("text").toString().toStdString();
        });
        // Without a lower bound on the count, a window whose texts were not found would pass with
        // nothing checked.
        EXPECT_GE(texts, 6) << "the open row's step counts and the window's own texts";
    }
    // Walks the item tree depth first, parent before children. isVisible() is also false under a
    // hidden parent, so texts of hidden parts are passed over although the walk still enters them.
    // Subclasses of QQuickText match too, because inherits() looks through the base classes.
    static void ForEachText(QQuickItem* item, const std::function<void(const QQuickItem&)>& visit) {
        // The game's own labels (rich text among them) are texts too.
        if (item->isVisible() && item->inherits("QQuickText")) {
            visit(*item);
        }
        for (QQuickItem* child : item->childItems()) {
            ForEachText(child, visit);
        }
    }
};

// The quests tab's star upgrades as a player meets them: stars to spend and a closed second row, a
// step bought that raises the income and opens rows as the stars are spent, then the reset that gives
// every star back for amber after its prompt.
TEST_F(StarUpgradeWindow, AStepBoughtRaisesTheIncomeOpensRowsAndTheResetGivesEveryStarBack) {
    Data::data()->upgrades[8][0] = 1;
    MainController::instance()->RefreshRun();
    // Thirty stars cover the first button's three steps, 5 + 6 + 7 = 18, and 40 amber leaves 10
    // once the reset has taken its 30.
    Data::data()->StarsIncrease(30);
    Data::data()->AmberIncrease(40);
    // Gives the run an income, which the ratios below divide by.
    BuyTheFirstFarm();
    Click(QStringLiteral("tab4"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4 && view().packs().size() == 6; }));
    Click(QStringLiteral("starUpgradesOpen"));
    ASSERT_TRUE(WaitFor([this] { return stars().open() && stars().rows().size() == 5; }));
    Play(0.3);
    EXPECT_EQ(stars().stars(), QStringLiteral("<sprite=12>30/30"));
    // The tab's header counts the stars earned, the window the stars to spend: each says which.
    EXPECT_EQ(Item(QStringLiteral("challengeStarsCaption"))->property("text").toString(),
              QStringLiteral("Stars earned"));
    EXPECT_EQ(Item(QStringLiteral("starWindowStarsCaption"))->property("text").toString(),
              QStringLiteral("Stars to spend"));
    EXPECT_FALSE(Item(QStringLiteral("starRowLock0"))->isVisible());
    ASSERT_TRUE(Item(QStringLiteral("starRowLock1"))->isVisible())
        << "the second row opens at 15 stars spent";
    // The star window takes the place of the tiles while it is open.
    EXPECT_FALSE(Item(QStringLiteral("packTiles"))->isVisible());
    ExpectNoTextBelowTheSmallest();
    Photograph(QStringLiteral("star-upgrades-landscape.png"));

    Click(QStringLiteral("starButton0_0"));
    // The panel stays empty until a button is chosen.
    ASSERT_TRUE(WaitFor([this] { return !stars().panelEmpty(); }));
    EXPECT_EQ(stars().panelTitle(), QStringLiteral("Starlit fields"));
    EXPECT_EQ(stars().panelProgress(), QStringLiteral("0/3"));
    EXPECT_EQ(stars().panelPrice(), QStringLiteral("<color=orange>5 <sprite=12></color>"));
    EXPECT_TRUE(stars().panelDescription().contains(QStringLiteral("30%"))) << "every step's total shows";
    // Taken before any step is bought; both the bonus and its removal after the reset are measured
    // against it.
    const double incomeBefore = BuildingManager::state().moneyPerSecond;
    ASSERT_GT(incomeBefore, 0);
    Click(QStringLiteral("starBuy"));
    ASSERT_TRUE(WaitFor([this] { return stars().panelProgress() == QStringLiteral("1/3"); }));
    Play(0.3);
    // The first step costs 5, so 30 - 5 = 25 are left to spend.
    EXPECT_EQ(Data::data()->StarsNow(), 25);
    EXPECT_EQ(Data::data()->starUpgrades[0][0], 1);
    // Compared as a ratio, so the test does not depend on what the first farm earns.
    EXPECT_NEAR(BuildingManager::state().moneyPerSecond / incomeBefore, 1.10, 0.005)
        << "the first step gives +10% gold per second";
    EXPECT_EQ(stars().panelPrice(), QStringLiteral("<color=orange>6 <sprite=12></color>"));
    Photograph(QStringLiteral("star-upgrades-bought-landscape.png"));

    // 5 + 6 + 7 stars spent open the second row.
    Click(QStringLiteral("starBuy"));
    // Each purchase is awaited before the next click. After two steps 5 + 6 = 11 stars are spent,
    // still short of the 15 the second row needs; the third brings 18.
    ASSERT_TRUE(WaitFor([this] { return stars().panelProgress() == QStringLiteral("2/3"); }));
    Click(QStringLiteral("starBuy"));
    ASSERT_TRUE(WaitFor([this] { return stars().panelProgress() == QStringLiteral("3/3"); }));
    ASSERT_TRUE(WaitFor([this] { return !Item(QStringLiteral("starRowLock1"))->isVisible(); }));
    EXPECT_TRUE(stars().panelBought());
    EXPECT_FALSE(Item(QStringLiteral("starBuy"))->isVisible())
        << "a button bought in full has nothing to sell";
    EXPECT_EQ(Data::data()->starsSpent, 18);

    // This click brings up the prompt; the stars are given back after the confirm click below.
    Click(QStringLiteral("starReset"));
    ASSERT_TRUE(WaitFor([this] { return Item(QStringLiteral("starResetPrompt"))->isVisible(); }));
    Play(0.3);
    EXPECT_TRUE(stars().resetAvailable());
    Photograph(QStringLiteral("star-upgrades-reset-landscape.png"));
    Click(QStringLiteral("starResetConfirm"));
    ASSERT_TRUE(WaitFor([this] { return Data::data()->StarsNow() == 30; }));
    Play(0.3);
    EXPECT_EQ(Data::data()->AmberNow(), 10);
    EXPECT_EQ(Data::data()->starUpgrades[0][0], 0);
    EXPECT_FALSE(Item(QStringLiteral("starResetPrompt"))->isVisible());
    EXPECT_TRUE(Item(QStringLiteral("starRowLock1"))->isVisible()) << "the rows close again";
    EXPECT_NEAR(BuildingManager::state().moneyPerSecond / incomeBefore, 1.0, 0.005)
        << "and the bonus is gone";
    EXPECT_FALSE(stars().resetAvailable()) << "nothing is spent any more";

    // The star window stays open through both sizes, and the last one, 400x800, also holds for the
    // pictures after the loop.
    for (const QSize size : {QSize(720, 1280), QSize(400, 800)}) {
        Turn(size);
        // A button is chosen so that the panel's texts are measured too.
        Click(QStringLiteral("starButton0_1"));
        Play(0.5);
        ExpectNoTextBelowTheSmallest();
        Photograph(QStringLiteral("star-upgrades-portrait-%1x%2.png").arg(size.width()).arg(size.height()));
    }
    // Closed again, the tab shows its pack tiles and level windows.
    Click(QStringLiteral("starWindowClose"));
    ASSERT_TRUE(WaitFor([this] { return !stars().open(); }));
    Play(0.3);
    EXPECT_TRUE(Item(QStringLiteral("packTiles"))->isVisible());
    Photograph(QStringLiteral("challenge-packs-portrait-400x800.png"));
    Click(QStringLiteral("packTile1"));
    ASSERT_TRUE(WaitFor([this] { return view().levelWindowOpen(); }));
    Play(0.3);
    Photograph(QStringLiteral("challenge-levels-portrait-400x800.png"));
}

// On small windows the quests tab's header reflows and the pack tiles grow: the star button holds its
// label, the keys and the stars do not meet, a locked tile holds its whole "more to open" line, and no
// text is drawn below the smallest size.
TEST_F(StarUpgradeWindow, TheQuestsTabFitsSmallWindows) {
    Data::data()->upgrades[8][0] = 1;
    MainController::instance()->RefreshRun();
    BuyTheFirstFarm();
    Click(QStringLiteral("tab4"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4 && view().packs().size() == 6; }));
    // Scene coordinates make items with different parents comparable.
    const auto shown = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // Text a little past its box by antialiasing is no fault.
    const auto holds = [](const QRectF& outer, const QRectF& inner) {
        return outer.adjusted(-1, -1, 1, 1).contains(inner);
    };
    // The sizes are low, narrow, and both at once.
    for (const QSize size : {QSize(480, 320), QSize(400, 800), QSize(320, 320)}) {
        // Adds the size to the message of a failure inside this pass of the loop.
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Turn(size);
        Play(0.3);
        QQuickItem* button = Item(QStringLiteral("starUpgradesOpen"));
        QQuickItem* label = Item(QStringLiteral("starUpgradesOpenLabel"));
        QQuickItem* keys = Item(QStringLiteral("challengeKeyColumn"));
        QQuickItem* starSide = Item(QStringLiteral("challengeStarSide"));
        // The items are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(button && label && keys && starSide);
        EXPECT_TRUE(holds(shown(button), shown(label)));
        EXPECT_FALSE(shown(keys).intersects(shown(starSide))) << "the key row is not crowded";
        // Two parents up from the button is the item that must hold the whole star side.
        EXPECT_TRUE(holds(shown(button->parentItem()->parentItem()), shown(starSide)));
        for (int pack = 1; pack < 4; ++pack) {
            QQuickItem* locked = Item(QStringLiteral("packLocked%1").arg(pack));
            QQuickItem* tile = Item(QStringLiteral("packTile%1").arg(pack));
            ASSERT_TRUE(locked && tile) << pack;
            EXPECT_TRUE(holds(shown(tile), shown(locked))) << pack;
            // The implicit height is what the text needs, the height what it was given; a larger
            // need would mean the line spills out of its box.
            EXPECT_LE(locked->implicitHeight(), locked->height() + 1) << pack;
        }
        int texts = 0;
        // Starts one level above the tiles, so that the header's texts are counted and measured
        // with them.
        ForEachText(Item(QStringLiteral("packTiles"))->parentItem(), [&texts](const QQuickItem& text) {
            ++texts;
            EXPECT_GE(text.property("font").value<QFont>().pixelSize(), HudState::kSmallestText)
                << text.property("text").toString().toStdString();
        });
        EXPECT_GE(texts, 12) << "the header's four texts and the tiles' titles, stars and lock lines";
        Photograph(QStringLiteral("challenge-packs-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

// A pack's level window keeps its header whole on small windows: the close button, the title, the bar
// and the stars inside the page and apart, and all of them above the level buttons.
TEST_F(ChallengeWindow, TheLevelWindowsHeaderFitsSmallWindows) {
    Data::data()->upgrades[8][0] = 1;
    MainController::instance()->RefreshRun();
    // A fatal failure inside the helper would otherwise return to this test and let it go on.
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    Click(QStringLiteral("tab4"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4 && view().packs().size() == 6; }));
    Play(0.3);
    Click(QStringLiteral("packTile1"));
    ASSERT_TRUE(WaitFor([this] { return view().levelWindowOpen(); }));
    const auto shown = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (const QSize size : {QSize(1280, 720), QSize(480, 320), QSize(400, 800), QSize(320, 320)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Turn(size);
        Play(0.3);
        const QRectF page = shown(Item(QStringLiteral("levelWindow")));
        const QRectF grid = shown(Item(QStringLiteral("levelGrid")));
        // The order matters: parts is filled in step with these names, and parts[2] below is the
        // bar.
        const char* names[] = {"levelWindowClose", "packTitle", "packBar", "packStars"};
        std::vector<QRectF> parts;
        for (const char* name : names) {
            QQuickItem* item = Item(QString::fromLatin1(name));
            ASSERT_NE(item, nullptr) << name;
            ASSERT_TRUE(item->isVisible()) << name;
            const QRectF part = shown(item);
            EXPECT_GE(part.left(), page.left() - 1) << name;
            EXPECT_LE(part.right(), page.right() + 1) << name;
            EXPECT_LE(part.bottom(), grid.top()) << name << " reaches into the level buttons";
            parts.push_back(part);
        }
        // QRectF::intersects() is false for a rectangle without width, so a bar squeezed to
        // nothing would pass the overlap check below unless tested here.
        EXPECT_GT(parts[2].width(), 0) << "the bar has room";
        for (std::size_t a = 0; a < parts.size(); ++a) {
            // Starting b after a tests each pair once: six pairs for the four parts.
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                EXPECT_FALSE(parts[a].intersects(parts[b])) << names[a] << " meets " << names[b];
            }
        }
        ExpectReadableTexts(Item(QStringLiteral("levelWindow")), size, QStringLiteral("level window"));
        Photograph(QStringLiteral("challenge-levels-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

} // namespace
} // namespace vellomir
