/*
 * Writes each settings control into live state, stores it, and applies it where something must
 * react at once. Most choices go either to PlayerControls or to PlayerDataLocal, each with its own
 * save call, so a setter has to store the one it changed. Volumes span both: the current level is
 * in the local data and the level before muting in the controls. Number notation goes into the
 * player data instead and is not stored here, while a language change saves the game and reloads
 * the start scene.
 */
#include "ui/SettingsMenu.h"

#include "audio/AudioManager.h"
#include "core/Data.h"
#include "core/DataLocal.h"
#include "core/NumberFormatting.h"
#include "engine/Runtime.h"
#include "localization/LanguageManager.h"
#include "localization/SettingsManager.h"
#include "persistence/SaveLoadManager.h"
#include "platform/DeviceLanguage.h"
#include "ui/HUDScaler.h"

#include <algorithm>

namespace vellomir {

void SettingsMenu::StoreControls() {
    PlayerControls::Save();
}

void SettingsMenu::StoreDeviceSettings() {
    PlayerDataLocal::Save();
}

void SettingsMenu::ButtonChangeNumberNotation(int notation) {
    // Clamping comes before the narrowing cast: 300 becomes 4, where the cast alone would wrap it
    // to 44, and -1 becomes 0 instead of 255.
    Data::data()->numberNotationActive = static_cast<std::uint8_t>(std::clamp(notation, 0, 4));
    // Counts every call, including one that picks the notation already active.
    ++SettingsManager::state().achNotationChangedTimes;
}

void SettingsMenu::ButtonChangeDecimalSeparator(std::string_view separator) {
    // Empty is a valid choice meaning the device's own separator; anything else but a dot or comma
    // is ignored, leaving the stored choice as it was.
    if (separator != "" && separator != "." && separator != ",") {
        return;
    }
    PlayerControls::Live().decimalSeparator = std::string(separator);
    StoreControls();
    ApplyDecimalSeparator();
}

void SettingsMenu::ApplyDecimalSeparator() {
    const std::string& chosen = PlayerControls::Live().decimalSeparator;
    // The device's separator is looked up on each call and never written into the setting, so an
    // empty choice keeps following the device.
    NumberFormatting::SetDecimalSeparator(chosen.empty() ? DeviceLanguage::Device().DecimalSeparator()
                                                         : chosen);
}

void SettingsMenu::ButtonChangeLanguage(Languages language) {
    if (LanguageManager::ChangeLanguage(language)) {
        ReloadLanguage();
    }
}

void SettingsMenu::ReloadLanguage() {
    // Saved before the start scene is loaded, so the restart does not get ahead of the save.
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        saves->SaveNow();
    }
    Runtime::Current().LoadScene(Runtime::kStartScene);
}

void SettingsMenu::ButtonChangeScreenOrientation(ScreenOrientationNow orientation) {
    DataLocal::dataLocal().screenOrientation = orientation;
    StoreDeviceSettings();
    HUDScaler::CheckLandscape();
}

namespace {

enum class Channel { sfx, music };

// Returns a reference into the live settings, so callers change the setting itself by assigning to
// it.
float& VolumeOf(Channel channel) {
    return channel == Channel::sfx ? DataLocal::dataLocal().volumeSfx : DataLocal::dataLocal().volumeMusic;
}

// The volume a muted channel comes back to.
float& VolumeBeforeMuteOf(Channel channel) {
    return channel == Channel::sfx ? PlayerControls::Live().volumeSfxBeforeMute
                                   : PlayerControls::Live().volumeMusicBeforeMute;
}

// Saves both stores because a volume change can touch both. The live values must be set before
// this call; without an audio manager they are still stored.
void StoreAndApply(Channel channel) {
    PlayerControls::Save();
    PlayerDataLocal::Save();
    if (AudioManager* audio = AudioManager::instance()) {
        if (channel == Channel::sfx) {
            audio->VolumeUpdateSfx();
        } else {
            audio->VolumeUpdateMusic();
        }
    }
}

void ChangeVolume(Channel channel, float wanted) {
    float& volume = VolumeOf(channel);
    volume = std::clamp(wanted, 0.0f, 1.0f);
    // Zero is not remembered as a level to return to: going from 0.6 straight to 0 keeps 0.6,
    // which switching the channel on brings back.
    if (volume > 0) {
        VolumeBeforeMuteOf(channel) = volume;
    }
    StoreAndApply(channel);
}

void ToggleChannel(Channel channel, bool on) {
    float& volume = VolumeOf(channel);
    float& beforeMute = VolumeBeforeMuteOf(channel);
    if (on) {
        // With no remembered level the channel comes back at full volume, so switching on never
        // leaves it silent.
        volume = beforeMute > 0 ? beforeMute : 1.0f;
    } else {
        // Muting a channel that is already at zero must not overwrite the remembered level, or it
        // would be lost.
        if (volume > 0) {
            beforeMute = volume;
        }
        volume = 0;
    }
    StoreAndApply(channel);
}

} // namespace

void SettingsMenu::ButtonChangeVolumeSfx(float volume) {
    ChangeVolume(Channel::sfx, volume);
}

void SettingsMenu::ButtonChangeVolumeMusic(float volume) {
    ChangeVolume(Channel::music, volume);
}

void SettingsMenu::ToggleSfx(bool on) {
    ToggleChannel(Channel::sfx, on);
}

void SettingsMenu::ToggleMusic(bool on) {
    ToggleChannel(Channel::music, on);
}

void SettingsMenu::ToggleAudioInBg(bool on) {
    DataLocal::dataLocal().audioInBg = on;
    StoreDeviceSettings();
}

void SettingsMenu::ButtonChangePcScreenOption(PcScreenOption option) {
    DataLocal::dataLocal().pcFullscreenOption = static_cast<int>(option);
    StoreDeviceSettings();
}

void SettingsMenu::ButtonChangePcResolution(int index, const std::vector<Resolution>& offered) {
    // An index outside the offered list changes and stores nothing. Negative values are ruled out
    // before the cast to unsigned.
    if (index < 0 || static_cast<std::size_t>(index) >= offered.size()) {
        return;
    }
    const Resolution& chosen = offered[static_cast<std::size_t>(index)];
    PlayerDataLocal& device = DataLocal::dataLocal();
    // The index has meaning only within the list offered now, so the width, height and refresh
    // rate are kept beside it.
    device.pcResolutionOption = index;
    device.pcResolutionWidth = chosen.width;
    device.pcResolutionHeight = chosen.height;
    device.pcResolutionHz = chosen.hz;
    StoreDeviceSettings();
}

void SettingsMenu::ButtonChangeUiScale(int percent) {
    PlayerControls::Live().uiScalePercent =
        std::clamp(percent, PlayerControls::uiScaleMin, PlayerControls::uiScaleMax);
    StoreControls();
}

void SettingsMenu::ToggleColourBlindPalette(bool on) {
    PlayerControls::Live().colourBlindPalette = on;
    StoreControls();
}

void SettingsMenu::ToggleReducedMotion(bool on) {
    PlayerControls::Live().reducedMotion = on;
    StoreControls();
}

void SettingsMenu::ToggleLowPower(bool on) {
    PlayerControls::Live().lowPower = on;
    StoreControls();
}

void SettingsMenu::ToggleConfirmation(ConfirmedAction action, bool on) {
    // The action's enum value is the array position, so the array needs a slot for each action.
    PlayerControls::Live().confirmations[static_cast<std::size_t>(action)] = on;
    StoreControls();
}

std::optional<HotkeyAction> SettingsMenu::ButtonBindHotkey(HotkeyAction action, std::string_view key) {
    // The result is held until the controls are stored, so the caller hears of a swap only after
    // the new binding has been saved.
    const std::optional<HotkeyAction> swapped = PlayerControls::Live().BindHotkey(action, key);
    StoreControls();
    return swapped;
}

void SettingsMenu::ButtonResetHotkeys() {
    // The defaults are taken from a freshly built PlayerControls, so they are not repeated here,
    // and the other controls keep their values.
    PlayerControls::Live().hotkeys = PlayerControls{}.hotkeys;
    StoreControls();
}

} // namespace vellomir
