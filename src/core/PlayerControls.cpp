/*
 * Converts the player's device controls to and from JSON text in the stored preferences, and keeps
 * each key bound to at most one action. Load parses the text, FromJson repairs the values, and the
 * result replaces the live copy; Save writes that same copy back. Load therefore has to come
 * before the first Save, which would otherwise store whatever Live() holds by then.
 */
#include "core/PlayerControls.h"

#include "core/RecordJson.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "platform/StoredPreferences.h"

#include <algorithm>

namespace vellomir {

// Scans in action order, so the lowest action wins; the duplicate check in FromJson relies on
// that.
std::optional<HotkeyAction> PlayerControls::ActionOfKey(std::string_view key) const {
    // Unbound actions hold an empty string, so an empty key would otherwise match the first of
    // them.
    if (key.empty()) {
        return std::nullopt;
    }
    for (std::size_t action = 0; action < hotkeys.size(); ++action) {
        if (hotkeys[action] == key) {
            return static_cast<HotkeyAction>(action);
        }
    }
    return std::nullopt;
}

std::optional<HotkeyAction> PlayerControls::BindHotkey(HotkeyAction action, std::string_view key) {
    std::string& own = hotkeys[static_cast<std::size_t>(action)];
    std::optional<HotkeyAction> holder = ActionOfKey(key);
    if (holder == action) {
        return std::nullopt;
    }
    if (holder) {
        // With the defaults, binding "Q" to katanaSlash gives shurikenVortex "Space" and returns
        // shurikenVortex.
        hotkeys[static_cast<std::size_t>(*holder)] = own;
    }
    own = std::string(key);
    return holder;
}

nlohmann::ordered_json PlayerControls::ToJson() const {
    return record_json::WriteRecord(*this);
}

PlayerControls PlayerControls::FromJson(const nlohmann::json& stored) {
    PlayerControls controls;
    if (!record_json::ReadRecord(stored, controls, "player controls")) {
        return PlayerControls{};
    }
    controls.uiScalePercent = std::clamp(controls.uiScalePercent, uiScaleMin, uiScaleMax);
    // Zero is refused because unmuting would then stay silent: 0.4 is kept, while 0, 1.5 and NaN
    // become 1.
    for (float* volume : {&controls.volumeSfxBeforeMute, &controls.volumeMusicBeforeMute}) {
        *volume = *volume > 0 && *volume <= 1 ? *volume : 1.0f;
    }
    if (controls.decimalSeparator != "." && controls.decimalSeparator != ",") {
        controls.decimalSeparator.clear();
    }
    // A key stored twice would fire two actions: the later binding gives way.
    for (std::size_t action = 0; action < controls.hotkeys.size(); ++action) {
        // With "Q" at actions 1 and 4, action 1 finds itself and stays, and action 4 finds 1 and
        // is cleared.
        if (std::optional<HotkeyAction> first = controls.ActionOfKey(controls.hotkeys[action]);
            first && static_cast<std::size_t>(*first) != action) {
            controls.hotkeys[action].clear();
        }
    }
    return controls;
}

PlayerControls& PlayerControls::Live() {
    return Runtime::State<PlayerControls>();
}

void PlayerControls::Load(const StoredPreferences& preferences) {
    // Starting from defaults means Live() is replaced even when nothing usable is stored.
    PlayerControls loaded;
    if (const std::optional<std::string> text = preferences.GetString(kPreferencesKey)) {
        if (const std::optional<nlohmann::json> stored =
                record_json::ParseStoredText(*text, "player controls")) {
            loaded = FromJson(*stored);
        }
    }
    Live() = loaded;
}

bool PlayerControls::Save(StoredPreferences& preferences) {
    preferences.SetString(kPreferencesKey, Live().ToJson().dump());
    if (!preferences.Save()) {
        ErrorLog::Write("Player controls could not be stored");
        return false;
    }
    return true;
}

bool PlayerControls::Save() {
    return Save(StoredPreferences::Active());
}

} // namespace vellomir
