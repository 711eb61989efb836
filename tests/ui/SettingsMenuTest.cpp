#include "ui/SettingsMenu.h"

#include "core/SessionFixture.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class PlayerControlsAcrossRestarts : public SessionFixture {};

TEST_F(PlayerControlsAcrossRestarts, EveryControlIsStoredAtOnceAndComesBackAtTheNextStart) {
    EXPECT_EQ(PlayerControls::Live(), PlayerControls{});
    SettingsMenu::ButtonChangeUiScale(150);
    SettingsMenu::ToggleColourBlindPalette(true);
    SettingsMenu::ToggleReducedMotion(true);
    SettingsMenu::ToggleLowPower(true);
    SettingsMenu::ToggleConfirmation(ConfirmedAction::restore, false);
    SettingsMenu::ButtonBindHotkey(HotkeyAction::energy, "R");
    const PlayerControls changed = PlayerControls::Live();
    const int flushes = preferences.savesDone;
    EXPECT_GE(flushes, 6); // each change flushed by itself, with no game save in between

    StartSession();
    EXPECT_EQ(PlayerControls::Live(), changed);
    EXPECT_EQ(PlayerControls::Live().uiScalePercent, 150);
    EXPECT_TRUE(PlayerControls::Live().colourBlindPalette && PlayerControls::Live().reducedMotion &&
                PlayerControls::Live().lowPower);
    EXPECT_FALSE(PlayerControls::Live().Confirms(ConfirmedAction::restore));
    EXPECT_TRUE(PlayerControls::Live().Confirms(ConfirmedAction::ascend));
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::energy), "R");

    SettingsMenu::ButtonResetHotkeys();
    StartSession();
    EXPECT_EQ(PlayerControls::Live().hotkeys, PlayerControls{}.hotkeys);
    EXPECT_EQ(PlayerControls::Live().uiScalePercent, 150);
}

TEST_F(PlayerControlsAcrossRestarts, TheScaleStaysBetween75And200Percent) {
    const std::pair<int, int> cases[] = {{74, 75}, {75, 75}, {125, 125}, {200, 200}, {201, 200}, {-5, 75}};
    for (const auto& [asked, kept] : cases) {
        SettingsMenu::ButtonChangeUiScale(asked);
        EXPECT_EQ(PlayerControls::Live().uiScalePercent, kept) << asked;
    }
}

TEST_F(PlayerControlsAcrossRestarts, AKeyTakenByAnotherActionLeavesIt) {
    SettingsMenu::ButtonBindHotkey(HotkeyAction::pause, "Q");
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::pause), "Q");
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::shurikenVortex), "");
    EXPECT_EQ(PlayerControls::Live().ActionOfKey("Q"), HotkeyAction::pause);
    EXPECT_EQ(PlayerControls::Live().ActionOfKey("P"), std::nullopt);
    EXPECT_EQ(PlayerControls::Live().ActionOfKey(""), std::nullopt);
    // Binding an action its own key again changes nothing.
    SettingsMenu::ButtonBindHotkey(HotkeyAction::pause, "Q");
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::pause), "Q");
}

} // namespace
} // namespace vellomir
