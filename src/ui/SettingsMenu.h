#pragma once

#include "core/PlayerControls.h"

#include <string_view>

namespace vellomir {

/// What the settings tab changes. Each operation applies its setting at once and stores it, so that what
/// the tab shows is always what is stored and a change survives a restart, even one without a save.
/// Nothing here is drawn: the front end shows the stored values and calls these.
class SettingsMenu {
public:
    /// 75 to 200 % of the interface's size; values outside are brought into the range.
    static void ButtonChangeUiScale(int percent);
    static void ToggleColourBlindPalette(bool on);
    static void ToggleReducedMotion(bool on);
    static void ToggleLowPower(bool on);
    static void ToggleConfirmation(ConfirmedAction action, bool on);
    /// Binds `key` (a key sequence's portable text) to `action`, taking it from any action that had it.
    static void ButtonBindHotkey(HotkeyAction action, std::string_view key);
    /// Every key back to the game's own.
    static void ButtonResetHotkeys();

private:
    static void Store();
};

} // namespace vellomir
