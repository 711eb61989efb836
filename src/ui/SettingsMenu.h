#pragma once

#include "core/Languages.h"
#include "core/PlayerControls.h"
#include "core/ScreenOptions.h"
#include "core/ScreenOrientationNow.h"

#include <string_view>
#include <vector>

namespace vellomir {

/// What the settings tab changes. Each operation applies its setting at once and stores it, so that what
/// the tab shows is always what is stored and a change survives a restart, even one without a save.
/// Nothing here is drawn: the front end shows the stored values and calls these.
class SettingsMenu {
public:
    /// The player's notation, 0 to 4 (`NumberFormatting`); choosing the one in use still counts for the
    /// notation achievement.
    static void ButtonChangeNumberNotation(int notation);
    /// "" for the device's own separator, "." or ","; anything else is ignored.
    static void ButtonChangeDecimalSeparator(std::string_view separator);
    /// Numbers are written with the chosen separator, or the device's.
    static void ApplyDecimalSeparator();
    /// Switches the language; a real change saves at once and rebuilds every screen from the start scene.
    static void ButtonChangeLanguage(Languages language);
    /// Saves at once and loads the start scene again, which opens the game in the new language.
    static void ReloadLanguage();
    /// The phone's orientation: stored and applied by the layout at once (the first choice too).
    static void ButtonChangeScreenOrientation(ScreenOrientationNow orientation);

    /// 0 to 1; an effects or music volume above 0 is also what switching the channel on again returns to.
    static void ButtonChangeVolumeSfx(float volume);
    static void ButtonChangeVolumeMusic(float volume);
    /// Mutes a channel, or brings it back at the volume it had before.
    static void ToggleSfx(bool on);
    static void ToggleMusic(bool on);
    /// Sound goes on while the game is in the background.
    static void ToggleAudioInBg(bool on);

    /// Desktop: the window mode, and a window size from `offered` (an index outside it changes nothing).
    static void ButtonChangePcScreenOption(PcScreenOption option);
    static void ButtonChangePcResolution(int index, const std::vector<Resolution>& offered);

    /// 75 to 200 % of the interface's size; values outside are brought into the range.
    static void ButtonChangeUiScale(int percent);
    static void ToggleColourBlindPalette(bool on);
    static void ToggleReducedMotion(bool on);
    static void ToggleLowPower(bool on);
    static void ToggleConfirmation(ConfirmedAction action, bool on);
    /// Binds `key` (a key sequence's portable text) to `action`; an action that had it takes `action`'s old
    /// key in exchange and is returned.
    static std::optional<HotkeyAction> ButtonBindHotkey(HotkeyAction action, std::string_view key);
    /// Every key back to the game's own.
    static void ButtonResetHotkeys();

private:
    static void StoreControls();
    static void StoreDeviceSettings();
};

} // namespace vellomir
