#include "ui/SettingsMenu.h"

#include <algorithm>

namespace vellomir {

void SettingsMenu::Store() {
    PlayerControls::Save();
}

void SettingsMenu::ButtonChangeUiScale(int percent) {
    PlayerControls::Live().uiScalePercent =
        std::clamp(percent, PlayerControls::uiScaleMin, PlayerControls::uiScaleMax);
    Store();
}

void SettingsMenu::ToggleColourBlindPalette(bool on) {
    PlayerControls::Live().colourBlindPalette = on;
    Store();
}

void SettingsMenu::ToggleReducedMotion(bool on) {
    PlayerControls::Live().reducedMotion = on;
    Store();
}

void SettingsMenu::ToggleLowPower(bool on) {
    PlayerControls::Live().lowPower = on;
    Store();
}

void SettingsMenu::ToggleConfirmation(ConfirmedAction action, bool on) {
    PlayerControls::Live().confirmations[static_cast<std::size_t>(action)] = on;
    Store();
}

void SettingsMenu::ButtonBindHotkey(HotkeyAction action, std::string_view key) {
    PlayerControls::Live().BindHotkey(action, key);
    Store();
}

void SettingsMenu::ButtonResetHotkeys() {
    PlayerControls::Live().hotkeys = PlayerControls{}.hotkeys;
    Store();
}

} // namespace vellomir
