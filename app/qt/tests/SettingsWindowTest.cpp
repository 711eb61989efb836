#include "HudWindow.h"
#include "abilities/AbilityEnergy.h"
#include "core/PlayerControls.h"
#include "progression/Upgrade.h"
#include "ui/HUDManager.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class SettingsWindow : public HudWindow {
protected:
    SettingsView& settings() { return hud->settingsView(); }
    void UnlockEnergy() {
        Upgrade::state().upgrade.energyUnlocked = true;
        Data::data->energyTimerNow = 45;
        HUDManager::instance->RecheckUpgrades();
        Play(0.3);
        ASSERT_TRUE(hud->energyShown());
    }
};

TEST_F(SettingsWindow, AReboundKeyWorksInPlaceOfTheOldOneAndStaysBoundAfterARestart) {
    UnlockEnergy();
    settings().bindHotkey(QStringLiteral("energy"), Qt::Key_R, Qt::NoModifier);
    EXPECT_EQ(settings().hotkeys().at(static_cast<int>(HotkeyAction::energy)), QStringLiteral("R"));
    QTest::keyClick(window, Qt::Key_E);
    Play(0.3);
    EXPECT_FALSE(AbilityEnergy::state().energyOn) << "the old key does nothing now";
    QTest::keyClick(window, Qt::Key_R);
    ASSERT_TRUE(WaitFor([] { return AbilityEnergy::state().energyOn; }, 5'000));

    Stop();
    Start();
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::energy), "R");
    EXPECT_EQ(settings().hotkeys().at(static_cast<int>(HotkeyAction::energy)), QStringLiteral("R"));
    EXPECT_EQ(settings().actionOfKey(Qt::Key_R, Qt::NoModifier), QStringLiteral("energy"));
}

TEST_F(SettingsWindow, TheMenuAndPauseKeysWorkAsTheirButtonsDo) {
    QTest::keyClick(window, Qt::Key_M);
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }, 5'000));
    QTest::keyClick(window, Qt::Key_M);
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }, 5'000));
    QTest::keyClick(window, Qt::Key_P);
    ASSERT_TRUE(WaitFor([this] { return hud->paused(); }, 5'000));
    QTest::keyClick(window, Qt::Key_P);
    ASSERT_TRUE(WaitFor([this] { return !hud->paused(); }, 5'000));
}

TEST_F(SettingsWindow, TheControlsChangedInTheWindowAreReadBackAfterARestart) {
    settings().setUiScale(180);
    settings().setColourBlindPalette(true);
    settings().setReducedMotion(true);
    settings().setLowPower(true);
    settings().setConfirmation(QStringLiteral("ascend"), false);
    EXPECT_FALSE(settings().confirms(QStringLiteral("ascend")));
    Stop();
    Start();
    EXPECT_DOUBLE_EQ(settings().uiScale(), 1.8);
    EXPECT_TRUE(settings().colourBlindPalette());
    EXPECT_TRUE(settings().reducedMotion());
    EXPECT_TRUE(settings().lowPower());
    EXPECT_FALSE(settings().confirms(QStringLiteral("ascend")));
    EXPECT_TRUE(settings().confirms(QStringLiteral("import")));
}

} // namespace
} // namespace vellomir
