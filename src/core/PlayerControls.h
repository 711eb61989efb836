#pragma once

#include "engine/ClassStates.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

class StoredPreferences;

/// The desktop keys a player can bind: one per HUD action, and the key that shows their list.
enum class HotkeyAction {
    katanaSlash = 0,
    shurikenVortex = 1,
    ropeHook = 2,
    energy = 3,
    menu = 4,
    pause = 5,
    doubleIncome = 6,
    help = 7,
};
inline constexpr std::size_t hotkeyActionCount = 8;
/// The actions' names as the settings and the key list write them ("katanaSlash").
inline constexpr std::array<std::string_view, hotkeyActionCount> hotkeyActionNames{
    "katanaSlash", "shurikenVortex", "ropeHook", "energy", "menu", "pause", "doubleIncome", "help"};

/// The actions that ask "are you sure?" first, each of which the player may switch off.
enum class ConfirmedAction { ascend = 0, restore = 1, import = 2, reset = 3 };
inline constexpr std::size_t confirmedActionCount = 4;

/// The player's own comfort controls: the size of the interface, a palette that does not rely on telling
/// red from green, calmer screens, a lighter load on the battery, the keys and the confirmations. They
/// belong to the device, like the volumes, and are kept beside the settings record in the stored
/// preferences under "PlayerControls". The live copy is `PlayerControls::Live()`, kept for the whole run.
struct PlayerControls {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    static constexpr const char* kPreferencesKey = "PlayerControls";
    static constexpr int uiScaleMin = 75;
    static constexpr int uiScaleMax = 200;

    int uiScalePercent = 100;
    /// State colours (affordable, not affordable, locked, earned) from a palette safe for colour blindness.
    bool colourBlindPalette = false;
    /// No shakes, flashes or flying numbers.
    bool reducedMotion = false;
    /// At most 30 frames a second and no after-images.
    bool lowPower = false;
    /// Per `ConfirmedAction`: ask before doing it.
    std::array<bool, confirmedActionCount> confirmations{true, true, true, true};
    /// Per `HotkeyAction`: the key, in the portable text of a key sequence ("Space", "Q", "F1"); empty when
    /// the action has no key.
    std::array<std::string, hotkeyActionCount> hotkeys{"Space", "Q", "W", "E", "M", "P", "D", "F1"};
    /// The volumes a muted channel comes back to (0 to 1).
    float volumeSfxBeforeMute = 1;
    float volumeMusicBeforeMute = 1;
    /// The decimal separator numbers are written with: "" for the device's own, otherwise "." or ",".
    std::string decimalSeparator;

    friend bool operator==(const PlayerControls&, const PlayerControls&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("uiScalePercent", self.uiScalePercent);
        visit("colourBlindPalette", self.colourBlindPalette);
        visit("reducedMotion", self.reducedMotion);
        visit("lowPower", self.lowPower);
        visit("confirmations", self.confirmations);
        visit("hotkeys", self.hotkeys);
        visit("volumeSfxBeforeMute", self.volumeSfxBeforeMute);
        visit("volumeMusicBeforeMute", self.volumeMusicBeforeMute);
        visit("decimalSeparator", self.decimalSeparator);
    }

    bool Confirms(ConfirmedAction action) const { return confirmations[static_cast<std::size_t>(action)]; }
    const std::string& Hotkey(HotkeyAction action) const { return hotkeys[static_cast<std::size_t>(action)]; }
    /// The action bound to `key`, if any.
    std::optional<HotkeyAction> ActionOfKey(std::string_view key) const;
    /// Binds `key` to `action`. An action that had the key before takes `action`'s old key in exchange, so
    /// one key never does two things and no action loses its key unseen; that action is returned. An empty
    /// key unbinds the action.
    std::optional<HotkeyAction> BindHotkey(HotkeyAction action, std::string_view key);

    nlohmann::ordered_json ToJson() const;
    /// The defaults overwritten by every usable stored field, values out of range brought into it.
    static PlayerControls FromJson(const nlohmann::json& stored);

    /// The live copy of this run.
    static PlayerControls& Live();
    /// Reads the stored controls into `Live()`; the defaults when there are none or they do not read.
    static void Load(const StoredPreferences& preferences);
    /// Stores `Live()` and flushes the preferences, so a change lasts even if the game is killed next;
    /// false (logged) when the flush failed.
    static bool Save(StoredPreferences& preferences);
    static bool Save();
};

} // namespace vellomir
