/*
 * Drives the real HUD window by clicks and key presses and checks that the comfort settings take
 * effect: reduced motion, low power, key bindings, palette, skipped confirmations, interface size
 * and the bug report. A test usually opens the comfort section, clicks a control, then compares
 * PlayerControls::Live() with what the window shows. Play lets game time pass between steps, and
 * Stop followed by Start shows what outlives a restart. The window, host, HUD and data folder come
 * from the HudWindow fixture, while game state is reached through shared singletons such as
 * Data::data().
 */
#include "HudWindow.h"
#include "core/AbilityEnergy.h"
#include "core/HUDEvents.h"
#include "core/PlayerControls.h"
#include "fireflies/FireflyEvents.h"
#include "host/FrameClock.h"
#include "hud/StatePalette.h"
#include "persistence/DebugLogger.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"
#include "ui/HUDManager.h"
#include "ui/UpdateShine.h"

#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace vellomir {
namespace {

// Fades are the one kind of change reduced motion may keep. The match is on the whole name, so a
// list such as "opacity,x" counts as motion.
bool IsFade(const QString& property) {
    return property == QLatin1String("opacity") || property == QLatin1String("color");
}

/// The property an animation moves: its own, or that of the Behavior it belongs to. An animation put on a
/// property with "on" does not say which; it counts as motion.
QString AnimatedProperty(QObject* animation) {
    // A property the animation lacks reads as an empty string, so joining the two gives whichever
    // one is set.
    const QString own =
        animation->property("property").toString() + animation->property("properties").toString();
    if (!own.isEmpty()) {
        return own;
    }
    // Climbs through enclosing animation groups until it meets a Behavior. The first parent that
    // is neither ends the search, so a Behavior further up is not mistaken for the owner.
    for (QObject* above = animation->parent(); above != nullptr; above = above->parent()) {
        if (above->inherits("QQuickBehavior")) {
            // The name sits inside a value type, and QObject::property does not follow a dotted
            // path, so QQmlProperty reads it.
            return QQmlProperty::read(above, QStringLiteral("targetProperty.name")).toString();
        }
        if (!above->inherits("QQuickAbstractAnimation")) {
            break;
        }
    }
    return {};
}

/// What moves on screen right now: every running animation that loops (a pulse, a bob) or animates
/// anything but a fade (a pop, a slide, a shake, a flight).
void CollectMovements(QObject* root, std::set<std::string>& found) {
    for (QObject* object : root->findChildren<QObject*>()) {
        // An animation nested directly in another is skipped here because its group gathers it
        // below. Only descendants of root are listed, so parent() is not null.
        if (!object->inherits("QQuickAbstractAnimation") || !object->property("running").toBool() ||
            object->parent()->inherits("QQuickAbstractAnimation")) {
            continue;
        }
        // A Behavior says little about where the movement is, so the item that holds it is named
        // instead.
        QObject* owner =
            object->parent()->inherits("QQuickBehavior") ? object->parent()->parent() : object->parent();
        const QString where = QStringLiteral(" in ") + QString::fromLatin1(owner->metaObject()->className()) +
                              QLatin1Char(' ') + owner->objectName();
        // Only the outermost animation is tested for running. Its parts all count from then on,
        // even those whose turn in a sequence has not come.
        QList<QObject*> parts{object};
        parts += object->findChildren<QObject*>();
        for (QObject* part : parts) {
            if (!part->inherits("QQuickAbstractAnimation")) {
                continue;
            }
            const QString property = AnimatedProperty(part);
            // One pass is the default and an endless loop is -1, so anything but 1 is a loop. This
            // is tested before the fade rule, which makes a pulsing opacity count as movement.
            if (part->property("loops").toInt() != 1) {
                found.insert(("looping " + property + where).toStdString());
            } else if (part->inherits("QQuickPropertyAnimation") && !IsFade(property)) {
                found.insert(("animating " + property + where).toStdString());
            }
        }
    }
}

class PlayerControlsWindow : public HudWindow {
protected:
    SettingsView& settings() { return hud->settingsView(); }

    /// Opens the settings' comfort section.
    void OpenComfort() {
        OpenSettings();
        QQuickItem* controls = Item(QStringLiteral("settingsControls"));
        ASSERT_NE(controls, nullptr);
        // Tries the sections in turn, 0 to 4, until the comfort controls show, so the test does
        // not depend on the section's position. If they show already, nothing is clicked.
        for (int section = 0; !controls->isVisible(); ++section) {
            // A failed ASSERT leaves only this helper. The calling test carries on unless it wraps
            // the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(section, 5) << "no comfort section";
            Click(QStringLiteral("settingsSection%1").arg(section));
            Play(0.1);
        }
    }
    /// Scrolls the comfort section until the named control is in view, then clicks it.
    void ClickControl(const QString& name) { ClickInList(QStringLiteral("settingsControls"), name); }

    /// Plays the moments the HUD animates most (kills, a firefly event's glow, energy draining, a toast, the
    /// menu's highlight, the portrait sheet opening and closing) and gathers whatever moved meanwhile.
    std::set<std::string> MovementsWhilePlaying() {
        std::set<std::string> found;
        // Samples at every frameRun signal, so movements that finish in the middle of a step are
        // caught too. The set drops the repeats.
        const QMetaObject::Connection watch =
            QObject::connect(host.get(), &GameHost::frameRun, [&] { CollectMovements(window, found); });
        // These fields are written directly, so RecheckUpgrades has to come after them for the HUD
        // to take up the unlocked energy.
        Upgrade::state().upgrade.energyUnlocked = true;
        Data::data()->energyTimerNow = 45;
        HUDManager::instance()->RecheckUpgrades();
        FireflyEvents::instance()->AddActiveEvent(FireflyEvents::state().events[3], 3);
        Play(0.3);
        Click(QStringLiteral("energyControl"));
        HUDEvents::instance()->ToastEvent("Calm or not", false);
        for (int press = 0; press < 30; ++press) {
            Click(QStringLiteral("katanaButton"));
            Play(0.1);
        }
        UpdateShine::instance()->menuButtonShine = true;
        Play(1.2);
        // The menu button is pressed twice after the turn, so the sheet both opens and closes
        // while the watch is on.
        Turn(QSize(720, 1280));
        Click(QStringLiteral("menuButton"));
        Play(0.5);
        Click(QStringLiteral("menuButton"));
        Play(0.5);
        // The lambda refers to the local set, so the connection must end before this method
        // returns; a later frame would otherwise write to a set that is gone.
        QObject::disconnect(watch);
        return found;
    }
};

TEST_F(PlayerControlsWindow, ReducedMotionStillsEveryShakePulseAndFlightTheHudShows) {
    // The lively run comes first because an empty result later means something only if the same
    // steps are known to give entries.
    const std::set<std::string> lively = MovementsWhilePlaying();
    EXPECT_FALSE(lively.empty()) << "without reduced motion the same moments move";

    OpenComfort();
    ClickControl(QStringLiteral("reducedMotion"));
    ASSERT_TRUE(PlayerControls::Live().reducedMotion);
    // Closes the menu OpenComfort left open and goes back to landscape, since the first run ended
    // at 720 by 1280. Both would otherwise change what the second run shows.
    Click(QStringLiteral("menuButton"));
    Turn(QSize(1280, 720));
    const std::set<std::string> calm = MovementsWhilePlaying();
    for (const std::string& movement : calm) {
        ADD_FAILURE() << "moves under reduced motion: " << movement;
    }
}

TEST_F(PlayerControlsWindow, LowPowerHoldsTheWindowToThirtyFramesASecondAndARestartKeepsIt) {
    const qint64 full = host->frameIntervalNs();
    // The limit is a frame length in nanoseconds: thirty frames a second make 33,333,333. A longer
    // interval means fewer frames, hence "less than" at full speed and "at least" in low power.
    EXPECT_LT(full, 1'000'000'000LL / FrameClock::kLowPowerFramesPerSecond);
    OpenComfort();
    ClickControl(QStringLiteral("lowPower"));
    EXPECT_TRUE(PlayerControls::Live().lowPower);
    EXPECT_GE(host->frameIntervalNs(), 1'000'000'000LL / FrameClock::kLowPowerFramesPerSecond);
    Stop();
    Start();
    EXPECT_GE(host->frameIntervalNs(), 1'000'000'000LL / FrameClock::kLowPowerFramesPerSecond)
        << "low power is on from the first frame after a restart";
    OpenComfort();
    ClickControl(QStringLiteral("lowPower"));
    // The second click switches low power off again, and the interval must return to exactly its
    // former value.
    EXPECT_EQ(host->frameIntervalNs(), full);
}

TEST_F(PlayerControlsWindow, KeysAreReboundSwappedOnAClashRefusedWhereTheWindowKeepsThemAndReset) {
    OpenComfort();
    ClickControl(QStringLiteral("changeKeys"));
    QQuickItem* screen = Item(QStringLiteral("keyBindings"));
    ASSERT_TRUE(WaitFor([&] { return screen->isVisible(); }, 5'000));
    const auto keyOf = [this](HotkeyAction action) { return PlayerControls::Live().Hotkey(action); };
    const auto outcome = [this] {
        return Item(QStringLiteral("keyBindingsOutcome"))->property("text").toString();
    };
    // The two "after" fields hold the keys expected once this press is done, whether it was
    // accepted or refused.
    struct Press {
        const char* action;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string energyAfter;
        std::string vortexAfter;
        const char* says;
    };
    // The rows build on one another, so their order matters. Energy takes R; then Q, still the
    // vortex key, makes the two swap, leaving Q and R. F11 changes neither, and Ctrl+K moves
    // energy alone.
    const Press presses[] = {
        {"energy", Qt::Key_R, Qt::NoModifier, "R", "Q", "R now does Energy"},
        {"energy", Qt::Key_Q, Qt::NoModifier, "Q", "R", "Q was the key of Shuriken vortex, which now has R"},
        {"energy", Qt::Key_F11, Qt::NoModifier, "Q", "R", "F11 stays the full-screen key"},
        {"energy", Qt::Key_K, Qt::ControlModifier, "Ctrl+K", "R", "now does Energy"},
    };
    for (const Press& press : presses) {
        // The click makes the screen wait for a key; the next press is then taken as the new
        // binding.
        Click(QStringLiteral("bindKey_%1").arg(QLatin1String(press.action)));
        Play(0.1);
        QTest::keyClick(window, press.key, press.modifiers);
        Play(0.1);
        EXPECT_EQ(keyOf(HotkeyAction::energy), press.energyAfter) << press.says;
        EXPECT_EQ(keyOf(HotkeyAction::shurikenVortex), press.vortexAfter) << press.says;
        EXPECT_TRUE(outcome().contains(QLatin1String(press.says)))
            << press.says << " / " << outcome().toStdString();
    }
    Photograph(QStringLiteral("keys-rebinding-landscape.png"));
    // Esc while a key is awaited keeps the old one, and the game does not hear it (no pause menu).
    Click(QStringLiteral("bindKey_pause"));
    Play(0.1);
    QTest::keyClick(window, Qt::Key_Escape);
    Play(0.2);
    EXPECT_EQ(keyOf(HotkeyAction::pause), "P");
    EXPECT_FALSE(hud->paused());
    EXPECT_TRUE(screen->isVisible());

    Click(QStringLiteral("keyBindingsReset"));
    Play(0.1);
    // A default-constructed PlayerControls supplies the expected keys, so the test needs no list
    // of its own.
    EXPECT_EQ(PlayerControls::Live().hotkeys, PlayerControls{}.hotkeys);
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("bindKey_menu")));
    QTest::keyClick(window, Qt::Key_N);
    Click(QStringLiteral("keyBindingsDone"));
    Play(0.2);
    EXPECT_FALSE(screen->isVisible());

    // The key list shows the keys as they are now, and closes on any key; after a restart they still hold.
    Stop();
    Start();
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::menu), "N");
    QTest::keyClick(window, Qt::Key_F1);
    QQuickItem* help = Item(QStringLiteral("keyHelp"));
    ASSERT_TRUE(WaitFor([&] { return help->isVisible(); }, 5'000));
    QQuickItem* menuRow = Item(QStringLiteral("keyHelp_menu"));
    ASSERT_NE(menuRow, nullptr);
    EXPECT_EQ(menuRow->property("keyText").toString(), QStringLiteral("N"));
    Photograph(QStringLiteral("keys-help-landscape.png"));
    // N is pressed because it now belongs to the menu: if the list let the key through, the menu
    // would open and show it.
    QTest::keyClick(window, Qt::Key_N);
    Play(0.2);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(hud->menuOpen()) << "the key that closed the list did nothing else";
    QTest::keyClick(window, Qt::Key_N);
    EXPECT_TRUE(WaitFor([this] { return hud->menuOpen(); }, 5'000)) << "the HUD has its keys back";
}

TEST_F(PlayerControlsWindow, TheColourBlindPaletteRecoloursTheBuyButtonsAndAddsTheirRim) {
    Data::data()->GoldIncrease(1e6);
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    QQuickItem* buy = Item(QStringLiteral("buyBuilding0"));
    // Kept from before the switch, to prove that the palette really changes this button's colour.
    const QColor usual = buy->property("color").value<QColor>();
    EXPECT_EQ(buy->property("border").value<QObject*>()->property("width").toDouble(), 1);
    OpenComfort();
    ClickControl(QStringLiteral("colourBlindPalette"));
    ASSERT_TRUE(PlayerControls::Live().colourBlindPalette);
    Click(QStringLiteral("tab0"));
    Play(0.2);
    EXPECT_EQ(buy->property("color").value<QColor>(), StatePalette::Of(StateColour::affordable, true));
    EXPECT_NE(buy->property("color").value<QColor>(), usual);
    EXPECT_GT(buy->property("border").value<QObject*>()->property("width").toDouble(), 1)
        << "an affordable button wears its rim";
    Photograph(QStringLiteral("palette-buildings-landscape.png"));
    // Takes the whole balance, so the same button has to turn to the unaffordable colour and lose
    // its rim.
    Data::data()->GoldDecrease(Data::data()->GoldNow());
    Play(0.3);
    EXPECT_EQ(buy->property("color").value<QColor>(), StatePalette::Of(StateColour::unaffordable, true));
    EXPECT_EQ(buy->property("border").value<QObject*>()->property("width").toDouble(), 1)
        << "no rim when not";
}

// Each action whose question the player switched off happens at the first press, with no prompt.
TEST_F(PlayerControlsWindow, AnActionWithoutItsQuestionHappensAtTheFirstPress) {
    // One action to try: setUp brings the game to the point just before the press, press does it
    // once, and done tells when it has happened. The prompt is the item that must stay hidden.
    struct Case {
        const char* confirmation;
        ConfirmedAction action;
        std::function<void()> setUp;
        std::function<void()> press;
        const char* prompt;
        std::function<bool()> done;
    };
    // Shared by reference between the import case's setUp, which fills it, and its done. Only the
    // address is compared, never what it points to, because the import puts another record in
    // place.
    const PlayerData* recordBefore = nullptr;
    const Case cases[] = {
        {"confirm_ascend", ConfirmedAction::ascend,
         [this] {
             ASSERT_NO_FATAL_FAILURE(ReadyToAscend());
             Click(QStringLiteral("tab2"));
             ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 2; }));
             Play(0.3);
         },
         [this] { Click(QStringLiteral("ascendButton")); }, "ascendPopout",
         [] { return Data::data()->ascendedTimesLifetime == 1; }},
        {"confirm_reset", ConfirmedAction::reset,
         [this] {
             Data::data()->upgrades[8][0] = 1;
             MainController::instance()->RefreshRun();
             // Stars pay for the upgrade that the reset takes back. Of the 40 amber added next,
             // done expects 10 to be left, a net spend of 30.
             Data::data()->StarsIncrease(30);
             Data::data()->AmberIncrease(40);
             ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
             Click(QStringLiteral("tab4"));
             ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 4; }));
             Click(QStringLiteral("starUpgradesOpen"));
             Play(0.5);
             Click(QStringLiteral("starButton0_0"));
             Play(0.2);
             Click(QStringLiteral("starBuy"));
             ASSERT_TRUE(WaitFor([] { return Data::data()->starUpgrades[0][0] == 1; }, 5'000));
             // The window knows the reset can be paid before it is pressed.
             ASSERT_TRUE(
                 WaitFor([this] { return hud->challengeView().starUpgradeView().resetAvailable(); }, 5'000));
         },
         [this] { Click(QStringLiteral("starReset")); }, "starResetPrompt",
         [] { return Data::data()->starUpgrades[0][0] == 0 && Data::data()->AmberNow() == 10; }},
        {"confirm_import", ConfirmedAction::import,
         [this, &recordBefore] {
             OpenSettings();
             Click(QStringLiteral("settingsSection1"));
             Play(0.2);
             // The export comes first so that the paste has a valid save to take in.
             Click(QStringLiteral("saveExport"));
             Click(QStringLiteral("saveImportPaste"));
             Play(0.2);
             ASSERT_TRUE(hud->savesView().importable());
             recordBefore = Data::data().get();
         },
         [this] { Click(QStringLiteral("saveImportConfirm")); }, "",
         [this, &recordBefore] { return Data::data().get() != recordBefore && hud->playing(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.confirmation);
        // Each case starts from an empty folder and fresh preferences, so an earlier ascension or
        // a switched-off question does not carry over. The game is stopped before its folder is
        // removed.
        Stop();
        ASSERT_TRUE(QDir(dataFolder.path()).removeRecursively() && QDir().mkpath(dataFolder.path()));
        preferences = MemoryStoredPreferences();
        Start();
        OpenComfort();
        ClickControl(QLatin1String(c.confirmation));
        ASSERT_FALSE(PlayerControls::Live().Confirms(c.action));
        // Returns to the first tab and closes the menu, so each setUp starts from the same place.
        Click(QStringLiteral("tab0"));
        Click(QStringLiteral("menuButton"));
        ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
        // An ASSERT inside the lambda leaves only the lambda; this wrapper stops the test as well.
        ASSERT_NO_FATAL_FAILURE(c.setUp());
        c.press();
        EXPECT_TRUE(WaitFor(c.done, 10'000)) << "done at the first press";
        // A case that names no prompt item skips this check.
        if (*c.prompt != '\0') {
            EXPECT_FALSE(Item(QLatin1String(c.prompt))->isVisible()) << "no question asked";
        }
    }
}

TEST_F(PlayerControlsWindow, TheInterfaceSizeScalesTheHudAndSmallWindowsStayReadableAtBothEnds) {
    QQuickItem* hudItem = Item(QStringLiteral("hud"));
    const double unit = hudItem->property("u").toDouble();
    Data::data()->GoldIncrease(1e6);
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    // The order counts: the last pass leaves the scale at 200, which is the value looked for after
    // the restart.
    for (const int percent : {75, 200}) {
        settings().setUiScale(percent);
        // The second pass begins at the 320 by 320 the first one ended on, so the window is turned
        // back before u is compared. At 75 percent u is three quarters of unit, at 200 twice.
        Turn(QSize(1280, 720));
        EXPECT_NEAR(hudItem->property("u").toDouble(), unit * percent / 100, 1e-9) << percent;
        for (const QSize size : {QSize(1280, 720), QSize(720, 1280), QSize(400, 800), QSize(320, 320)}) {
            const QString name = QStringLiteral("%1x%2-%3").arg(size.width()).arg(size.height()).arg(percent);
            Turn(size);
            // The button toggles the menu, so it is clicked only when the menu is shut.
            if (!hud->menuOpen()) {
                Click(QStringLiteral("menuButton"));
                ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
            }
            Click(QStringLiteral("tab0"));
            Play(0.3);
            ExpectReadableTexts(window->contentItem(), size, name + " buildings");
            OpenComfort();
            ExpectReadableTexts(window->contentItem(), size, name + " comfort");
            QQuickItem* controls = Item(QStringLiteral("settingsControls"));
            // Measured in scene coordinates, with one pixel allowed for rounding.
            EXPECT_LE(controls->mapRectToScene(QRectF(0, 0, controls->width(), controls->height())).bottom(),
                      size.height() + 1)
                << name.toStdString() << ": the section scrolls inside the window";
            Photograph(QStringLiteral("settings-comfort-%1.png").arg(name));
            settings().openKeyBindings();
            Play(0.2);
            ASSERT_TRUE(Item(QStringLiteral("keyBindings"))->isVisible());
            ExpectReadableTexts(window->contentItem(), size, name + " keys");
            Photograph(QStringLiteral("keys-rebinding-%1.png").arg(name));
            // No key is awaited here, so Esc closes the screen, unlike in the rebinding test,
            // where it only cancels the wait.
            QTest::keyClick(window, Qt::Key_Escape);
            Play(0.1);
            ASSERT_FALSE(Item(QStringLiteral("keyBindings"))->isVisible());
            QTest::keyClick(window, Qt::Key_F1);
            Play(0.2);
            ASSERT_TRUE(Item(QStringLiteral("keyHelp"))->isVisible());
            ExpectReadableTexts(window->contentItem(), size, name + " key list");
            Photograph(QStringLiteral("keys-help-%1.png").arg(name));
            // The key that opened the list must also close it, without opening it again.
            QTest::keyClick(window, Qt::Key_F1);
            Play(0.1);
            ASSERT_FALSE(Item(QStringLiteral("keyHelp"))->isVisible());
        }
    }
    Stop();
    Start();
    EXPECT_EQ(settings().uiScalePercent(), 200);
}

TEST_F(PlayerControlsWindow, TheBugReportButtonWritesTheDiagnosticLogBesideTheSavesAndSaysWhere) {
    // A marker line, logged before the report is written, so that finding it shows the file holds
    // this session's messages.
    DebugLogger::DebugLog("Checking the window's report", false);
    OpenComfort();
    ClickControl(QStringLiteral("writeBugReport"));
    const QString written = QDir(dataFolder.path()).filePath(QLatin1String(DebugLogger::kFileName));
    // Nothing waits after the click, so the file has to exist by the time ClickControl returns.
    ASSERT_TRUE(QFile::exists(written));
    QFile report(written);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    EXPECT_TRUE(text.contains("Checking the window's report"));
    EXPECT_LE(static_cast<std::size_t>(text.size()), DebugLogger::kMaxDebugLogBytes);
    EXPECT_FALSE(settings().bugReportFailed());
    EXPECT_TRUE(Item(QStringLiteral("bugReportStatus"))->property("text").toString().contains(written))
        << "the player is told where";
    Photograph(QStringLiteral("settings-comfort-bug-report.png"));
}

} // namespace
} // namespace vellomir
